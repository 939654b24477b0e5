// The kinds of segment on the board: the goal figure, the two editable sets, and a mirrored
// kind that is styled but never built.
#pragma once

#include <cstdint>

enum class LineType : int32_t { goal_line = 0, init_line_1 = 1, init_line_2 = 2, mirror_line = 3 };

// The editable types as the sets of the board model (rules/Board.h): init_line_2 is set 1, the
// others set 0, as they share the first undo list.
constexpr int RulesSet(LineType type) { return type == LineType::init_line_2 ? 1 : 0; }
constexpr LineType LineTypeOfSet(int set) { return set == 1 ? LineType::init_line_2 : LineType::init_line_1; }
