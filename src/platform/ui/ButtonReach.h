// Which buttons a player can press now: shown, interactable, on screen, and the button a
// press on their centre would reach (not covered by a popup, a dimming layer or an ad).
#pragma once

#include <vector>

#include "platform/core/Math.h"

class Button;
class Engine;

// The button's rectangle in world units (its corners' bounds).
struct WorldRect {
    Vector2 min, max;
    Vector2 center() const { return (min + max) * 0.5f; }
    Vector2 size() const { return max - min; }
};
WorldRect WorldRectOf(const Button& button);

bool CanReach(Engine& engine, const Button& button);
// Every reachable button, in reading order: rows from the top, each from the left.
std::vector<Button*> ReachableButtons(Engine& engine);
