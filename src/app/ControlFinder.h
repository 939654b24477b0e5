// Finds the control a script presses: the one tagged with the handler (and argument) that a
// player can see and touch now — shown, its centre on screen and not covered there by
// another control or a dimming layer — and gives the world point to touch.
#pragma once

#include <optional>
#include <string>

#include "platform/core/Math.h"

class Engine;

struct ControlSearch {
    std::optional<Vector2> centre;  // the world point to press, when one control qualifies
    std::string why;                // otherwise, what stood in the way
};

// argument empty: any argument.
ControlSearch FindVisibleControl(Engine& engine, const std::string& handler, const std::string& argument);
