// What scripts and state dumps read of the board (GameControl): the segments, the goal, the
// dots and their positions, undo, hints and the selected segment.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "platform/core/Math.h"

namespace BoardProbe {
// Where a press picks the main-card segment between dots a and b (either order) of the set
// being edited: its world middle when a press there picks it, else the nearest point that does;
// none with the reason when the board has no such segment or no press picks it. A segment of
// the other set gets its middle (the board refuses that press, as it refuses a finger's).
std::optional<Vector2> SegmentPressPoint(int a, int b, std::string* why);
// The world position of main dot `id`, or none with the reason.
std::optional<Vector2> MainDotPosition(int id, std::string* why);
// The "board" section of the state dump; null while no board exists.
nlohmann::ordered_json Dump();
}  // namespace BoardProbe
