// Fonts by size and weight and the cache of rendered text lines.
#include "platform/sdl/SdlText.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace {
constexpr uint64_t kKeepFrames = 300;  // five seconds at 60 fps
constexpr int kMaxPixelSize = 512;
}  // namespace

SdlText::SdlText(SDL_Renderer* renderer, std::string fontDir) : renderer_(renderer), fontDir_(std::move(fontDir)) {
    ttfReady_ = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!ttfReady_) Log::Error(std::string("Text is off: SDL_ttf could not start: ") + TTF_GetError());
}

SdlText::~SdlText() {
    lines_.clear();
    for (auto& f : fonts_) f.reset();
    widths_.clear();
    if (ttfReady_) TTF_Quit();
}

TTF_Font* SdlText::Font(int pixelSize, bool bold) {
    if (!ttfReady_) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    auto& slot = fonts_[bold ? 1 : 0];
    if (!slot) {
        if (warned_) return nullptr;
        const std::string path = fontDir_ + (bold ? "/Quicksand-Bold.ttf" : "/Quicksand-Medium.ttf");
        slot.reset(TTF_OpenFont(path.c_str(), pixelSize));
        if (!slot) {
            Log::Error("Text is off: cannot open the font " + path + ": " + TTF_GetError());
            warned_ = true;
            return nullptr;
        }
        TTF_SetFontHinting(slot.get(), TTF_HINTING_LIGHT);
    }
    // One face per weight, set to the size asked for: sizes change while a label is scaled.
    // Changing the size empties the face's glyph cache, so only do it when needed.
    int& current = fontSize_[bold ? 1 : 0];
    if (current != pixelSize) TTF_SetFontSize(slot.get(), pixelSize);
    current = pixelSize;
    return slot.get();
}

SdlText::Line SdlText::Render(const std::string& text, int pixelSize, bool bold) {
    if (text.empty()) return {};
    auto key = std::make_tuple(text, pixelSize, bold);
    if (auto it = lines_.find(key); it != lines_.end()) {
        it->second.lastUsed = frame_;
        return {it->second.texture.get(), it->second.width, it->second.height};
    }
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) return {};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) {
        Log::Warning(std::string("Cannot render the text \"") + text + "\": " + TTF_GetError());
        return {};
    }
    Cached entry;
    entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface));
    entry.width = surface->w;
    entry.height = surface->h;
    entry.lastUsed = frame_;
    SDL_FreeSurface(surface);
    if (entry.texture) SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    const Line line{entry.texture.get(), entry.width, entry.height};
    lines_.emplace(std::move(key), std::move(entry));
    return line;
}

int SdlText::Width(const std::string& text, int pixelSize, bool bold) {
    auto key = std::make_tuple(text, pixelSize, bold);
    if (auto it = widths_.find(key); it != widths_.end()) {
        it->second.second = frame_;
        return it->second.first;
    }
    TTF_Font* font = Font(pixelSize, bold);
    int w = 0, h = 0;
    if (font && !text.empty()) TTF_SizeUTF8(font, text.c_str(), &w, &h);
    widths_.emplace(std::move(key), std::make_pair(w, frame_));
    return w;
}

int SdlText::LineSkip(int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    return font ? TTF_FontLineSkip(font) : pixelSize;
}

void SdlText::EndFrame() {
    ++frame_;
    std::erase_if(lines_, [this](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepFrames; });
    std::erase_if(widths_, [this](const auto& entry) { return frame_ - entry.second.second > kKeepFrames; });
}
