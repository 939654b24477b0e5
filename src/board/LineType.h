// The kinds of segment on the board: the goal figure, the two editable sets, and a mirrored
// kind that is styled but never built.
#pragma once

#include <cstdint>

enum class LineType : int32_t { goal_line = 0, init_line_1 = 1, init_line_2 = 2, mirror_line = 3 };
