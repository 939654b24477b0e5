// Loading image files from the assets folder into textures, once each.
#include "platform/sdl/SdlImages.h"

#include <SDL_image.h>

#include "platform/core/Log.h"

SDL_Texture* SdlImages::Get(const std::string& name) {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second.get();
    auto& slot = textures_[name];
    // Names come from the game's own scene data; still, keep them inside the assets folder.
    if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos) {
        Log::Warning("Image name outside the assets folder: " + name);
        return nullptr;
    }
    const std::string path = assetsDir_ + "/" + name;
    slot.reset(IMG_LoadTexture(renderer_, path.c_str()));
    if (!slot)
        Log::Warning("Cannot load the image " + path + ": " + IMG_GetError());
    else
        SDL_SetTextureBlendMode(slot.get(), SDL_BLENDMODE_BLEND);
    return slot.get();
}
