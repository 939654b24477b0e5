// Turns SDL's mouse, touch and key events into the engine's input queue.
#pragma once

#include <SDL.h>

#include "platform/core/Math.h"

class Input;

// windowToPixels: drawable pixels per window coordinate (2 on a 2× high-DPI screen).
void FeedSdlEvent(const SDL_Event& event, Input& input, Vector2 windowToPixels);
