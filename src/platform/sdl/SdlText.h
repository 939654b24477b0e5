// Text rasterising with SDL2_ttf: fonts by pixel size and weight, each character drawn with
// the first face that has it (FontFaces.h), a face that is fetched (the browser's fallback
// faces) asked for when a text first needs it, and a cache of rendered lines (white, tinted when
// drawn) held to a byte budget. A label whose size changes from
// frame to frame is drawn from lines already rendered near its size, scaled.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/sdl/FontFaces.h"
#include "platform/sdl/SdlTexture.h"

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
    // The language the texts are in (BCP 47): it orders the faces of Chinese, Japanese and
    // Korean. A change forgets every line rendered before it.
    void SetLanguage(const std::string& tag);
    // The characters of `text` that no face has (drawn as empty boxes), in order; a face still
    // being fetched has none yet.
    std::u32string Uncovered(const std::string& text, bool bold);
    // True once after a fetched face has come: the lines rendered before it are forgotten,
    // and the picture should be drawn anew. Cheap while no face is being fetched.
    bool FacesArrived();
    // The pixel size to render the lines of `label` (an item that keeps its id from frame to
    // frame) at, its own size being `pixelSize` and `look` a hash of all it shows: that size
    // while the label rests (looks as in the last frame) or appears; while it changes (a pop,
    // a slide), the size it was drawn from or another this text was rendered at, if that is
    // enlarged at most 1.25 × and shrunk at most 2 × to fit, so a pop renders a few sizes.
    // Only when none is near enough is the label's own size rendered.
    int LabelSize(uint64_t label, uint64_t look, const std::string& text, int pixelSize, bool bold);
    // Call once a frame: forgets lines not drawn for a few seconds, and then the least recently
    // drawn until the cache fits its budget (the lines this frame drew stay).
    void EndFrame();

    struct CacheUse {
        std::size_t lines = 0, bytes = 0, budget = 0;
        std::size_t widths = 0;  // measured widths kept
        uint64_t rendered = 0;   // lines rendered since the start
        std::size_t boxed = 0;   // lines kept that show a character no face has, as a box
    };
    CacheUse cacheUse() const;

private:
    TTF_Font* Font(int pixelSize, bool bold) { return FaceAt(0, pixelSize, bold); }
    // Face `i` of the weight at `pixelSize`, opened at its first use; null when it cannot open.
    TTF_Font* FaceAt(std::size_t i, int pixelSize, bool bold);
    // The text split where the face that draws it changes.
    struct Run {
        std::size_t face = 0;
        std::string text;
    };
    // `boxed`, if given, tells whether a character has no face.
    std::vector<Run> Runs(const std::string& text, int pixelSize, bool bold, bool* boxed = nullptr);
    // Asks for the fetched faces that have `c`, once each.
    void Fetch(char32_t c, bool bold);
    void Forget();
    SDL_Surface* RenderRuns(const std::vector<Run>& runs, int pixelSize, bool bold);
    // A size this text was rendered at, as one line, from which `pixelSize` may be drawn (0: none).
    int RenderedNear(const std::string& text, int pixelSize, bool bold) const;
    std::size_t Budget() const;
    void EvictLines();
    void EvictWidths();

    struct FontCloser {
        void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
    };
    struct Cached {
        SdlTexture texture;
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
        bool boxed = false;
    };
    struct Measured {
        int width = 0;
        uint64_t lastUsed = 0;
    };
    // How a label looked in the frame it was last drawn, and the size its lines were rendered at.
    struct LabelSeen {
        uint64_t look = 0;
        int renderedAt = 0;
        uint64_t frame = 0;
    };
    using Key = std::tuple<std::string, int, bool>;  // text, pixel size, bold

    SDL_Renderer* renderer_;
    std::string fontDir_;
    bool ttfReady_ = false;
    bool warned_ = false;
    uint64_t frame_ = 0;
    uint64_t rendered_ = 0;
    struct Face {
        FontFace file;
        std::unique_ptr<TTF_Font, FontCloser> font;  // resized per use
        int size = 0;
        bool failed = false;  // could not open: said once, not tried again
        bool away = false;    // to be fetched before it opens
        bool asked = false;   // being fetched
    };
    std::vector<Face> faces_[2];  // regular, bold
    std::string language_;
    std::map<std::string, CharRanges> fetchable_;  // the fonts folder's index
    bool fetching_ = false;
    // Widths asked for by line breaking, so a still label measures nothing again.
    std::map<Key, Measured> widths_;
    std::map<Key, Cached> lines_;  // by text, then size: the sizes of one text lie together
    std::size_t lineBytes_ = 0;
    std::unordered_map<uint64_t, LabelSeen> labels_;
};
