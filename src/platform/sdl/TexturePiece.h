// One copy onto the picture, as the drawer makes it: a texture to a pixel rectangle or onto
// four corners, rows or a rectangle filled, or a reduced soft light sampled.
#pragma once

#include <SDL.h>

#include <array>
#include <cmath>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/SoftLight.h"

inline Uint8 ToSdlChannel(float v) { return Uint8(std::lround(Mathf::Clamp01(v) * 255)); }
inline SDL_Color ToSdlColor(Color c) { return {ToSdlChannel(c.r), ToSdlChannel(c.g), ToSdlChannel(c.b), ToSdlChannel(c.a)}; }

// Rows of one colour, from `y` (pixels below the shape's top) for `h` rows.
struct ColourRun {
    int y = 0, h = 0;
    SDL_Color colour{0, 0, 0, 0};
};

struct TexturePiece {
    SDL_Texture* texture = nullptr;
    SDL_Rect dst{0, 0, 0, 0};
    bool quad = false;
    std::array<Vector2, 4> corners{};
    float uRight = 1;
    SDL_Color tint{255, 255, 255, 255};
    SDL_BlendMode blend = SDL_BLENDMODE_INVALID;  // invalid: the texture's own
    SDL_Rect src{0, 0, 0, 0};  // the part of the texture copied (empty: all of it)
    const std::vector<ColourRun>* runs = nullptr;  // filled rows at dst instead of a texture,
    float runsY = 0, runsScale = 1;                // each placed from runsY at this scale
    bool opaqueRuns = false;                       // only the opaque ones (the rest are tiled)
    bool rowTile = false;  // a tile of those translucent rows, which the rows may blend themselves
    bool filled = false;  // dst filled with `fill` instead of a texture
    SDL_Color fill{0, 0, 0, 0};
    bool even = false;    // every pixel it copies or fills is `fill` (a tile of one colour)
    const SoftLight* light = nullptr;  // sampled over dst instead of a texture,
    Vector2 lightAt;                   // its top left there, at this scale
    float lightScale = 1;
};
