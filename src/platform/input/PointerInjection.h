// Pointer input at world positions, through the camera, as a finger would give it.
// Scene tests "press at world (x, y)"; the events take effect at the next frame.
#pragma once

#include "platform/core/Math.h"

class Engine;

namespace PointerInjection {
void Down(Engine& engine, Vector2 world, int finger = 0);
void Move(Engine& engine, Vector2 world, int finger = 0);
void Up(Engine& engine, Vector2 world, int finger = 0);
// Down, one frame, up, one frame.
void Tap(Engine& engine, Vector2 world, float frameTime = 1.0f / 60.0f);
}  // namespace PointerInjection
