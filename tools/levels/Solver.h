// The game's solver (puzzles/Solver.h) under the level tools' names.
#pragma once

#include "levels/LevelFile.h"
#include "puzzles/Solver.h"

namespace levels {

using puzzles::Bend;
using puzzles::FindLooseWin;
using puzzles::SolutionToTips;
using puzzles::SolveLimits;
using puzzles::SolveResult;
using puzzles::Solver;
using puzzles::Win;

}  // namespace levels
