// An SDL texture owned by the one who made it, and a texture made from pixels.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

struct SdlTextureCloser {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
using SdlTexture = std::unique_ptr<SDL_Texture, SdlTextureCloser>;

// Whether SDL's own software renderer draws, in memory.
bool IsSoftwareRenderer(SDL_Renderer* renderer);

// A texture of the ARGB pixels (streaming on the software renderer, static on others), blended
// unless every one is opaque (told in `opaque`); null, with the reason logged, when SDL refuses.
SdlTexture MakePixelTexture(SDL_Renderer* renderer, const std::vector<uint32_t>& pixels, int w, int h, bool* opaque = nullptr);
