// What the drawer tells of a drawn frame, in types of its own so that what reads them (the app,
// the tests) sees no SDL type: rectangles of pixels, the fill of a cache, where texts were set.
#pragma once

#include <cstddef>
#include <string>

#include "platform/render/PixelRect.h"

// How full one of the drawer's caches is, against its byte budget.
struct CacheUse {
    std::size_t entries = 0, bytes = 0, budget = 0;
};

// Where a drawing set an upright text: its label's box and the block its lines fill, in pixels,
// so tests can see that every text keeps to its box.
struct TextPlacement {
    std::string text;
    int layer = 0;
    PixelRect box, block;
    bool shortened = false;
    bool clipped = false;  // shown only inside a scrolled view's window
};
