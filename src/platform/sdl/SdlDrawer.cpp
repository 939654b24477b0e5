// Drawing a sorted draw list with an SDL renderer: finding what changed since the last frame,
// the base under large changes, and drawing the items' pieces, into the window's pixels
// where SDL's own blending would be slow. The items are got ready in SdlDrawerPrepare.cpp.
#include "platform/sdl/SdlDrawer.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "platform/core/Log.h"
#include "platform/render/Fnv1a.h"
#include "platform/sdl/PixelBlend.h"

namespace {

// A base not copied from for two seconds gives its memory back.
constexpr uint64_t kBaseKeepFrames = 120;
// Soft lights are sampled, and blended rows copied, this many rows at a time.
constexpr int kBandRows = 64;
// Marks the footprint of an approximate copy, so the exact drawing at rest counts as a change.
constexpr uint64_t kApproximate = 0x9e3779b97f4a7c15ull;

// What a tile of one colour draws where it lies, the same for any piece drawing the same
// pixels; 0 for a picture of its own.
uint64_t EvenKey(const TexturePiece& piece) {
    if (!piece.even) return 0;
    Fnv1a h;
    h.Add(piece.dst.x), h.Add(piece.dst.y), h.Add(piece.dst.w), h.Add(piece.dst.h);
    h.Add(uint32_t(piece.fill.r) << 24 | uint32_t(piece.fill.g) << 16 | uint32_t(piece.fill.b) << 8 | piece.fill.a);
    h.Add(int(piece.tint.a)), h.Add(int(piece.filled)), h.Add(int(piece.blend));
    return h.value() | 1;
}

PixelRect ToPixels(const SDL_Rect& r) { return {r.x, r.y, r.w, r.h}; }
SDL_Rect ToSdl(const PixelRect& r) { return {r.x, r.y, r.w, r.h}; }

}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, const std::string& assetsDir, bool keepFrame)
    : renderer_(renderer), text_(renderer, assetsDir + "/fonts"), images_(renderer, assetsDir), shapes_(renderer), keepFrame_(keepFrame),
      software_(IsSoftwareRenderer(renderer)) {}

bool SdlDrawer::FacesArrived() {
    if (!text_.FacesArrived()) return false;
    maskedLooks_.clear();  // their pictures hold the texts as they were drawn without the face
    return true;
}

// The window's own format, so showing the kept frame is a plain copy, not a conversion.
Uint32 SdlDrawer::PictureFormat() const {
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    Uint32 format = window ? SDL_GetWindowPixelFormat(window) : Uint32(SDL_PIXELFORMAT_UNKNOWN);
    if (format == SDL_PIXELFORMAT_UNKNOWN || SDL_ISPIXELFORMAT_INDEXED(format) || SDL_BYTESPERPIXEL(format) != 4)
        format = SDL_PIXELFORMAT_ARGB8888;
    return format;
}

bool SdlDrawer::Frame(SDL_Texture*& target) {
    if (frameW_ != width_ || frameH_ != height_ || (keepFrame_ && !frameTexture_)) {
        frameW_ = width_, frameH_ = height_;
        damage_.Forget();  // a new size: everything is drawn anew
        baseItems_ = 0;
        if (keepFrame_) {
            frameTexture_.reset(SDL_CreateTexture(renderer_, PictureFormat(), SDL_TEXTUREACCESS_TARGET, width_, height_));
            if (!frameTexture_) Log::Error(std::string("Cannot keep the frame: ") + SDL_GetError());
            else SDL_SetTextureBlendMode(frameTexture_.get(), SDL_BLENDMODE_NONE);
        }
    }
    target = frameTexture_.get();
    return !keepFrame_ || target;
}

void SdlDrawer::Draw(const DrawList& list, const Camera& camera, bool full) {
    camera_ = &camera;
    list_ = &list;
    ++frame_;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    maskReady_ = false;
    settled_ = 0;
    SDL_Texture* frame = nullptr;
    if (!Frame(frame)) return;
    if (damage_.forgotten()) full = true;
    if (list.clearColor != lastClear_) full = true;  // the bars beside the picture change colour
    lastClear_ = list.clearColor;
    if (full) lastShapes_.clear();  // a new size or camera: every shape is built anew

    // Get every item ready, and note where the picture differs from the last frame.
    prepared_.clear();
    prepared_.resize(list.items.size());
    texts_.clear();
    text_.SetLanguage(list.textLanguage);
    damage_.Begin(width_, height_);
    std::unordered_map<uint64_t, int> seen;
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        const DrawItem& item = list.items[i];
        if (item.kind == DrawItem::Kind::Mask) {
            damage_.Mask();
            continue;
        }
        Prepared& p = prepared_[i];
        p.id = item.sequence * 16 + uint64_t(std::min(15, seen[item.sequence]++));
        if (!Reuse(item, p)) Prepare(item, p);
        damage_.Item(p.id, FootprintOf(p));
    }
    damage_.End();
    SDL_Rect damage = ToSdl(damage_.damage());
    std::size_t still = damage_.still();
    if (full) {
        damage = {0, 0, width_, height_};
        baseItems_ = 0;
    }
    lastDamage_ = damage;
    // What comes in new (a scene, the menu's backgrounds) mostly moves over its backdrop: the
    // items under the first full-screen one drawn over others go into the base at once when
    // none of them changed, so the next frames copy them instead of drawing them again.
    if (const std::size_t backdrop = Backdrop(); backdrop > still && backdrop <= damage_.steady()) still = backdrop;
    if (damage.w > 0 && damage.h > 0) Redraw(damage, still);
    SDL_SetRenderTarget(renderer_, nullptr);
    if (frame) SDL_RenderCopy(renderer_, frame, nullptr, nullptr);

    KeepForNextFrame();
    list_ = nullptr;
}

// What the next frame reuses is kept; what it will not is let go.
void SdlDrawer::KeepForNextFrame() {
    lastShapes_.clear();
    for (Prepared& p : prepared_)
        if (p.shape) lastShapes_.emplace(p.id, std::move(p));
    prepared_.clear();
    std::swap(texts_, lastTexts_);
    text_.EndFrame();
    shapes_.EndFrame(width_, height_);
    // The base serves large changes; a screen at rest gives its memory back.
    if (base_ && frame_ - baseUsed_ > kBaseKeepFrames) base_.reset(), baseItems_ = 0;
    lastMasked_ = std::exchange(masked_, {});
    std::erase_if(maskedLooks_, [this](const auto& entry) { return entry.second.lastUsed + 1 < frame_; });
}

// An approximate copy differs from the exact image the same item gets once it rests.
FrameDamage::Footprint SdlDrawer::FootprintOf(const Prepared& p) {
    FrameDamage::Footprint print{p.signature ^ (p.approximate ? kApproximate : 0), ToPixels(p.rect), {}};
    if (!p.clipped && std::any_of(p.pieces.begin(), p.pieces.end(), [](const TexturePiece& t) { return t.even; }))
        for (const TexturePiece& t : p.pieces) print.tiles.emplace_back(EvenKey(t), ToPixels(t.dst));
    return print;
}

std::size_t SdlDrawer::Backdrop() const {
    SDL_Rect picture;
    camera_->PictureRect(picture.x, picture.y, picture.w, picture.h);
    for (std::size_t i = 1; i < prepared_.size(); ++i) {
        const SDL_Rect& r = prepared_[i].rect;
        if (!prepared_[i].pieces.empty() && r.x <= picture.x && r.y <= picture.y && r.x + r.w >= picture.x + picture.w &&
            r.y + r.h >= picture.y + picture.h)
            return i;
    }
    return 0;
}

// Draws again only what lies in the changed area, on the kept frame. Where much changes (a
// slide, a fade) over items that stay as they are (the backgrounds), those are composed once
// into the base and copied from there while they stay.
void SdlDrawer::Redraw(const SDL_Rect& damage, std::size_t still) {
    std::size_t from = 0;
    bool inPlace = false;  // the base was just drawn in the picture itself
    // A base made for a large change serves the smaller ones that follow while it holds (the
    // win's light sweeping over the dimmed board).
    if (baseItems_ > 0 && baseItems_ <= prepared_.size() && PrefixKey(baseItems_) == baseKey_)
        from = baseItems_;
    else if (int64_t(damage.w) * damage.h * 4 >= int64_t(width_) * height_ && still > 0 && BuildBase(still, damage, inPlace))
        from = still;
    SDL_SetRenderTarget(renderer_, frameTexture_.get());
    SDL_RenderSetClipRect(renderer_, &damage);
    if (from > 0) {
        baseUsed_ = frame_;
        if (!inPlace) SDL_RenderCopy(renderer_, base_.get(), &damage, &damage);
    } else {
        Clear(damage);
    }
    direct_ = WindowPixels();
    DrawItems(from, prepared_.size(), damage);
    direct_ = nullptr;
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Items draw only inside the portrait picture, but for those that reach the screen's top and
// bottom edges; the bars beside it keep the clear colour. What an opaque item drawn later
// hides (a card's shadow under the card, a screen under the next one) is not drawn.
// Each item's largest opaque piece, where it hides what lies under it.
void SdlDrawer::GatherCovers(std::size_t from, std::size_t to, const SDL_Rect& picture) {
    covers_.clear();
    for (std::size_t i = from; i < to; ++i) {
        const Prepared& p = prepared_[i];
        SDL_Rect best{0, 0, 0, 0};
        for (const TexturePiece& piece : p.pieces) {
            SDL_Rect r = OpaqueRect(piece);
            if (p.clipped && !SDL_IntersectRect(&r, &p.clip, &r)) continue;
            if (!p.bleed && !SDL_IntersectRect(&r, &picture, &r)) continue;  // it hides nothing beside the picture
            if (int64_t(r.w) * r.h > int64_t(best.w) * best.h) best = r;
        }
        if (best.w > 0 && best.h > 0) covers_.push_back({i, best});
    }
}

void SdlDrawer::DrawItems(std::size_t from, std::size_t to, const SDL_Rect& area) {
    SDL_Rect picture, inside, everywhere;
    camera_->PictureRect(picture.x, picture.y, picture.w, picture.h);
    const SDL_Rect column{picture.x, 0, picture.w, height_};
    if (!SDL_IntersectRect(&area, &column, &everywhere)) return;
    if (!SDL_IntersectRect(&area, &picture, &inside)) inside = {0, 0, 0, 0};
    GatherCovers(from, to, picture);
    const SDL_Rect* set = nullptr;  // the clip rectangle the renderer has
    auto above = covers_.begin();   // the covers of the items after this one
    for (std::size_t i = from; i < to; ++i) {
        while (above != covers_.end() && above->item <= i) ++above;
        const Prepared& p = prepared_[i];
        const SDL_Rect& region = p.bleed ? everywhere : inside;
        if (!SDL_HasIntersection(&p.rect, &region)) continue;
        SDL_Rect own = region;
        if (p.clipped && !SDL_IntersectRect(&region, &p.clip, &own)) continue;
        if (p.clipped || set != &region) {
            SDL_RenderSetClipRect(renderer_, &own);
            set = p.clipped ? nullptr : &region;
        }
        // By offset: the browser's C++ library has no span from two vector iterators.
        const auto later = std::span<const Cover>(covers_).subspan(std::size_t(above - covers_.begin()));
        // A tiled or row-by-row shape has many pieces; only those in the area are copied.
        for (const TexturePiece& piece : p.pieces) {
            if (piece.quad) {
                DrawPiece(piece, own, later);
                continue;
            }
            SDL_Rect shown;
            if (SDL_IntersectRect(&piece.dst, &own, &shown) && !Hidden(shown, later)) DrawPiece(piece, own, later);
        }
    }
}

// The pixels a piece paints opaque whatever lies below: all of an opaque copy or fill, the
// longest band of opaque filled rows; empty when none.
SDL_Rect SdlDrawer::OpaqueRect(const TexturePiece& piece) {
    if (piece.quad || piece.light || piece.tint.a < 255) return {0, 0, 0, 0};
    if (piece.filled) return piece.fill.a == 255 ? piece.dst : SDL_Rect{0, 0, 0, 0};
    if (!piece.runs) return piece.texture && piece.blend == SDL_BLENDMODE_NONE ? piece.dst : SDL_Rect{0, 0, 0, 0};
    int bestTop = 0, bestBottom = 0;
    for (std::size_t r = 0; r < piece.runs->size();) {
        if ((*piece.runs)[r].colour.a < 255) {
            ++r;
            continue;
        }
        const std::size_t first = r;
        while (r < piece.runs->size() && (*piece.runs)[r].colour.a == 255) ++r;
        const ColourRun& last = (*piece.runs)[r - 1];
        const int top = RowEdge(piece, (*piece.runs)[first].y), bottom = RowEdge(piece, last.y + last.h);
        if (bottom - top > bestBottom - bestTop) bestTop = top, bestBottom = bottom;
    }
    return {piece.dst.x, bestTop, bestBottom > bestTop ? piece.dst.w : 0, bestBottom - bestTop};
}

int SdlDrawer::RowEdge(const TexturePiece& piece, int row) {
    return int(std::lround(piece.runsY + piece.runsScale * float(row)));
}

// The rectangles less what `cover` hides of them: each leaves at most four, above, below and
// beside it.
void SdlDrawer::Subtract(const SDL_Rect& cover, std::vector<SDL_Rect>& parts) {
    for (std::size_t i = parts.size(); i-- > 0;) {
        const SDL_Rect r = parts[i];
        SDL_Rect hit;
        if (!SDL_IntersectRect(&r, &cover, &hit)) continue;
        parts[i] = parts.back();
        parts.pop_back();
        const SDL_Rect rest[4] = {{r.x, r.y, r.w, hit.y - r.y},
                                  {r.x, hit.y + hit.h, r.w, r.y + r.h - hit.y - hit.h},
                                  {r.x, hit.y, hit.x - r.x, hit.h},
                                  {hit.x + hit.w, hit.y, r.x + r.w - hit.x - hit.w, hit.h}};
        for (const SDL_Rect& part : rest)
            if (part.w > 0 && part.h > 0) parts.push_back(part);
    }
}

bool SdlDrawer::Hidden(const SDL_Rect& shown, std::span<const Cover> later) {
    return std::any_of(later.begin(), later.end(), [&shown](const Cover& c) {
        return shown.x >= c.rect.x && shown.y >= c.rect.y && shown.x + shown.w <= c.rect.x + c.rect.w &&
               shown.y + shown.h <= c.rect.y + c.rect.h;
    });
}

void SdlDrawer::Clear(const SDL_Rect& rect) {
    const SDL_Color clear = ToSdlColor(list_->clearColor);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderFillRect(renderer_, &rect);
}

// What the first `count` items are and how they look: the base is valid while this holds.
uint64_t SdlDrawer::PrefixKey(std::size_t count) const {
    Fnv1a h;
    for (std::size_t i = 0; i < count; ++i) {
        const Prepared& p = prepared_[i];
        h.Add(uint32_t(p.id)), h.Add(uint32_t(p.id >> 32)), h.Add(uint32_t(p.signature)), h.Add(uint32_t(p.signature >> 32));
        h.Add(p.rect.x), h.Add(p.rect.y), h.Add(p.rect.w), h.Add(p.rect.h), h.Add(int(p.approximate));
    }
    return h.value();
}

// The first `count` items composed over the clear colour into the base. Where the whole
// picture is drawn anew in the window's own pixels, they are drawn there (with the drawer's
// own blends) and the window's pixels become the base (`inPlace`).
bool SdlDrawer::BuildBase(std::size_t count, const SDL_Rect& damage, bool& inPlace) {
    if (!base_ || baseW_ != width_ || baseH_ != height_) {
        base_.reset(SDL_CreateTexture(renderer_, PictureFormat(), SDL_TEXTUREACCESS_TARGET, width_, height_));
        baseW_ = width_, baseH_ = height_;
        if (!base_) return false;
        SDL_SetTextureBlendMode(base_.get(), SDL_BLENDMODE_NONE);
    }
    const SDL_Rect all{0, 0, width_, height_};
    SDL_Surface* window = SDL_RectEquals(&damage, &all) ? WindowPixels() : nullptr;
    SDL_SetRenderTarget(renderer_, window ? nullptr : base_.get());
    Clear(all);
    direct_ = window;
    DrawItems(0, count, all);
    direct_ = nullptr;
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (window) {
        SDL_RenderFlush(renderer_);
        inPlace = SDL_UpdateTexture(base_.get(), nullptr, window->pixels, window->pitch) == 0;
        if (!inPlace) return false;
    }
    baseItems_ = count;
    baseKey_ = PrefixKey(count);
    return true;
}

void SdlDrawer::DrawPiece(const TexturePiece& piece, const SDL_Rect& clip, std::span<const Cover> later) {
    if (piece.rowTile && direct_) return;  // its rows blend themselves, as the tile would
    if (piece.light) DrawSoftLight(piece);
    else if (piece.filled) DrawFill(piece, clip);
    else if (piece.runs) DrawRuns(piece, clip, later);
    else DrawTexture(piece, clip);
}

void SdlDrawer::DrawFill(const TexturePiece& piece, const SDL_Rect& clip) {
    const Uint8 a = Uint8(piece.fill.a * piece.tint.a / 255);
    if (a < 255 && DirectFill(piece.dst, piece.fill, a, clip)) return;
    SDL_SetRenderDrawBlendMode(renderer_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, piece.fill.r, piece.fill.g, piece.fill.b, a);
    SDL_RenderFillRect(renderer_, &piece.dst);
}

void SdlDrawer::DrawRuns(const TexturePiece& piece, const SDL_Rect& clip, std::span<const Cover> later) {
    for (const ColourRun& run : *piece.runs) {
        if (piece.opaqueRuns && run.colour.a < 255 && !direct_) continue;  // its tiles draw it
        const int top = RowEdge(piece, run.y), bottom = RowEdge(piece, run.y + run.h);
        if (bottom <= top) continue;
        const Uint8 a = Uint8(run.colour.a * piece.tint.a / 255);
        if (a == 0) continue;  // clear rows (a soft shadow's outer ones) change nothing
        const SDL_Rect rows{piece.dst.x, top, piece.dst.w, bottom - top};
        SDL_Rect shown;
        if (!SDL_IntersectRect(&rows, &clip, &shown)) continue;
        // Only the parts of the rows that no later cover hides: each pixel is filled once
        // all the same, so the picture does not change.
        parts_.assign(1, shown);
        for (const Cover& c : later) Subtract(c.rect, parts_);
        if (parts_.empty()) continue;
        if (a < 255 && direct_) {
            for (const SDL_Rect& part : parts_) {
                if (piece.opaqueRuns) DirectRows(part, run.colour, piece.tint.a, clip);
                else DirectFill(part, run.colour, a, clip);
            }
            continue;
        }
        SDL_SetRenderDrawBlendMode(renderer_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, run.colour.r, run.colour.g, run.colour.b, a);
        SDL_RenderFillRects(renderer_, parts_.data(), int(parts_.size()));
    }
}

void SdlDrawer::DrawTexture(const TexturePiece& piece, const SDL_Rect& clip) {
    SDL_Texture* t = piece.texture;
    if (piece.blend != SDL_BLENDMODE_INVALID) SDL_SetTextureBlendMode(t, piece.blend);
    if (!piece.quad) {
        if (piece.tint.r == 255 && piece.tint.g == 255 && piece.tint.b == 255 &&
            DirectCopy(t, piece.src.w > 0 ? &piece.src : nullptr, piece.dst, piece.tint.a, clip))
            return;
        SDL_SetTextureColorMod(t, piece.tint.r, piece.tint.g, piece.tint.b);
        SDL_SetTextureAlphaMod(t, piece.tint.a);
        SDL_RenderCopy(renderer_, t, piece.src.w > 0 ? &piece.src : nullptr, &piece.dst);
        return;
    }
    SDL_SetTextureColorMod(t, 255, 255, 255);  // the corners carry the tint
    SDL_SetTextureAlphaMod(t, 255);
    const auto& c = piece.corners;
    const SDL_Color col = piece.tint;
    const SDL_Vertex v[4] = {{{c[0].x, c[0].y}, col, {0, 0}},
                             {{c[1].x, c[1].y}, col, {piece.uRight, 0}},
                             {{c[2].x, c[2].y}, col, {piece.uRight, 1}},
                             {{c[3].x, c[3].y}, col, {0, 1}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, t, v, 4, indices, 6);
}

// A streaming ARGB band of kBandRows rows as wide as the screen, blended: made anew when there
// is none or the screen grew. False when SDL refuses.
bool SdlDrawer::ScreenBand(SdlTexture& band) {
    int w = 0;
    if (band) SDL_QueryTexture(band.get(), nullptr, nullptr, &w, nullptr);
    if (w >= width_) return true;
    band.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width_, kBandRows));
    if (!band) return false;
    SDL_SetTextureBlendMode(band.get(), SDL_BLENDMODE_BLEND);
    return true;
}

// The window's pixels, where the picture can be drawn straight into them: SDL's software
// renderer draws in the window's surface, and the drawer's blends know its RGB888 layout.
// Null where the renderer is another, the picture is kept in a texture or the surface is of
// another layout.
SDL_Surface* SdlDrawer::WindowPixels() const {
    if (!software_ || frameTexture_) return nullptr;
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface || surface->format->format != SDL_PIXELFORMAT_RGB888 || SDL_MUSTLOCK(surface) || surface->w != width_ ||
        surface->h != height_)
        return nullptr;
    return surface;
}

// Where a rectangle lands in the window's pixels inside `clip`; false when nowhere. What SDL
// was asked to draw before is drawn first.
bool SdlDrawer::DirectArea(const SDL_Rect& rect, const SDL_Rect& clip, SDL_Rect& out) {
    const SDL_Rect screen{0, 0, direct_->w, direct_->h};
    if (!SDL_IntersectRect(&rect, &clip, &out) || !SDL_IntersectRect(&out, &screen, &out)) return false;
    SDL_RenderFlush(renderer_);
    return true;
}

uint32_t* SdlDrawer::DirectRow(int x, int y) const {
    return static_cast<uint32_t*>(direct_->pixels) + std::size_t(y) * std::size_t(direct_->pitch / 4) + std::size_t(x);
}

// A rectangle of one colour blended straight into the window's pixels, as SDL would fill it;
// false where the picture is not drawn there.
bool SdlDrawer::DirectFill(const SDL_Rect& rect, SDL_Color colour, Uint8 alpha, const SDL_Rect& clip) {
    if (!direct_) return false;
    SDL_Rect area;
    if (DirectArea(rect, clip, area))
        PixelBlend::Fill(DirectRow(area.x, area.y), direct_->pitch / 4, area.w, area.h, colour.r, colour.g, colour.b, alpha);
    return true;
}

// Rows of one colour blended straight into the window's pixels as an image of them faded by
// `alpha` would be (the translucent rows' tiles): the same bits, without reading a texture.
void SdlDrawer::DirectRows(const SDL_Rect& rect, SDL_Color colour, Uint8 alpha, const SDL_Rect& clip) {
    SDL_Rect area;
    if (!DirectArea(rect, clip, area)) return;
    oneColour_.assign(std::size_t(area.w), uint32_t(colour.a) << 24 | uint32_t(colour.r) << 16 | uint32_t(colour.g) << 8 | colour.b);
    PixelBlend::Image(oneColour_.data(), 0, DirectRow(area.x, area.y), direct_->pitch / 4, area.w, area.h, alpha);
}

// A blended image copied unscaled straight into the window's pixels, as SDL would copy it,
// faded by `alpha`. SDL's software renderer keeps a streaming texture's pixels in memory, and
// locking one gives them as they are. False for any other copy, which SDL makes.
bool SdlDrawer::DirectCopy(SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect& dst, Uint8 alpha, const SDL_Rect& clip) {
    if (!direct_) return false;
    Uint32 format = 0;
    int access = 0, w = 0, h = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_INVALID;
    if (SDL_QueryTexture(texture, &format, &access, &w, &h) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
        access != SDL_TEXTUREACCESS_STREAMING || SDL_GetTextureBlendMode(texture, &blend) != 0 || blend != SDL_BLENDMODE_BLEND)
        return false;
    const SDL_Rect from = src ? *src : SDL_Rect{0, 0, w, h};
    if (from.w != dst.w || from.h != dst.h) return false;
    SDL_Rect area;
    if (!DirectArea(dst, clip, area)) return true;
    const SDL_Rect read{from.x + area.x - dst.x, from.y + area.y - dst.y, area.w, area.h};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, &read, &pixels, &pitch) != 0) return false;
    PixelBlend::Image(static_cast<const uint32_t*>(pixels), pitch / 4, DirectRow(area.x, area.y), direct_->pitch / 4, area.w, area.h, alpha);
    SDL_UnlockTexture(texture);
    return true;
}

// A reduced soft light, sampled where it is to be drawn (inside the clip) a band of rows at a
// time and copied in: each pixel the same whatever part of it is drawn again.
void SdlDrawer::DrawSoftLight(const TexturePiece& piece) {
    SDL_Rect area = piece.dst, clip;
    if (SDL_RenderIsClipEnabled(renderer_)) {
        SDL_RenderGetClipRect(renderer_, &clip);
        if (!SDL_IntersectRect(&area, &clip, &area)) return;
    }
    area = OnScreen(area);
    if (area.w <= 0 || area.h <= 0) return;
    if (!ScreenBand(scratch_)) return;
    SDL_SetTextureAlphaMod(scratch_.get(), piece.tint.a);
    for (int y = area.y; y < area.y + area.h; y += kBandRows) {
        const int rows = std::min(kBandRows, area.y + area.h - y);
        const SDL_Rect src{0, 0, area.w, rows}, dst{area.x, y, area.w, rows};
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(scratch_.get(), &src, &pixels, &pitch) != 0) return;
        piece.light->Sample(piece.lightAt.x, piece.lightAt.y, piece.lightScale, area.x, y, area.w, rows, static_cast<uint32_t*>(pixels), pitch / 4);
        SDL_UnlockTexture(scratch_.get());
        if (!DirectCopy(scratch_.get(), &src, dst, piece.tint.a, area)) SDL_RenderCopy(renderer_, scratch_.get(), &src, &dst);
    }
}
