// Image files under the assets folder, loaded once with SDL2_image and kept as textures.
#pragma once

#include <SDL.h>

#include <map>
#include <string>

#include "platform/sdl/SdlTexture.h"

class SdlImages {
public:
    SdlImages(SDL_Renderer* renderer, std::string assetsDir) : renderer_(renderer), assetsDir_(std::move(assetsDir)) {}
    // Null (with one warning per name) when the file is missing or unreadable.
    SDL_Texture* Get(const std::string& name);

private:
    SDL_Renderer* renderer_;
    std::string assetsDir_;
    std::map<std::string, SdlTexture> textures_;
};
