/*
 * Fits a wanted window rectangle into one screen's usable bounds less the frame's margins: the
 * screen is picked by overlap, both sides shrink by one factor, then the window is centred or
 * pushed inside. DisplayBounds never returns an empty list, which PlaceOnScreen relies on when it
 * takes the front screen.
 */
#include "platform/sdl/WindowPlacement.h"

#include <algorithm>
#include <cmath>

namespace {
long long Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect o;
    return SDL_IntersectRect(&a, &b, &o) ? (long long)o.w * o.h : 0;
}
}  // namespace

SDL_Rect PlaceOnScreen(SDL_Rect wanted, bool positioned, const std::vector<SDL_Rect>& displays, WindowFrame frame) {
    // The screen that holds most of the remembered place; none holds any: the first.
    const SDL_Rect* screen = &displays.front();
    long long most = 0;
    // On a tie the earlier screen stays. Without a remembered place `most` stays 0, which leads to
    // centring below.
    if (positioned)
        for (const SDL_Rect& d : displays)
            if (const long long area = Overlap(wanted, d); area > most) most = area, screen = &d;
    const SDL_Rect room{screen->x + frame.left, screen->y + frame.top,
                        std::max(1, screen->w - frame.left - frame.right), std::max(1, screen->h - frame.top - frame.bottom)};

    SDL_Rect r = wanted;
    r.w = std::max(1, r.w);
    r.h = std::max(1, r.h);
    // One factor for both sides: 2000 × 1000 in a room of 1000 × 736 gives min(1, 0.5, 0.736) =
    // 0.5, so 1000 × 500.
    const double shrink = std::min({1.0, double(room.w) / r.w, double(room.h) / r.h});
    if (shrink < 1) {
        r.w = std::clamp(int(std::floor(r.w * shrink)), 1, room.w);
        r.h = std::clamp(int(std::floor(r.h * shrink)), 1, room.h);
    }
    if (most == 0) {
        r.x = room.x + (room.w - r.w) / 2;
        r.y = room.y + (room.h - r.h) / 2;
        return r;
    }
    // The size already fits the room, so neither clamp's upper bound falls below its lower one.
    r.x = std::clamp(r.x, room.x, room.x + room.w - r.w);
    r.y = std::clamp(r.y, room.y, room.y + room.h - r.h);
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
