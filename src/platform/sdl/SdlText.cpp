// Fonts by size and weight, the cache of rendered text lines, and the sizes scaling labels
// are drawn from.
#include "platform/sdl/SdlText.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Utf8.h"
#include "platform/sdl/FaceFetch.h"

namespace {
constexpr uint64_t kKeepFrames = 300;  // five seconds at 60 fps
constexpr int kMaxPixelSize = 512;
// A scaling label's lines are enlarged at most this much (as shapes are) and shrunk at most
// that much before a size of its own is rendered: past those, glyphs blur or lose strokes.
constexpr float kMaxEnlarge = 1.25f;
constexpr float kMaxShrink = 2.0f;
// The rendered lines hold at most half a screen of pixels (but no less than this) beyond
// what one frame draws.
constexpr std::size_t kMinBudget = 2u << 20;
// At most this many measured widths are kept, but for those asked for in the last frame.
constexpr std::size_t kMaxWidths = 2048;

bool Near(int renderedAt, int pixelSize) {
    return float(pixelSize) <= float(renderedAt) * kMaxEnlarge && float(renderedAt) <= float(pixelSize) * kMaxShrink;
}

// The oldest entries of `cache` (but for those used in the frame `keep`) leave while `over` holds.
template <class Map, class Over, class Drop>
void DropOldest(Map& cache, uint64_t keep, Over over, Drop drop) {
    if (!over()) return;
    std::vector<typename Map::iterator> byAge;
    for (auto it = cache.begin(); it != cache.end(); ++it)
        if (it->second.lastUsed < keep) byAge.push_back(it);
    std::sort(byAge.begin(), byAge.end(), [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
    for (auto it : byAge) {
        if (!over()) break;
        drop(it);
    }
}
}  // namespace

SdlText::SdlText(SDL_Renderer* renderer, std::string fontDir)
    : renderer_(renderer), fontDir_(std::move(fontDir)), fetchable_(ReadFaceIndex(fontDir_ + "/faces.txt")) {
    // SDL_ttf counts its users: each text cache starts it and quits it once.
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) Log::Error(std::string("Text is off: SDL_ttf could not start: ") + TTF_GetError());
    SetLanguage("en");
}

SdlText::~SdlText() {
    lines_.clear();
    for (auto& faces : faces_) faces.clear();
    widths_.clear();
    if (ttfReady_) TTF_Quit();
}

void SdlText::SetLanguage(const std::string& tag) {
    if (tag == language_) return;
    language_ = tag;
    Forget();
    for (int weight = 0; weight < 2; ++weight) {
        std::vector<Face> faces;
        for (FontFace& file : TextFaces(fontDir_, weight == 1, tag, fetchable_)) {
            Face face;
            face.file = std::move(file);
            face.away = !face.file.fetchName.empty();
            // A face already open stays open, one being fetched goes on: only the order of the
            // CJK faces changes.
            for (Face& old : faces_[weight])
                if (old.file.path == face.file.path && old.file.index == face.file.index) {
                    face.font = std::move(old.font), face.size = old.size;
                    face.away = old.away, face.asked = old.asked, face.failed = old.failed;
                }
            faces.push_back(std::move(face));
        }
        faces_[weight] = std::move(faces);
    }
}

TTF_Font* SdlText::FaceAt(std::size_t i, int pixelSize, bool bold) {
    if (!ttfReady_) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    auto& faces = faces_[bold ? 1 : 0];
    if (i >= faces.size()) return nullptr;
    Face& face = faces[i];
    if (face.away) return nullptr;
    if (!face.font) {
        if (face.failed || warned_) return nullptr;
        face.font.reset(TTF_OpenFontIndex(face.file.path.c_str(), pixelSize, face.file.index));
        if (!face.font) {
            face.failed = true;
            if (i == 0) {
                Log::Error("Text is off: cannot open the font " + face.file.path + ": " + TTF_GetError());
                warned_ = true;
            } else {
                Log::Warning("Text: cannot open the face " + face.file.path + " (" + TTF_GetError() +
                             "); the characters only it has are not drawn");
            }
            return nullptr;
        }
        TTF_SetFontHinting(face.font.get(), TTF_HINTING_LIGHT);
        face.size = pixelSize;
    }
    // One face per weight, set to the size asked for: sizes change while a label is scaled.
    // Changing the size empties the face's glyph cache, so only do it when needed.
    if (face.size != pixelSize) TTF_SetFontSize(face.font.get(), pixelSize);
    face.size = pixelSize;
    return face.font.get();
}

void SdlText::Forget() {
    lines_.clear();
    lineBytes_ = 0;
    widths_.clear();
}

// The first face in order that has `c` is the one that would draw it: only that one is asked
// for (a Chinese character is drawn by the Japanese face in Japanese).
void SdlText::Fetch(char32_t c, bool bold) {
    for (Face& face : faces_[bold ? 1 : 0]) {
        if (!face.away || face.failed || !Covers(face.file.fetchCovers, c)) continue;
        if (face.asked) return;
        face.asked = FaceFetch::Start(face.file.fetchName, face.file.path);
        if (face.asked) {
            fetching_ = true;
            return;
        }
        face.failed = true;
        Log::Warning("Text: the face " + face.file.fetchName + " cannot be fetched; the characters only it has are not drawn");
    }
}

bool SdlText::FacesArrived() {
    if (!fetching_) return false;
    bool arrived = false;
    fetching_ = false;
    for (auto& faces : faces_)
        for (Face& face : faces) {
            if (!face.asked || !face.away) continue;
            switch (FaceFetch::Poll(face.file.path)) {
            case FaceFetch::State::Waiting: fetching_ = true; break;
            case FaceFetch::State::Arrived:
                face.away = false;
                arrived = true;
                Log::Info("Text: the face " + face.file.fetchName + " has come");
                break;
            case FaceFetch::State::Failed:
                face.away = false;
                face.failed = true;
                Log::Warning("Text: the face " + face.file.fetchName + " did not come; the characters only it has are not drawn");
                break;
            }
        }
    if (arrived) Forget();
    return arrived;
}

std::vector<SdlText::Run> SdlText::Runs(const std::string& text, int pixelSize, bool bold, bool* boxed) {
    std::vector<Run> runs;
    const std::size_t count = faces_[bold ? 1 : 0].size();
    for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
        const char32_t c = DecodeUtf8(text, at, length);
        std::size_t face = runs.empty() ? 0 : runs.back().face;
        // Spaces go with the run they are in; any other character with the first face that has it.
        if (c != U' ') {
            face = count;
            for (std::size_t i = 0; i < count && face == count; ++i) {
                TTF_Font* font = FaceAt(i, pixelSize, bold);
                if (font && TTF_GlyphIsProvided32(font, Uint32(c))) face = i;
            }
            if (face == count) {
                face = 0;
                Fetch(c, bold);
                if (boxed && c != U'\n') *boxed = true;
            }
        }
        if (runs.empty() || runs.back().face != face) runs.push_back({face, {}});
        runs.back().text.append(text, at, length);
    }
    return runs;
}

std::u32string SdlText::Uncovered(const std::string& text, bool bold) {
    std::u32string missing;
    const std::size_t count = faces_[bold ? 1 : 0].size();
    for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
        const char32_t c = DecodeUtf8(text, at, length);
        if (c == U'\n') continue;
        bool found = false;
        for (std::size_t i = 0; i < count && !found; ++i) {
            TTF_Font* font = FaceAt(i, 40, bold);
            found = font && TTF_GlyphIsProvided32(font, Uint32(c));
        }
        if (!found) {
            Fetch(c, bold);
            missing += c;
        }
    }
    return missing;
}

// The runs side by side on the game face's baseline, in the game face's line box: the line
// is placed as a line of the game face would be, so a line of Cyrillic or CJK sits where a
// Latin one does. A fallback face's taller ascent is headroom without ink for the scripts
// shipped (their highest marks stay under the game face's ascent), so it is left out.
SDL_Surface* SdlText::RenderRuns(const std::vector<Run>& runs, int pixelSize, bool bold) {
    TTF_Font* primary = Font(pixelSize, bold);
    if (!primary) return nullptr;
    struct Piece {
        SDL_Surface* surface;
        int y;
    };
    std::vector<Piece> pieces;
    int width = 0, bottom = TTF_FontHeight(primary);
    for (const Run& run : runs) {
        TTF_Font* font = FaceAt(run.face, pixelSize, bold);
        SDL_Surface* piece = font ? TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
        if (!piece) continue;
        const int y = TTF_FontAscent(primary) - TTF_FontAscent(font);
        pieces.push_back({piece, y});
        width += piece->w;
        bottom = std::max(bottom, y + piece->h);
    }
    SDL_Surface* line = pieces.empty() ? nullptr : SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), bottom, 32, SDL_PIXELFORMAT_ARGB8888);
    int x = 0;
    for (const Piece& piece : pieces) {
        if (line) {
            SDL_SetSurfaceBlendMode(piece.surface, SDL_BLENDMODE_NONE);
            SDL_Rect to{x, piece.y, piece.surface->w, piece.surface->h};
            SDL_BlitSurface(piece.surface, nullptr, line, &to);
        }
        x += piece.surface->w;
        SDL_FreeSurface(piece.surface);
    }
    return line;
}

SdlText::Line SdlText::Render(const std::string& text, int pixelSize, bool bold) {
    if (text.empty()) return {};
    auto key = std::make_tuple(text, pixelSize, bold);
    if (auto it = lines_.find(key); it != lines_.end()) {
        it->second.lastUsed = frame_;
        return {it->second.texture.get(), it->second.width, it->second.height};
    }
    bool boxed = false;
    const std::vector<Run> runs = Runs(text, pixelSize, bold, &boxed);
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) return {};
    SDL_Surface* surface = runs.size() == 1 && runs[0].face == 0
                               ? TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})
                               : RenderRuns(runs, pixelSize, bold);
    if (!surface) {
        Log::Warning(std::string("Cannot render the text \"") + text + "\": " + TTF_GetError());
        return {};
    }
    ++rendered_;
    Cached entry;
    entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface));
    entry.width = surface->w;
    entry.height = surface->h;
    entry.lastUsed = frame_;
    entry.boxed = boxed;
    SDL_FreeSurface(surface);
    if (entry.texture) {
        SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
        // Smooth when a scaling label copies it at another size; a copy at its own size is the same.
        SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
    }
    const Line line{entry.texture.get(), entry.width, entry.height};
    lineBytes_ += std::size_t(entry.width) * std::size_t(entry.height) * 4;
    lines_.emplace(std::move(key), std::move(entry));
    return line;
}

int SdlText::Width(const std::string& text, int pixelSize, bool bold) {
    auto key = std::make_tuple(text, pixelSize, bold);
    if (auto it = widths_.find(key); it != widths_.end()) {
        it->second.lastUsed = frame_;
        return it->second.width;
    }
    int w = 0;
    for (const Run& run : text.empty() ? std::vector<Run>{} : Runs(text, pixelSize, bold)) {
        int runWidth = 0, h = 0;
        if (TTF_Font* font = FaceAt(run.face, pixelSize, bold)) TTF_SizeUTF8(font, run.text.c_str(), &runWidth, &h);
        w += runWidth;
    }
    widths_.emplace(std::move(key), Measured{w, frame_});
    return w;
}

int SdlText::LineSkip(int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    return font ? TTF_FontLineSkip(font) : pixelSize;
}

int SdlText::LabelSize(uint64_t label, uint64_t look, const std::string& text, int pixelSize, bool bold) {
    const auto [it, fresh] = labels_.try_emplace(label);
    LabelSeen& seen = it->second;
    int size = pixelSize;
    if (!fresh && seen.frame + 1 == frame_ && seen.look != look) {
        if (Near(seen.renderedAt, pixelSize)) size = seen.renderedAt;
        else if (const int rendered = RenderedNear(text, pixelSize, bold)) size = rendered;
    }
    seen = {look, size, frame_};
    return size;
}

// The sizes of one text lie together in the map: the nearest by ratio among those that fit.
int SdlText::RenderedNear(const std::string& text, int pixelSize, bool bold) const {
    const int lowest = int(std::ceil(float(pixelSize) / kMaxEnlarge));
    int best = 0;
    float bestRatio = 0;
    for (auto it = lines_.lower_bound(std::make_tuple(text, lowest, false));
         it != lines_.end() && std::get<0>(it->first) == text; ++it) {
        const int size = std::get<1>(it->first);
        if (!Near(size, pixelSize)) {
            if (size > pixelSize) break;
            continue;
        }
        if (std::get<2>(it->first) != bold) continue;
        const float ratio = size > pixelSize ? float(size) / float(pixelSize) : float(pixelSize) / float(size);
        if (best == 0 || ratio < bestRatio) best = size, bestRatio = ratio;
    }
    return best;
}

std::size_t SdlText::Budget() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return std::max(kMinBudget, std::size_t(std::max(w, 0)) * std::size_t(std::max(h, 0)) * 4 / 2);
}

SdlText::CacheUse SdlText::cacheUse() const {
    const auto boxed = std::size_t(std::count_if(lines_.begin(), lines_.end(), [](const auto& line) { return line.second.boxed; }));
    return {lines_.size(), lineBytes_, Budget(), widths_.size(), rendered_, boxed};
}

void SdlText::EndFrame() {
    ++frame_;
    EvictLines();
    EvictWidths();
    std::erase_if(labels_, [this](const auto& entry) { return entry.second.frame + 1 < frame_; });
}

void SdlText::EvictLines() {
    const auto drop = [this](auto it) {
        lineBytes_ -= std::size_t(it->second.width) * std::size_t(it->second.height) * 4;
        lines_.erase(it);
    };
    for (auto it = lines_.begin(); it != lines_.end();) {
        const auto next = std::next(it);
        if (frame_ - it->second.lastUsed > kKeepFrames) drop(it);
        it = next;
    }
    const std::size_t budget = Budget();
    DropOldest(lines_, frame_ - 1, [&] { return lineBytes_ > budget; }, drop);
}

void SdlText::EvictWidths() {
    std::erase_if(widths_, [this](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepFrames; });
    DropOldest(widths_, frame_ - 1, [this] { return widths_.size() > kMaxWidths; }, [this](auto it) { widths_.erase(it); });
}
