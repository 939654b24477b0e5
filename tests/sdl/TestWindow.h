// The window the SDL tests draw in: hidden, software-rendered, with the built game's assets.
#pragma once

#include <string>

#include "platform/sdl/SdlBackend.h"

inline SdlWindowConfig TestWindow(int width = 540, int height = 960) {
    SdlWindowConfig config;
    config.width = width, config.height = height;
    config.hidden = true;
    config.softwareRenderer = true;
    config.assetsDir = std::string(DOTBEND_BINARY_DIR) + "/assets";
    return config;
}
