// Candidate levels for the shipped modes, deterministic from a seed: the game's generator
// (puzzles/Generator.h) on abstract figures grown by random legal bends (Normal, Double) and on
// named pictures cut into chains (Copy), without repeats, with their manifest entries.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "levels/LevelFile.h"
#include "levels/Manifest.h"
#include "levels/Solver.h"
#include "puzzles/Generator.h"

namespace levels {

using puzzles::GeneratedLevel;
using puzzles::LevelByGrowing;
using puzzles::LevelFromFigure;
using puzzles::LevelFromGrownFigure;
using puzzles::Rng;

struct Picture {
    std::string name;
    std::vector<std::vector<int>> strokes;  // polylines of dot ids
    bool character = false;                 // a letter or a digit, which Copy keeps for its late pages
};

// The picture a goal figure draws, up to symmetry and shift; nothing when it is none of them.
const Picture* PictureOf(const std::vector<Segment>& goal);

// The Copy mode pictures: things a player can name, drawn on the 5 × 5 grid.
const std::vector<Picture>& CopyPictures();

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
