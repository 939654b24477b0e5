/*
 * Picks where a window goes: the first display that shows enough of the wanted rectangle keeps it
 * there, cut to fit if needed, and with no such display it is centred on the front one.
 * PlaceOnScreen reads displays.front(), so its list must not be empty; DisplayBounds meets that by
 * adding a fallback.
 */
#include "platform/sdl/WindowPlacement.h"

#include <algorithm>

namespace {
SDL_Rect FitInside(SDL_Rect r, const SDL_Rect& display) {
    r.w = std::min(r.w, display.w);
    r.h = std::min(r.h, display.h);
    return r;
}
}  // namespace

SDL_Rect PlaceOnScreen(SDL_Rect wanted, const std::vector<SDL_Rect>& displays) {
    for (const SDL_Rect& d : displays) {
        SDL_Rect overlap;
        // A window smaller than the grip must show whole: one 40 wide needs an overlap of 40, not
        // 64.
        if (SDL_IntersectRect(&wanted, &d, &overlap) && overlap.w >= std::min(kWindowGrip, wanted.w) &&
            overlap.h >= std::min(kWindowGrip, wanted.h)) {
            SDL_Rect r = FitInside(wanted, d);
            if (r.w == wanted.w && r.h == wanted.h) return r;
            // A window cut to the screen's size moves fully onto it.
            r.x = std::clamp(r.x, d.x, d.x + d.w - r.w);
            // FitInside has made r no larger than d, so the upper bound is never below the lower
            // one, as std::clamp requires.
            r.y = std::clamp(r.y, d.y, d.y + d.h - r.h);
            return r;
        }
    }
    const SDL_Rect& first = displays.front();
    SDL_Rect r = FitInside(wanted, first);
    r.x = first.x + (first.w - r.w) / 2;
    r.y = first.y + (first.h - r.h) / 2;
    return r;
}

std::vector<SDL_Rect> DisplayBounds() {
    std::vector<SDL_Rect> bounds;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0) bounds.push_back(r);
    }
    if (bounds.empty()) bounds.push_back({0, 0, 1024, 768});
    return bounds;
}
