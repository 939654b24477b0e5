// Level generation, deterministic from a seed: abstract figures grown by random legal bends
// (Normal, Double) and named pictures cut into chains whose shortcuts make the start (Copy).
// Every candidate is solved for an exact drawing of its goal; its hint scripts are the solver's
// shortest solution, and no wrong picture may win within one bend more.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "levels/Depth.h"
#include "levels/LevelFile.h"
#include "levels/Manifest.h"
#include "levels/Solver.h"

namespace levels {

// A small deterministic generator (the same numbers on every platform and library).
class Rng {
public:
    // The seed is mixed once, so that neighbouring seeds give unrelated streams.
    explicit Rng(std::uint64_t seed) : state_(seed) { state_ = Next(); }
    std::uint64_t Next();
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    bool Chance(int percent) { return Below(100) < percent; }

private:
    std::uint64_t state_;
};

struct Picture {
    std::string name;
    std::vector<std::vector<int>> strokes;  // polylines of dot ids
    bool character = false;                 // a letter or a digit, which Copy keeps for its late pages
};

// The picture a goal figure draws, up to symmetry and shift; nothing when it is none of them.
const Picture* PictureOf(const std::vector<Segment>& goal);

// The Copy mode pictures: things a player can name, drawn on the 5 × 5 grid.
const std::vector<Picture>& CopyPictures();

struct GeneratedLevel {
    std::string name;   // the picture, or a description of the abstract figure
    LevelFile file;
    SolveResult result;  // drawing the goal exactly
    Depth depth;
};

// A level from a goal figure: the figure is cut into chains of at most maxChain segments, each
// chain's shortcut is a starting segment (in Double mode the chains are shared out over two
// sets). Nothing when the cut gives no fair start or the solver cannot prove the least count.
std::optional<GeneratedLevel> LevelFromFigure(const std::vector<Segment>& goal, Mode mode, int maxChain, Rng& rng,
                                             const SolveLimits& limits);

// A level grown forward: a few starting segments (mirrored when symmetric), then bends random
// legal bends; the final board, merged, is the goal.
std::optional<GeneratedLevel> LevelByGrowing(Mode mode, int bends, bool symmetric, Rng& rng, const SolveLimits& limits);

// A figure grown the same way, then cut into chains as LevelFromFigure does: the goal keeps the
// growth's symmetry while the start is a fresh cut of it.
std::optional<GeneratedLevel> LevelFromGrownFigure(Mode mode, int bends, bool symmetric, Rng& rng, const SolveLimits& limits);

// Up to count distinct levels of a mode whose exact drawing takes exactly `bends` bends, from one
// seed, each handed to found as soon as it is made (a long run can be watched and stopped); the
// shipped levels are chosen from such candidates (dotbend_levels curate).
// A bends of 0 keeps levels of any count. Given pictures, every level is cut from one of them, in
// any mode (in Double the chains are shared out over the two colours). A longestChain above 0
// bounds the chains a picture is cut into: short chains unfold in few ways, so the level is tight.
int GenerateCandidates(Mode mode, int bends, int count, std::uint64_t seed, const SolveLimits& limits,
                       const std::function<void(const GeneratedLevel&)>& found, const std::vector<Picture>& from = {},
                       int longestChain = 0);

ManifestEntry EntryFor(Mode mode, int number, const GeneratedLevel& level);

}  // namespace levels
