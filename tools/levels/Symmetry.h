// Levels compared as puzzles: the same up to the 8 symmetries of the square, a shift on the grid
// and (Double) swapping the two colours; near copies of a figure; mirrored boards.
#pragma once

#include <vector>

#include "levels/LevelFile.h"

namespace levels {

// One key for all levels that are the same puzzle: the goal as drawn (unit pieces) and the
// starting segments, under every symmetry and shift (and both colour orders when swapColours).
std::vector<int> PuzzleKey(const LevelFile& level, bool swapColours);

// One key for all goal figures that draw the same picture up to symmetry and shift.
std::vector<int> GoalKey(const std::vector<Segment>& goal);

// One figure is a near copy of another when, under the best symmetry and shift, at least 90% of
// the smaller one's unit pieces lie in the larger one and the larger adds at most 25% more: a
// house and the same house with a door, an E and an F.
bool NearCopy(const std::vector<Segment>& goalA, const std::vector<Segment>& goalB);

// The goal figure looks the same turned or mirrored (shifted back into place).
bool SymmetricFigure(const std::vector<Segment>& goal);

// Goal and start together are their own mirror image: the player can solve one half and copy it.
bool MirroredBoard(const LevelFile& level);

// One key for start boards that are the same up to symmetry, shift and swapping the colours.
std::vector<int> StartKey(const LevelFile& level);

}  // namespace levels
