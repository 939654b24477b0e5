// Getting the draw list's items ready: each shape's pieces from the shape cache (rows, tiles,
// images and lights), copies of a look while it moves, masked items, images and texts.
#include "platform/sdl/SdlDrawer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/render/Fnv1a.h"
#include "platform/render/Raster.h"
#include "platform/render/ShapeMesh.h"
#include "platform/render/TextFit.h"

namespace {

// A moving shape is rasterised whole (also where it lies off screen) up to this many screens.
constexpr int64_t kWholeScreens = 2;
// A moving shape's image is enlarged at most this much before it is rasterised anew.
constexpr float kMaxEnlarge = 1.25f;
// A frame rasterises at most a screen's pixels divided by this for shapes that come to rest.
constexpr std::size_t kSettleDivisor = 8;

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
