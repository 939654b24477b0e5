// Puzzle generation, deterministic from a random source: abstract figures grown by random legal
// bends, and figures cut into chains whose shortcuts make the start. Every candidate is solved
// for an exact drawing of its goal; its hint scripts are the solver's shortest solution, and it
// passes the puzzle checks (puzzles/PuzzleChecks.h) or is not made.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/GameMode.h"
#include "puzzles/Depth.h"
#include "puzzles/Puzzle.h"
#include "puzzles/Rng.h"
#include "puzzles/Solver.h"

namespace puzzles {

struct GeneratedLevel {
    std::string name;    // the picture, or a description of the abstract figure
    Puzzle file;
    SolveResult result;  // drawing the goal exactly
    Depth depth;         // left unmeasured here: MeasureDepth is for those who keep the level
};

// A puzzle from a goal figure: the figure is cut into chains of at most maxChain segments, each
// chain's shortcut is a starting segment (in Double mode the chains are shared out over two
// sets). Nothing when the cut gives no fair start or the solver cannot prove the least count.
std::optional<GeneratedLevel> LevelFromFigure(const std::vector<Segment>& goal, GameMode mode, int maxChain, Rng& rng,
                                             const SolveLimits& limits);

// A puzzle grown forward: a few starting segments (mirrored when symmetric), then bends random
// legal bends; the final board, merged, is the goal.
std::optional<GeneratedLevel> LevelByGrowing(GameMode mode, int bends, bool symmetric, Rng& rng, const SolveLimits& limits);

// A figure grown the same way, then cut into chains as LevelFromFigure does: the goal keeps the
// growth's symmetry while the start is a fresh cut of it.
std::optional<GeneratedLevel> LevelFromGrownFigure(GameMode mode, int bends, bool symmetric, Rng& rng,
                                                  const SolveLimits& limits);

}  // namespace puzzles
