// Text rasterising with SDL2_ttf: fonts by pixel size and weight, and a cache of rendered
// lines (white, tinted when drawn) that drops lines not drawn for a while.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

class SdlText {
public:
    SdlText(SDL_Renderer* renderer, std::string fontDir);
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    struct Line {
        SDL_Texture* texture = nullptr;  // null for an empty line or a missing font
        int width = 0, height = 0;
    };
    Line Render(const std::string& text, int pixelSize, bool bold);
    int Width(const std::string& text, int pixelSize, bool bold);
    int LineSkip(int pixelSize, bool bold);
    // Call once a frame: forgets lines that were not drawn in the last few seconds.
    void EndFrame();

private:
    TTF_Font* Font(int pixelSize, bool bold);

    struct FontCloser {
        void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
    };
    struct TextureCloser {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    struct Cached {
        std::unique_ptr<SDL_Texture, TextureCloser> texture;
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
    };

    SDL_Renderer* renderer_;
    std::string fontDir_;
    bool ttfReady_ = false;
    bool warned_ = false;
    uint64_t frame_ = 0;
    std::unique_ptr<TTF_Font, FontCloser> fonts_[2];  // regular, bold; resized per use
    int fontSize_[2] = {0, 0};
    // Widths asked for by line breaking, so a still label measures nothing again.
    std::map<std::tuple<std::string, int, bool>, std::pair<int, uint64_t>> widths_;
    std::map<std::tuple<std::string, int, bool>, Cached> lines_;
};
