// Puzzles and the records the board plays levels from (lists of dot ids, as a level file gives
// them), into each other.
#pragma once

#include "data/LevelModule.h"
#include "puzzles/Puzzle.h"

namespace puzzles {

LevelModule AsLevelModule(const Puzzle& puzzle);
// The game's loader has checked every entry for its ids (two or three of 0–24), so the first
// two or three numbers of each are the segment and the step.
Puzzle PuzzleOf(const LevelModule& record);

}  // namespace puzzles
