// Levels compared as puzzles: the same up to the 8 symmetries of the square, a shift on the grid
// and (Double) swapping the two colours; and how much of one goal figure another one draws.
#pragma once

#include <vector>

#include "levels/LevelFile.h"

namespace levels {

// One key for all levels that are the same puzzle: the goal as drawn (unit pieces) and the
// starting segments, under every symmetry and shift (and both colour orders when swapColours).
std::vector<int> PuzzleKey(const LevelFile& level, bool swapColours);

// One key for all goal figures that draw the same picture up to symmetry and shift.
std::vector<int> GoalKey(const std::vector<Segment>& goal);

// The largest share of unit pieces two goal figures have in common, over every symmetry and
// shift of the second: common pieces / pieces of the larger figure, 0 to 1.
double SharedStrokes(const std::vector<Segment>& goalA, const std::vector<Segment>& goalB);

}  // namespace levels
