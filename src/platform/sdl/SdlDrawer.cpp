// Drawing a sorted draw list with an SDL renderer: finding what changed since the last frame,
// the base under large changes, and the pieces of shapes, images, text and masks.
#include "platform/sdl/SdlDrawer.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "platform/core/Log.h"
#include "platform/render/Fnv1a.h"
#include "platform/render/Raster.h"
#include "platform/render/ShapeMesh.h"
#include "platform/render/TextFit.h"
#include "platform/sdl/PixelBlend.h"

namespace {

// A base not copied from for two seconds gives its memory back.
constexpr uint64_t kBaseKeepFrames = 120;
// A moving shape is rasterised whole (also where it lies off screen) up to this many screens.
constexpr int64_t kWholeScreens = 2;
// A moving shape's image is enlarged at most this much before it is rasterised anew.
constexpr float kMaxEnlarge = 1.25f;
// A frame rasterises at most a screen's pixels divided by this for shapes that come to rest.
constexpr std::size_t kSettleDivisor = 8;
// Soft lights are sampled, and blended rows copied, this many rows at a time.
constexpr int kBandRows = 64;
// Marks the footprint of an approximate copy, so the exact drawing at rest counts as a change.
constexpr uint64_t kApproximate = 0x9e3779b97f4a7c15ull;

// FNV-1a over the mesh as it lies in its patch: equal meshes at the same sub-pixel place
// give equal images.
uint64_t MeshKey(const Mesh& mesh, const SDL_Rect& rect, float fade) {
    Fnv1a h;
    h.Add(fade), h.Add(rect.w), h.Add(rect.h);
    for (const MeshVertex& v : mesh.vertices) {
        h.Add(v.position.x - float(rect.x)), h.Add(v.position.y - float(rect.y));
        h.Add(v.color);
    }
    for (int i : mesh.indices) h.Add(i);
    return h.value();
}

// Every pixel the mesh touches, on screen or not.
SDL_Rect RawRect(const Mesh& mesh) {
    if (mesh.vertices.empty()) return {0, 0, 0, 0};
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const MeshVertex& v : mesh.vertices) {
        x0 = std::min(x0, v.position.x), y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x), y1 = std::max(y1, v.position.y);
    }
    return {int(std::floor(x0)), int(std::floor(y0)), int(std::ceil(x1)) - int(std::floor(x0)) + 1,
            int(std::ceil(y1)) - int(std::floor(y0)) + 1};
}

int Quantised(float v) { return int(std::lround(v * 4096)); }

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

// A sprite neither turned nor sheared: its edges run along the pixel rows and columns.
bool Upright(const DrawItem& item) {
    return item.kind == DrawItem::Kind::Sprite && item.transform.b == 0 && item.transform.c == 0;
}

// An upright rectangle, rounded or not, or gradient: one colour along each row between its
// sides (corners and feather), its colours changing from top to bottom only.
bool RowsOfOneColour(const DrawItem& item) {
    switch (item.sprite.shape) {
    case ShapeKind::Rect:
    case ShapeKind::RoundedRect:
    case ShapeKind::Bar:
    case ShapeKind::Gradient: return Upright(item);
    default: return false;
    }
}

// What an item looks like apart from where it lies and how large it is, its image faded by
// `baked`: two items of one look differ by a move and a uniform scale only.
uint64_t LookKey(const DrawItem& item, float baked = 1) {
    Fnv1a h;
    h.Add(int(item.kind)), h.Add(item.color), h.Add(item.endColor);
    if (baked != 1) h.Add(baked);
    if (item.kind == DrawItem::Kind::Line) {
        for (const Vector3& p : item.points) h.Add(Quantised(p.x - item.points[0].x)), h.Add(Quantised(p.y - item.points[0].y));
        h.Add(item.startWidth), h.Add(item.endWidth);
        return h.value();
    }
    const Sprite& s = item.sprite;
    h.Add(int(s.shape)), h.Add(s.cornerRadius), h.Add(s.thickness), h.Add(s.secondColor), h.Add(s.softness);
    h.Add(item.size.x), h.Add(item.size.y), h.Add(item.fillAmount);
    const Affine& t = item.transform;
    const float sx = std::hypot(t.a, t.c), sy = std::hypot(t.b, t.d);
    if (sx > 0 && sy > 0) h.Add(Quantised(t.c / sx)), h.Add(Quantised(t.b / sy)), h.Add(Quantised(sy / sx));
    return h.value();
}

// The screen point an item's image is placed from, and its scale.
Vector2 Anchor(const DrawItem& item, const Camera& camera) {
    if (item.kind == DrawItem::Kind::Line) return item.points.empty() ? Vector2{} : camera.WorldToScreenPoint(item.points[0]);
    return camera.WorldToScreenPoint({item.transform.tx, item.transform.ty, 0});
}

float ItemScale(const DrawItem& item) {
    return item.kind == DrawItem::Kind::Line ? 1.0f : std::hypot(item.transform.a, item.transform.c);
}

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
void SdlDrawer::DrawItems(std::size_t from, std::size_t to, const SDL_Rect& area) {
    SDL_Rect picture, inside, everywhere;
    camera_->PictureRect(picture.x, picture.y, picture.w, picture.h);
    const SDL_Rect column{picture.x, 0, picture.w, height_};
    if (!SDL_IntersectRect(&area, &column, &everywhere)) return;
    if (!SDL_IntersectRect(&area, &picture, &inside)) inside = {0, 0, 0, 0};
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

// A shape that has not changed since the last frame keeps its place and image without
// building its mesh again.
bool SdlDrawer::Reuse(const DrawItem& item, Prepared& out) {
    if (item.mask == MaskInteraction::VisibleInsideMask) return false;
    const auto old = lastShapes_.find(out.id);
    if (old == lastShapes_.end()) return false;
    if (old->second.approximate || old->second.signature != Fingerprint(item) || !shapes_.Use(old->second.shape)) return false;
    const uint64_t id = out.id;
    out = std::move(old->second);
    out.id = id;
    return true;
}

void SdlDrawer::Prepare(const DrawItem& item, Prepared& out) {
    out.signature = Fingerprint(item);
    out.clipped = item.clipped;
    out.bleed = item.bleed;
    if (item.clipped) {
        const Vector2 a = camera_->WorldToScreenPoint({item.clipMin.x, item.clipMax.y, 0});
        const Vector2 b = camera_->WorldToScreenPoint({item.clipMax.x, item.clipMin.y, 0});
        out.clip = {int(std::floor(a.x)), int(std::floor(a.y)), int(std::ceil(b.x) - std::floor(a.x)),
                    int(std::ceil(b.y) - std::floor(a.y))};
    }
    if (item.mask == MaskInteraction::VisibleInsideMask) {
        PrepareMasked(item, out);
        return;
    }
    switch (item.kind) {
    case DrawItem::Kind::Sprite:
        if (item.sprite.shape == ShapeKind::Texture) {
            if (SDL_Texture* t = images_.Get(item.sprite.texture)) PrepareImage(t, item, out);
        } else {
            PrepareShape(item, out);
        }
        break;
    case DrawItem::Kind::Line: PrepareShape(item, out); break;
    case DrawItem::Kind::Text: PrepareText(item, out); break;
    case DrawItem::Kind::Mask: break;
    }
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

void SdlDrawer::BuildMesh(const DrawItem& item, Mesh& out) const {
    out.Clear();
    if (item.kind == DrawItem::Kind::Line)
        BuildLineMesh(item, *camera_, out);
    else
        BuildSpriteMesh(item, *camera_, out);
}

SDL_Rect SdlDrawer::PatchRect(const Mesh& mesh) const { return OnScreen(RawRect(mesh)); }

SDL_Rect SdlDrawer::OnScreen(const SDL_Rect& rect) const {
    const SDL_Rect screen{0, 0, width_, height_};
    SDL_Rect out{0, 0, 0, 0};
    SDL_IntersectRect(&rect, &screen, &out);
    return out;
}

SDL_Rect SdlDrawer::QuadRect(const std::array<Vector2, 4>& corners) const {
    Mesh box;
    for (Vector2 c : corners) box.Add(c, {});
    return PatchRect(box);
}

// A shape or line, rasterised once and copied while it stays the same. A translucent item is
// rasterised opaque and faded as a whole, so its overlapping pieces (joins of a line, parts
// of an icon) do not show darker. Its fade is baked into its image: SDL's software blitter
// is several times slower with colour or alpha modulation. A moving item (changed since the
// last frame) is rasterised whole, so the following frames of its slide or pop copy that
// image, moved and scaled; one whose fade changes is rasterised at full opacity, and the
// frames of its fade modulate it.
// The item's look at full opacity into `canon`, and the opacity it fades that by as a whole: a
// line's two ends have alphas of their own; any other item's alpha fades it whole.
float SdlDrawer::WholeFade(const DrawItem& item, DrawItem& canon) {
    canon = item;
    const bool line = item.kind == DrawItem::Kind::Line;
    if (!(item.color.a < 1 && (!line || item.endColor.a == item.color.a))) return 1;
    canon.color.a = canon.endColor.a = 1;
    return item.color.a;
}

// The cached picture of the mesh just built over `patch`, made now if the cache has none;
// null if it cannot be made.
ShapeCache::Entry* SdlDrawer::ShapeOf(const DrawItem& canon, const SDL_Rect& patch, float baked, uint64_t& key) {
    if (RowsOfOneColour(canon)) {
        key = MeshKey(mesh_, patch, baked) ^ 0x726f7773;  // "rows": never an image's key
        if (ShapeCache::Entry* shape = shapes_.Use(key)) return shape;
        if (ShapeCache::Entry* shape = shapes_.AddRows(key, mesh_, patch, baked)) return shape;
    }
    key = MeshKey(mesh_, patch, baked);
    if (ShapeCache::Entry* shape = shapes_.Use(key)) return shape;
    if (canon.kind == DrawItem::Kind::Sprite && canon.sprite.shape == ShapeKind::Glow)
        return shapes_.AddGlow(key, mesh_, patch, baked);
    SDL_Rect busy;
    return shapes_.AddImage(key, mesh_, patch, baked, OneFill(canon), SpotlightBusy(canon, patch, busy) ? &busy : nullptr);
}

// Shapes that come to rest together (a page of buttons after its pop) are drawn exactly a few a
// frame, one at least; the others stay the copies they were a frame longer.
bool SdlDrawer::StaysCopied(const DrawItem& canon, float fade, Prepared& out) {
    return settled_ > 0 && shapes_.rasterised() >= SettleBudget() &&
           (ReuseLook(canon, fade, fade, out) || ReuseLook(canon, fade, 1, out));
}

void SdlDrawer::PrepareShape(const DrawItem& item, Prepared& out) {
    DrawItem canon;
    const float fade = WholeFade(item, canon);
    if (fade <= 0) return;
    out.fade = fade;
    const auto last = lastShapes_.find(out.id);
    const bool moving = last != lastShapes_.end() && last->second.signature != out.signature;
    const float baked = moving && last->second.fade != fade ? 1 : fade;
    if (moving && ReuseLook(canon, fade, baked, out)) return;
    const bool settling = !moving && last != lastShapes_.end() && last->second.approximate;
    if (settling && StaysCopied(canon, fade, out)) return;
    settled_ += settling;

    BuildMesh(canon, mesh_);
    const SDL_Rect rect = PatchRect(mesh_);
    if (rect.w <= 0 || rect.h <= 0) return;
    const SDL_Rect whole = RawRect(mesh_);
    const bool keepWhole = moving && int64_t(whole.w) * whole.h <= kWholeScreens * int64_t(width_) * height_;
    const SDL_Rect patch = keepWhole ? whole : rect;
    uint64_t key = 0;
    const ShapeCache::Entry* shape = ShapeOf(canon, patch, baked, key);
    if (!shape) return;
    // A whole image serves the frames of a move that may follow.
    if (keepWhole || SDL_RectEquals(&whole, &rect))
        shapes_.RememberLook(LookKey(canon, baked), {key, Vector2{float(whole.x), float(whole.y)} - Anchor(canon, *camera_), ItemScale(canon)});
    out.rect = rect;
    out.shape = key;
    out.approximate = baked != fade;
    ShapeCache::Pieces(*shape, Vector2{float(patch.x), float(patch.y)}, 1, ToSdlChannel(fade / baked), true, out.pieces);
}

// The tutorial's shade is all of its colour but for the square around its hole, where its
// rectangle's edges lie beyond the patch: only that square needs rasterising as the hole
// moves. False for any other shape.
bool SdlDrawer::SpotlightBusy(const DrawItem& canon, const SDL_Rect& patch, SDL_Rect& busy) const {
    if (canon.kind != DrawItem::Kind::Sprite || canon.sprite.shape != ShapeKind::Spotlight || !Upright(canon)) return false;
    const SDL_Rect whole = RawRect(mesh_);
    const SDL_Rect inside{whole.x + 2, whole.y + 2, whole.w - 4, whole.h - 4};
    SDL_Rect both;
    if (!SDL_IntersectRect(&inside, &patch, &both) || !SDL_RectEquals(&both, &patch)) return false;
    const SDL_Rect square = QuadRect(SpotlightSquare(canon, *camera_));
    busy = {square.x - 2, square.y - 2, square.w + 4, square.h + 4};
    return true;
}

// Pixels a frame rasterises before shapes that come to rest wait for the next.
std::size_t SdlDrawer::SettleBudget() const { return std::size_t(width_) * std::size_t(height_) / kSettleDivisor; }

// The image a moving item had a frame ago (or an earlier one of the same look), its fade
// baked as given, placed by its anchor and scale; false when there is none, or it would be
// enlarged past sharpness.
bool SdlDrawer::ReuseLook(const DrawItem& canon, float fade, float baked, Prepared& out) {
    const ShapeCache::Look* look = shapes_.FindLook(LookKey(canon, baked));
    if (!look) return false;
    const float k = ItemScale(canon) / look->scale;
    if (!(k > 0) || k > kMaxEnlarge) return false;
    const ShapeCache::Entry* shape = shapes_.Use(look->shape);
    if (!shape) return false;
    const Vector2 at = Anchor(canon, *camera_) + look->offset * k;
    out.shape = look->shape;
    out.approximate = true;
    out.rect = OnScreen(ShapeCache::Pieces(*shape, at, k, ToSdlChannel(fade / baked), false, out.pieces));
    return true;
}

// Shapes made of one filled outline and its feather, of one closed band (a ring), of rings
// around one centre (a glow) or of a rectangle around a soft hole (the tutorial's shade),
// whose triangles never overlap: rasterised without a float patch,
// their insides filled run by run where the colour does not change along a row (a full-screen
// gradient would otherwise cost most of the first frame, the menu's glows most of its first).
bool SdlDrawer::OneFill(const DrawItem& item) {
    if (item.kind == DrawItem::Kind::Line) return false;
    switch (item.sprite.shape) {
    case ShapeKind::Rect:
    case ShapeKind::RoundedRect:
    case ShapeKind::Bar:
    case ShapeKind::Gradient:
    case ShapeKind::Disc:
    case ShapeKind::Ring:
    case ShapeKind::Glow:
    case ShapeKind::Spotlight: return true;
    default: return false;
    }
}

void SdlDrawer::UpdateMask() {
    maskReady_ = true;
    mesh_.Clear();
    for (const DrawItem& item : list_->items)
        if (item.kind == DrawItem::Kind::Mask) BuildSpriteMesh(item, *camera_, mesh_);
    const SDL_Rect rect = PatchRect(mesh_);
    // Masks rarely move while the light sweeps through them: keep the last coverage.
    const uint64_t key = MeshKey(mesh_, rect, 1) ^ (uint64_t(uint32_t(rect.x)) << 32 | uint32_t(rect.y));
    if (key == maskKey_ && !maskCoverage_.empty()) return;
    maskKey_ = key;
    maskRect_ = rect;
    maskCoverage_.clear();
    if (maskRect_.w <= 0 || maskRect_.h <= 0) return;
    maskCoverage_ = RasterAlpha(mesh_, maskRect_.x, maskRect_.y, maskRect_.w, maskRect_.h);
}

// An item that shows only inside the masks: rasterised over the masks' rectangle and
// multiplied by their coverage. (Shapes and lines; the game masks nothing else.) Its
// signature includes the masks, so a moving mask redraws it.
void SdlDrawer::PrepareMasked(const DrawItem& item, Prepared& out) {
    if (!maskReady_) UpdateMask();
    out.signature ^= maskKey_;
    if (item.kind != DrawItem::Kind::Sprite && item.kind != DrawItem::Kind::Line) return;
    if (item.kind == DrawItem::Kind::Sprite && item.sprite.shape == ShapeKind::Texture) return;
    const auto last = lastMasked_.find(out.id);
    const bool moving = last != lastMasked_.end() && last->second != out.signature;
    masked_[out.id] = out.signature;
    if (maskCoverage_.empty()) return;

    // A moving item (the win's light sweeping through the figure) is rasterised whole once
    // and only placed and masked in the frames that follow.
    std::vector<uint32_t> pixels;
    SDL_Rect rect{0, 0, 0, 0};
    const MaskedLook* look = moving ? MovingMaskedLook(item) : nullptr;
    if (look) {
        const Vector2 at = Anchor(item, *camera_) + look->offset;
        const SDL_Rect placed{int(std::lround(at.x)), int(std::lround(at.y)), look->w, look->h};
        if (!SDL_IntersectRect(&placed, &maskRect_, &rect)) return;
        PlaceMaskedLook(*look, placed, rect, pixels);
        out.approximate = true;
    } else {
        BuildMesh(item, mesh_);
        rect = PatchRect(mesh_);
        if (!SDL_IntersectRect(&rect, &maskRect_, &rect)) return;
        pixels = RasterArgb(mesh_, rect.x, rect.y, rect.w, rect.h);
    }
    for (int y = 0; y < rect.h; ++y)
        for (int x = 0; x < rect.w; ++x) {
            uint32_t& p = pixels[std::size_t(y) * std::size_t(rect.w) + std::size_t(x)];
            const uint32_t cover = maskCoverage_[std::size_t(y + rect.y - maskRect_.y) * std::size_t(maskRect_.w) +
                                                 std::size_t(x + rect.x - maskRect_.x)];
            p = (((p >> 24) * cover + 127) / 255 << 24) | (p & 0xFFFFFFu);
        }
    out.owned = MakePixelTexture(renderer_, pixels, rect.w, rect.h);
    if (!out.owned) return;
    out.rect = rect;
    TexturePiece piece;
    piece.texture = out.owned.get();
    piece.dst = rect;
    out.pieces.push_back(piece);
}

// The whole unmasked image of a moving masked item's look, made on its first use; null when
// it would be larger than the screen allows. The win's light is a soft one, kept as its alpha
// at a quarter of the resolution: a screen's height of it takes under half a megabyte.
const SdlDrawer::MaskedLook* SdlDrawer::MovingMaskedLook(const DrawItem& item) {
    const uint64_t key = LookKey(item);
    if (auto it = maskedLooks_.find(key); it != maskedLooks_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    BuildMesh(item, mesh_);
    const SDL_Rect whole = RawRect(mesh_);
    if (whole.w <= 0 || whole.h <= 0 || int64_t(whole.w) * whole.h > kWholeScreens * int64_t(width_) * height_)
        return nullptr;
    MaskedLook look;
    look.w = whole.w, look.h = whole.h;
    look.offset = Vector2{float(whole.x), float(whole.y)} - Anchor(item, *camera_);
    look.lastUsed = frame_;
    const bool glow = item.kind == DrawItem::Kind::Sprite && item.sprite.shape == ShapeKind::Glow;
    if (glow && std::min(whole.w, whole.h) >= ShapeCache::kQuarterLight) {
        const SDL_Color c = ToSdlColor(item.color);
        look.light = SoftLight::Make(mesh_, whole.x, whole.y, whole.w, whole.h, 4, uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
    } else {
        look.pixels = RasterArgb(mesh_, whole.x, whole.y, whole.w, whole.h);
    }
    return &maskedLooks_.emplace(key, std::move(look)).first->second;
}

// The part `rect` of a masked look placed at `placed`, as pixels.
void SdlDrawer::PlaceMaskedLook(const MaskedLook& look, const SDL_Rect& placed, const SDL_Rect& rect, std::vector<uint32_t>& out) {
    out.resize(std::size_t(rect.w) * std::size_t(rect.h));
    if (look.light.reduce > 1) {
        look.light.Sample(float(placed.x), float(placed.y), 1, rect.x, rect.y, rect.w, rect.h, out.data(), rect.w);
        return;
    }
    for (int y = 0; y < rect.h; ++y)
        std::copy_n(&look.pixels[std::size_t(y + rect.y - placed.y) * std::size_t(look.w) + std::size_t(rect.x - placed.x)], rect.w,
                    &out[std::size_t(y) * std::size_t(rect.w)]);
}

// An image over the sprite's rectangle; a horizontal fill shows only its left part.
void SdlDrawer::PrepareImage(SDL_Texture* texture, const DrawItem& item, Prepared& out) {
    const float fill = Mathf::Clamp01(item.fillAmount);
    if (fill <= 0 || item.color.a <= 0) return;
    DrawItem shown = item;
    shown.size.x = item.size.x * fill;
    shown.transform = item.transform.Then(Affine{1, 0, 0, 1, -0.5f * item.size.x * (1 - fill), 0, 1, 0});
    TexturePiece piece;
    piece.texture = texture;
    piece.quad = true;
    piece.corners = SpriteCorners(shown, *camera_);
    piece.uRight = fill;
    piece.tint = ToSdlColor(item.color);
    out.rect = QuadRect(piece.corners);
    out.pieces.push_back(piece);
}

// Each line of a label is a texture of the text rendered white, tinted as it is drawn. A
// label whose size changes from frame to frame (a pop, a slide that scales) is laid out and
// drawn from lines rendered at a size near its own, scaled to fit; once it rests it is drawn
// at its own size.
void SdlDrawer::PrepareText(const DrawItem& item, Prepared& out) {
    const Affine& t = item.transform;
    const float ppu = camera_->pixelsPerUnit();
    const float sx = std::hypot(t.a, t.c) * ppu, sy = std::hypot(t.b, t.d) * ppu;  // pixels per local unit
    const float size = item.fontSize * ppu;  // the font size is in world units
    const int own = int(std::lround(size));
    if (own < 2 || item.text.empty() || sx <= 0 || item.color.a <= 0) return;
    // The text is fitted to its box at its own size (or smaller), laid out in pixels of the
    // size it is rendered at, and drawn k times as large.
    const TextMetrics metrics{[this, &item](const std::string& s, int at) { return text_.Width(s, at, item.bold); },
                              [this, &item](int at) { return text_.LineSkip(at, item.bold); }};
    const int boxW = int(item.size.x * sx), boxH = int(item.size.y * sy);
    const FittedText fitted = FitText(item.text, boxW, boxH, own, metrics);
    const int px = text_.LabelSize(out.id, out.signature, item.text, fitted.pixelSize, item.bold);
    const float k = float(fitted.pixelSize) / float(px) * size / float(own);
    out.approximate = px != fitted.pixelSize;
    const std::vector<std::string>& lines = fitted.lines;
    const int boxPx = int(float(boxW) / k);  // the box in pixels of the rendered size

    const int skip = text_.LineSkip(px, item.bold);
    const float blockTop = -0.5f * float(skip) * float(lines.size());
    const bool upright = std::abs(t.b) < 1e-5f && std::abs(t.c) < 1e-5f && t.a > 0 && t.d > 0;
    const SDL_Color col = ToSdlColor(item.color);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const SdlText::Line line = text_.Render(lines[i], px, item.bold);
        if (!line.texture) continue;
        float left = -0.5f * float(line.width);  // pixels from the box centre
        if (item.align == TextAlign::Left) left = -0.5f * float(boxPx);
        if (item.align == TextAlign::Right) left = 0.5f * float(boxPx) - float(line.width);
        const float top = blockTop + float(skip) * float(i);
        auto corner = [&](float x, float y) {
            return camera_->WorldToScreenPoint(item.transform.Apply({x * k / sx, -y * k / sy, 0}));
        };
        TexturePiece piece;
        piece.texture = line.texture;
        piece.tint = col;
        const float w = float(line.width), h = float(line.height);
        piece.corners = {corner(left, top), corner(left + w, top), corner(left + w, top + h), corner(left, top + h)};
        if (upright) {
            // Whole pixels and the texture's own size keep glyphs crisp; a scaled copy spans
            // the whole pixels between its corners.
            const Vector2 p = piece.corners[0], q = piece.corners[2];
            const int x = int(std::lround(p.x)), y = int(std::lround(p.y));
            piece.dst = {x, y, line.width, line.height};
            if (out.approximate)
                piece.dst.w = std::max(1, int(std::lround(q.x)) - x), piece.dst.h = std::max(1, int(std::lround(q.y)) - y);
        } else {
            piece.quad = true;
        }
        const SDL_Rect r = piece.quad ? QuadRect(piece.corners) : piece.dst;
        if (out.rect.w <= 0) out.rect = r;
        else SDL_UnionRect(&out.rect, &r, &out.rect);
        out.pieces.push_back(piece);
    }
    const SDL_Rect screen{0, 0, width_, height_};
    SDL_IntersectRect(&out.rect, &screen, &out.rect);
    if (!upright) return;
    // The block the lines fill: their widest line across, and from the first line's top to an
    // em below the last line's baseline's skip.
    TextPlacement& placed = texts_.emplace_back();
    placed.text = item.text;
    placed.layer = item.layer;
    placed.shortened = fitted.shortened;
    placed.clipped = item.clipped;
    const Vector2 centre = camera_->WorldToScreenPoint(item.transform.Apply({0, 0, 0}));
    const float boxWide = item.size.x * sx, boxHigh = item.size.y * sy;
    placed.box = {int(std::lround(centre.x - boxWide / 2)), int(std::lround(centre.y - boxHigh / 2)),
                  int(std::lround(boxWide)), int(std::lround(boxHigh))};
    int widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, text_.Width(line, fitted.pixelSize, item.bold));
    const float wide = float(widest) * size / float(own), high = float(TextBlockHeight(metrics, int(lines.size()), fitted.pixelSize)) * size / float(own);
    float left = centre.x - wide / 2;
    if (item.align == TextAlign::Left) left = centre.x - boxWide / 2;
    if (item.align == TextAlign::Right) left = centre.x + boxWide / 2 - wide;
    placed.block = {int(std::lround(left)), int(std::lround(centre.y - high / 2)), int(std::lround(wide)), int(std::lround(high))};
}
