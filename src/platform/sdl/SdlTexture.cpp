// Textures made from the game's own pixels.
#include "platform/sdl/SdlTexture.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"

bool IsSoftwareRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SdlTexture MakePixelTexture(SDL_Renderer* renderer, const std::vector<uint32_t>& pixels, int w, int h, bool* opaqueOut) {
    // On SDL's software renderer a streaming texture costs what a static one does, and the
    // drawer can read its pixels to blend them itself; a GPU's would keep a second copy.
    const int access = IsSoftwareRenderer(renderer) ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
    SdlTexture t(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, access, w, h));
    if (!t) {
        Log::Error(std::string("Cannot make a shape texture: ") + SDL_GetError());
        return t;
    }
    SDL_UpdateTexture(t.get(), nullptr, pixels.data(), w * 4);
    // Opaque patches (backgrounds, cards) are copied, not blended: much cheaper in software.
    const bool opaque = std::all_of(pixels.begin(), pixels.end(), [](uint32_t p) { return (p >> 24) == 255; });
    SDL_SetTextureBlendMode(t.get(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (opaqueOut) *opaqueOut = opaque;
    return t;
}
