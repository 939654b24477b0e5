// The keyboard's ways over the board, as plain functions: which dot an arrow key moves the
// drag point to, and the reading order Tab goes through the segments in.
#pragma once

#include <tuple>
#include <vector>

#include "platform/core/Math.h"

namespace KeyboardMoves {

// Index of the dot of `dots` an arrow in `direction` (a unit vector along an axis) moves the
// drag point at `from` to, or -1 when no dot lies that way. A dot lies that way when it is at
// least a quarter spacing ahead and no farther aside than ahead (the diagonals count); the
// nearest by ahead plus twice aside wins, the first in the list among equals.
int ArrowStep(Vector3 from, Vector3 direction, const std::vector<Vector3>& dots);

// Where a segment between dots a and b stands in the board's reading order: by its middle,
// top row first and left to right, then by its ends. Exact on the grid's ids.
using ReadingKey = std::tuple<int, int, int, int>;
ReadingKey ReadingPlace(int a, int b);

}  // namespace KeyboardMoves
