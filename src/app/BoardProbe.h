// What scripts and state dumps read of the board (GameControl): the segments, the goal, the
// dots and their positions, undo, hints and the selected segment.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/core/Math.h"

namespace BoardProbe {
// The world middle of the main-card segment between dots a and b (either order) of the set
// being edited, or none with the reason.
std::optional<Vector2> SegmentMiddle(int a, int b, std::string* why);
// The world position of main dot `id`, or none with the reason.
std::optional<Vector2> MainDotPosition(int id, std::string* why);
// The "board" section of the state dump; null while no board exists.
nlohmann::ordered_json Dump();
}  // namespace BoardProbe
