// Which part of the picture a frame must draw again, from what each item of its draw list draws
// and where, against the last frame: an item new, moved or changed counts where it was and where
// it is, one gone where it was. An item in tiles of one colour counts only by the tiles that
// differ. Also how many items at the start of the list are as they were (they can be copied
// from a kept picture instead of drawn again).
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/render/PixelRect.h"

class FrameDamage {
public:
    // What an item draws: `signature` changes with anything about its look. `tiles` are its
    // pieces by what each draws (0: a picture of its own) and where, when it is in tiles of one
    // colour; empty otherwise.
    struct Footprint {
        uint64_t signature = 0;
        PixelRect rect;
        std::vector<std::pair<uint64_t, PixelRect>> tiles;
    };

    // A new frame over a screen of `width`×`height` pixels; only its part of a change counts.
    void Begin(int width, int height);
    // The next item of the list: a mask draws nothing of its own.
    void Mask();
    void Item(uint64_t id, Footprint print);
    // Everything the last frame drew and this one did not counts too.
    void End();
    // The next frame draws everything anew (a new size).
    void Forget() { last_.clear(); }
    bool forgotten() const { return last_.empty(); }

    PixelRect damage() const { return damage_; }
    // The items before this index are as they were in the last frame.
    std::size_t still() const { return still_; }
    // Likewise, or new in this frame.
    std::size_t steady() const { return steady_; }

private:
    void Grow(const PixelRect& changed);
    bool GrowByTiles(const Footprint& before, const Footprint& now);

    PixelRect screen_, damage_;
    std::unordered_map<uint64_t, Footprint> last_, now_;
    std::size_t index_ = 0, still_ = 0, steady_ = 0;
    bool leading_ = true, unchanged_ = true;
};
