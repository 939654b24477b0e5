// Where a window opens: wholly on one screen, frame and all, at its remembered place when
// that lies (even partly) on a screen that is still there, otherwise centred on the first
// screen; a window too large for its screen shrinks, keeping its shape.
#pragma once

#include <SDL.h>

#include <vector>

// The window manager's frame around the window's own area, in screen coordinates.
struct WindowFrame {
    int top = 0, left = 0, bottom = 0, right = 0;
};
// Room kept for a title bar while the window manager has not said how large its frame is.
inline constexpr WindowFrame kGuessedFrame{32, 0, 0, 0};

// `wanted` is the window's own area (a remembered place when `positioned`, otherwise only its
// size counts); `displays` are the screens' usable bounds (at least one).
SDL_Rect PlaceOnScreen(SDL_Rect wanted, bool positioned, const std::vector<SDL_Rect>& displays, WindowFrame frame);

// The usable bounds of every connected screen (a 1024 × 768 screen when SDL names none).
std::vector<SDL_Rect> DisplayBounds();
