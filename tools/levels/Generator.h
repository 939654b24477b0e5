// Level generation, deterministic from a seed: abstract figures grown by random legal bends
// (Normal, Double) and named pictures cut into chains whose shortcuts make the start (Copy).
// Every candidate is solved; its hint scripts are the solver's shortest solution.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "levels/LevelFile.h"
#include "levels/Manifest.h"
#include "levels/Solver.h"

namespace levels {

// A small deterministic generator (the same numbers on every platform and library).
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    std::uint64_t Next();
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    bool Chance(int percent) { return Below(100) < percent; }

private:
    std::uint64_t state_;
};

struct Picture {
    std::string name;
    std::vector<std::vector<int>> strokes;  // polylines of dot ids
};

// The Copy mode pictures: things a player can name, drawn on the 5 × 5 grid.
const std::vector<Picture>& CopyPictures();

struct GeneratedLevel {
    std::string name;   // the picture, or a description of the abstract figure
    LevelFile file;
    SolveResult result;
};

// A level from a goal figure: the figure is cut into chains of at most maxChain segments, each
// chain's shortcut is a starting segment (in Double mode the chains are shared out over two
// sets). Nothing when the cut gives no fair start or the solver cannot prove the least count.
std::optional<GeneratedLevel> LevelFromFigure(const std::vector<Segment>& goal, Mode mode, int maxChain, Rng& rng,
                                             const SolveLimits& limits);

// A level grown forward: a few starting segments (mirrored when symmetric), then bends random
// legal bends; the final board, merged, is the goal.
std::optional<GeneratedLevel> LevelByGrowing(Mode mode, int bends, bool symmetric, Rng& rng, const SolveLimits& limits);

// All levels of a mode from one seed, level 1 being the tutorial's board where the mode has one,
// ordered by difficulty. The manifest entries describe them.
std::vector<GeneratedLevel> GenerateMode(Mode mode, std::uint64_t seed, int count, const SolveLimits& limits,
                                         std::string& log);

ManifestEntry EntryFor(Mode mode, int number, const GeneratedLevel& level);

}  // namespace levels
