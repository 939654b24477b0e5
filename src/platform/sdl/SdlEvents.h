// Translates SDL's mouse, touch and key events into the engine's input queue.
// The left mouse button acts as finger 0; mouse events SDL makes up from touches are skipped.
#pragma once

#include <SDL.h>

#include "platform/core/Math.h"
#include "platform/input/Input.h"

// windowToPixels: drawable pixels per window coordinate (above 1 on high-DPI screens).
void FeedSdlEvent(const SDL_Event& event, Input& input, Vector2 windowToPixels);
