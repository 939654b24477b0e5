// Where a window reopens: its remembered place when enough of it lands on a screen to be
// grabbed, otherwise centred on the first screen; never larger than the screen it is on.
#pragma once

#include <SDL.h>

#include <vector>

// At least this many window coordinates of the window must show on a screen, both ways.
inline constexpr int kWindowGrip = 64;

// `displays` are the screens' usable bounds (at least one).
SDL_Rect PlaceOnScreen(SDL_Rect wanted, const std::vector<SDL_Rect>& displays);

// The usable bounds of every connected screen (a 1024 × 768 screen when SDL names none).
std::vector<SDL_Rect> DisplayBounds();
