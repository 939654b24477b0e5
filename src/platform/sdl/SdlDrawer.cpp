// Drawing a sorted draw list with an SDL renderer: cached shape textures, images, text and
// masks.
#include "platform/sdl/SdlDrawer.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/render/Fnv1a.h"
#include "platform/render/Raster.h"
#include "platform/render/ShapeMesh.h"

namespace {

constexpr uint64_t kKeepFrames = 120;  // a shape not drawn for two seconds leaves the cache

Uint8 Channel(float v) { return Uint8(std::lround(Mathf::Clamp01(v) * 255)); }
SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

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

// Greedy word wrap of one paragraph to `maxWidth` pixels (0: no wrapping).
template <class MeasureFn>
void WrapParagraph(const std::string& paragraph, int maxWidth, MeasureFn measure, std::vector<std::string>& out) {
    if (maxWidth <= 0 || measure(paragraph) <= maxWidth) {
        out.push_back(paragraph);
        return;
    }
    std::istringstream words(paragraph);
    std::string word, line;
    while (words >> word) {
        const std::string tried = line.empty() ? word : line + " " + word;
        if (!line.empty() && measure(tried) > maxWidth) {
            out.push_back(line);
            line = word;
        } else {
            line = tried;
        }
    }
    out.push_back(line);
}

}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, const std::string& assetsDir)
    : renderer_(renderer), text_(renderer, assetsDir + "/fonts"), images_(renderer, assetsDir) {}

SDL_Texture* SdlDrawer::Frame() {
    if (!frameTexture_ || frameW_ != width_ || frameH_ != height_) {
        frameTexture_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_));
        frameW_ = width_, frameH_ = height_;
        if (!frameTexture_) Log::Error(std::string("Cannot keep the frame: ") + SDL_GetError());
        else SDL_SetTextureBlendMode(frameTexture_.get(), SDL_BLENDMODE_NONE);
        lastFootprints_.clear();
    }
    return frameTexture_.get();
}

void SdlDrawer::Draw(const DrawList& list, const Camera& camera, bool full) {
    camera_ = &camera;
    list_ = &list;
    ++frame_;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    maskReady_ = false;
    SDL_Texture* frame = Frame();
    if (!frame) return;
    if (lastFootprints_.empty()) full = true;
    if (list.clearColor != lastClear_) full = true;  // the bars beside the picture change colour
    lastClear_ = list.clearColor;
    if (full) lastShapes_.clear();  // a new size or camera: every shape is built anew

    // Get every item ready, and note where the picture differs from the last frame.
    prepared_.clear();
    prepared_.resize(list.items.size());
    std::unordered_map<uint64_t, Footprint> footprints;
    std::unordered_map<uint64_t, int> seen;
    SDL_Rect damage{0, 0, 0, 0};
    auto grow = [&damage](const SDL_Rect& r) {
        if (r.w <= 0 || r.h <= 0) return;
        if (damage.w <= 0 || damage.h <= 0) damage = r;
        else SDL_UnionRect(&damage, &r, &damage);
    };
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        const DrawItem& item = list.items[i];
        if (item.kind == DrawItem::Kind::Mask) continue;
        Prepared& p = prepared_[i];
        p.id = item.sequence * 16 + uint64_t(std::min(15, seen[item.sequence]++));
        if (!Reuse(item, p)) Prepare(item, p);
        footprints[p.id] = {p.signature, p.rect};
        const auto old = lastFootprints_.find(p.id);
        if (old == lastFootprints_.end()) {
            grow(p.rect);
            continue;
        }
        if (old->second.signature != p.signature || !SDL_RectEquals(&old->second.rect, &p.rect)) {
            grow(old->second.rect);
            grow(p.rect);
        }
        lastFootprints_.erase(old);
    }
    for (const auto& gone : lastFootprints_) grow(gone.second.rect);
    lastFootprints_ = std::move(footprints);
    if (full) damage = {0, 0, width_, height_};
    damage_ = damage;

    // Draw again only what lies in the changed area, on the kept frame.
    SDL_SetRenderTarget(renderer_, frame);
    if (damage.w > 0 && damage.h > 0) {
        SDL_RenderSetClipRect(renderer_, &damage);
        const SDL_Color clear = ToSdl(list.clearColor);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
        SDL_RenderFillRect(renderer_, &damage);
        // Items draw only inside the portrait picture; the bars beside it keep the clear colour.
        SDL_Rect picture, inside;
        camera.PictureRect(picture.x, picture.y, picture.w, picture.h);
        if (SDL_IntersectRect(&damage, &picture, &inside)) {
            SDL_RenderSetClipRect(renderer_, &inside);
            for (const Prepared& p : prepared_) {
                if (!SDL_HasIntersection(&p.rect, &inside)) continue;
                SDL_Rect own;
                if (p.clipped) {
                    if (!SDL_IntersectRect(&inside, &p.clip, &own)) continue;
                    SDL_RenderSetClipRect(renderer_, &own);
                }
                for (const Piece& piece : p.pieces) DrawPiece(piece);
                if (p.clipped) SDL_RenderSetClipRect(renderer_, &inside);
            }
        }
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, frame, nullptr, nullptr);

    lastShapes_.clear();
    for (Prepared& p : prepared_)
        if (p.shape) lastShapes_.emplace(p.id, std::move(p));
    prepared_.clear();
    text_.EndFrame();
    std::erase_if(shapes_, [this](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepFrames; });
    list_ = nullptr;
}

// A shape that has not changed since the last frame keeps its place and image without
// building its mesh again.
bool SdlDrawer::Reuse(const DrawItem& item, Prepared& out) {
    if (item.mask == MaskInteraction::VisibleInsideMask) return false;
    const auto old = lastShapes_.find(out.id);
    if (old == lastShapes_.end()) return false;
    const auto cached = shapes_.find(old->second.shape);
    if (cached == shapes_.end() || old->second.signature != Fingerprint(item)) return false;
    cached->second.lastUsed = frame_;
    const uint64_t id = out.id;
    out = std::move(old->second);
    out.id = id;
    return true;
}

void SdlDrawer::Prepare(const DrawItem& item, Prepared& out) {
    out.signature = Fingerprint(item);
    out.clipped = item.clipped;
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

void SdlDrawer::DrawPiece(const Piece& piece) {
    SDL_Texture* t = piece.texture;
    if (!piece.quad) {
        SDL_SetTextureColorMod(t, piece.tint.r, piece.tint.g, piece.tint.b);
        SDL_SetTextureAlphaMod(t, piece.tint.a);
        SDL_RenderCopy(renderer_, t, nullptr, &piece.dst);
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

void SdlDrawer::BuildMesh(const DrawItem& item, Mesh& out) const {
    out.Clear();
    if (item.kind == DrawItem::Kind::Line)
        BuildLineMesh(item, *camera_, out);
    else
        BuildSpriteMesh(item, *camera_, out);
}

SDL_Rect SdlDrawer::PatchRect(const Mesh& mesh) const {
    if (mesh.vertices.empty()) return {0, 0, 0, 0};
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const MeshVertex& v : mesh.vertices) {
        x0 = std::min(x0, v.position.x), y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x), y1 = std::max(y1, v.position.y);
    }
    const SDL_Rect raw{int(std::floor(x0)), int(std::floor(y0)), int(std::ceil(x1)) - int(std::floor(x0)) + 1,
                       int(std::ceil(y1)) - int(std::floor(y0)) + 1};
    const SDL_Rect screen{0, 0, width_, height_};
    SDL_Rect out{0, 0, 0, 0};
    SDL_IntersectRect(&raw, &screen, &out);
    return out;
}

SDL_Rect SdlDrawer::QuadRect(const std::array<Vector2, 4>& corners) const {
    Mesh box;
    for (Vector2 c : corners) box.Add(c, {});
    return PatchRect(box);
}

SdlDrawer::Texture SdlDrawer::MakeTexture(const std::vector<uint32_t>& pixels, int w, int h) {
    Texture t(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h));
    if (!t) {
        Log::Error(std::string("Cannot make a shape texture: ") + SDL_GetError());
        return t;
    }
    SDL_UpdateTexture(t.get(), nullptr, pixels.data(), w * 4);
    const bool opaque = std::all_of(pixels.begin(), pixels.end(), [](uint32_t p) { return (p >> 24) == 255; });
    // Opaque patches (backgrounds, cards) are copied, not blended: much cheaper in software.
    SDL_SetTextureBlendMode(t.get(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return t;
}

// A shape or line, rasterised once and copied while it stays the same. A translucent item is
// rasterised opaque and faded as a whole, so its overlapping pieces (joins of a line, parts
// of an icon) do not show darker. Colours are baked into the image: SDL's software blitter
// is several times slower with colour or alpha modulation.
void SdlDrawer::PrepareShape(const DrawItem& item, Prepared& out) {
    DrawItem canon = item;
    float fade = 1;
    const bool line = item.kind == DrawItem::Kind::Line;
    const float secondAlpha = line ? item.endColor.a : item.sprite.shape == ShapeKind::Gradient ? item.sprite.secondColor.a : item.color.a;
    if (secondAlpha == item.color.a && item.color.a < 1) {
        fade = item.color.a;
        canon.color.a = canon.endColor.a = canon.sprite.secondColor.a = 1;
    }
    if (fade <= 0) return;
    BuildMesh(canon, mesh_);
    const SDL_Rect rect = PatchRect(mesh_);
    if (rect.w <= 0 || rect.h <= 0) return;

    const uint64_t key = MeshKey(mesh_, rect, fade);
    auto it = shapes_.find(key);
    if (it == shapes_.end()) {
        RasterPatch patch(rect.x, rect.y, rect.w, rect.h);
        patch.Fill(mesh_);
        CachedShape entry{MakeTexture(patch.ToArgb(fade), rect.w, rect.h), frame_};
        if (!entry.texture) return;
        it = shapes_.emplace(key, std::move(entry)).first;
    }
    it->second.lastUsed = frame_;
    out.rect = rect;
    out.shape = key;
    Piece piece;
    piece.texture = it->second.texture.get();
    piece.dst = rect;
    out.pieces.push_back(piece);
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
    RasterPatch patch(maskRect_.x, maskRect_.y, maskRect_.w, maskRect_.h);
    patch.Fill(mesh_);
    maskCoverage_.resize(std::size_t(maskRect_.w) * std::size_t(maskRect_.h));
    for (int y = 0; y < maskRect_.h; ++y)
        for (int x = 0; x < maskRect_.w; ++x) maskCoverage_[std::size_t(y) * std::size_t(maskRect_.w) + std::size_t(x)] = patch.At(x, y)[3];
}

// An item that shows only inside the masks: rasterised over the masks' rectangle and
// multiplied by their coverage. (Shapes and lines; the game masks nothing else.) Its
// signature includes the masks, so a moving mask redraws it.
void SdlDrawer::PrepareMasked(const DrawItem& item, Prepared& out) {
    if (!maskReady_) UpdateMask();
    out.signature ^= maskKey_;
    if (item.kind != DrawItem::Kind::Sprite && item.kind != DrawItem::Kind::Line) return;
    if (item.kind == DrawItem::Kind::Sprite && item.sprite.shape == ShapeKind::Texture) return;
    BuildMesh(item, mesh_);
    SDL_Rect rect = PatchRect(mesh_);
    if (maskCoverage_.empty() || !SDL_IntersectRect(&rect, &maskRect_, &rect)) return;
    RasterPatch patch(rect.x, rect.y, rect.w, rect.h);
    patch.Fill(mesh_);
    std::vector<uint32_t> pixels = patch.ToArgb();
    for (int y = 0; y < rect.h; ++y)
        for (int x = 0; x < rect.w; ++x) {
            uint32_t& p = pixels[std::size_t(y) * std::size_t(rect.w) + std::size_t(x)];
            const float cover = maskCoverage_[std::size_t(y + rect.y - maskRect_.y) * std::size_t(maskRect_.w) +
                                              std::size_t(x + rect.x - maskRect_.x)];
            p = (uint32_t(float(p >> 24) * cover + 0.5f) << 24) | (p & 0xFFFFFFu);
        }
    out.owned = MakeTexture(pixels, rect.w, rect.h);
    if (!out.owned) return;
    out.rect = rect;
    Piece piece;
    piece.texture = out.owned.get();
    piece.dst = rect;
    out.pieces.push_back(piece);
}

// An image over the sprite's rectangle; a horizontal fill shows only its left part.
void SdlDrawer::PrepareImage(SDL_Texture* texture, const DrawItem& item, Prepared& out) {
    const float fill = Mathf::Clamp01(item.fillAmount);
    if (fill <= 0 || item.color.a <= 0) return;
    DrawItem shown = item;
    shown.size.x = item.size.x * fill;
    shown.transform = item.transform.Then(Affine{1, 0, 0, 1, -0.5f * item.size.x * (1 - fill), 0, 1, 0});
    Piece piece;
    piece.texture = texture;
    piece.quad = true;
    piece.corners = SpriteCorners(shown, *camera_);
    piece.uRight = fill;
    piece.tint = ToSdl(item.color);
    out.rect = QuadRect(piece.corners);
    out.pieces.push_back(piece);
}

void SdlDrawer::PrepareText(const DrawItem& item, Prepared& out) {
    const Affine& t = item.transform;
    const float ppu = camera_->pixelsPerUnit();
    const float sx = std::hypot(t.a, t.c) * ppu, sy = std::hypot(t.b, t.d) * ppu;  // pixels per local unit
    const int px = int(std::lround(item.fontSize * ppu));  // the font size is in world units
    if (px < 2 || item.text.empty() || sx <= 0 || item.color.a <= 0) return;

    auto measure = [&](const std::string& s) { return text_.Width(s, px, item.bold); };
    const int boxW = int(item.size.x * sx);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = item.text.find('\n', start);
        WrapParagraph(item.text.substr(start, end == std::string::npos ? std::string::npos : end - start), boxW, measure, lines);
        if (end == std::string::npos) break;
        start = end + 1;
    }

    const int skip = text_.LineSkip(px, item.bold);
    const float blockTop = -0.5f * float(skip) * float(lines.size());
    const bool upright = std::abs(t.b) < 1e-5f && std::abs(t.c) < 1e-5f && t.a > 0 && t.d > 0;
    const SDL_Color col = ToSdl(item.color);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const SdlText::Line line = text_.Render(lines[i], px, item.bold);
        if (!line.texture) continue;
        float left = -0.5f * float(line.width);  // pixels from the box centre
        if (item.align == TextAlign::Left) left = -0.5f * float(boxW);
        if (item.align == TextAlign::Right) left = 0.5f * float(boxW) - float(line.width);
        const float top = blockTop + float(skip) * float(i);
        auto corner = [&](float x, float y) { return camera_->WorldToScreenPoint(item.transform.Apply({x / sx, -y / sy, 0})); };
        Piece piece;
        piece.texture = line.texture;
        piece.tint = col;
        const float w = float(line.width), h = float(line.height);
        piece.corners = {corner(left, top), corner(left + w, top), corner(left + w, top + h), corner(left, top + h)};
        if (upright) {
            // Whole pixels and the texture's own size keep glyphs crisp.
            const Vector2 p = piece.corners[0];
            piece.dst = {int(std::lround(p.x)), int(std::lround(p.y)), line.width, line.height};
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
}
