#include "platform/sdl/SdlDrawer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/render/Raster.h"
#include "platform/render/ShapeMesh.h"

namespace {

constexpr uint64_t kKeepFrames = 120;  // a shape not drawn for two seconds leaves the cache

Uint8 Channel(float v) { return Uint8(std::lround(Mathf::Clamp01(v) * 255)); }
SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// FNV-1a over the mesh as it lies in its patch: equal meshes at the same sub-pixel place
// give equal images.
uint64_t MeshKey(const Mesh& mesh, const SDL_Rect& rect, float fade) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint32_t word) { h = (h ^ word) * 1099511628211ull; };
    auto bits = [](float f) {
        uint32_t u;
        std::memcpy(&u, &f, sizeof u);
        return u;
    };
    mix(bits(fade));
    mix(uint32_t(rect.w));
    mix(uint32_t(rect.h));
    for (const MeshVertex& v : mesh.vertices) {
        mix(bits(v.position.x - float(rect.x)));
        mix(bits(v.position.y - float(rect.y)));
        mix(bits(v.color.r)), mix(bits(v.color.g)), mix(bits(v.color.b)), mix(bits(v.color.a));
    }
    for (int i : mesh.indices) mix(uint32_t(i));
    return h;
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

void SdlDrawer::Draw(const DrawList& list, const Camera& camera) {
    camera_ = &camera;
    list_ = &list;
    ++frame_;
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    maskReady_ = false;
    SDL_SetRenderTarget(renderer_, nullptr);
    const SDL_Color clear = ToSdl(list.clearColor);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);
    for (const DrawItem& item : list.items) {
        if (item.kind == DrawItem::Kind::Mask) continue;
        if (item.mask == MaskInteraction::VisibleInsideMask)
            DrawMasked(item);
        else
            DrawItemNow(item);
    }
    text_.EndFrame();
    std::erase_if(shapes_, [this](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepFrames; });
    list_ = nullptr;
}

void SdlDrawer::DrawItemNow(const DrawItem& item) {
    switch (item.kind) {
    case DrawItem::Kind::Sprite:
        if (item.sprite.shape == ShapeKind::Texture) {
            if (SDL_Texture* t = images_.Get(item.sprite.texture)) DrawImage(t, item);
        } else {
            DrawShape(item);
        }
        break;
    case DrawItem::Kind::Line: DrawShape(item); break;
    case DrawItem::Kind::Text: DrawText(item); break;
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
void SdlDrawer::DrawShape(const DrawItem& item) {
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
    SDL_RenderCopy(renderer_, it->second.texture.get(), nullptr, &rect);
}

void SdlDrawer::PrepareMask() {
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

// An item that shows only inside the masks: rasterised over the masks' rectangle,
// multiplied by their coverage, and blended onto the frame. (Shapes and lines; images and
// text are not masked by anything the game draws.)
void SdlDrawer::DrawMasked(const DrawItem& item) {
    if (item.kind != DrawItem::Kind::Sprite && item.kind != DrawItem::Kind::Line) return;
    if (item.kind == DrawItem::Kind::Sprite && item.sprite.shape == ShapeKind::Texture) return;
    if (!maskReady_) PrepareMask();
    BuildMesh(item, mesh_);
    SDL_Rect rect = PatchRect(mesh_);
    if (!SDL_IntersectRect(&rect, &maskRect_, &rect)) return;
    RasterPatch patch(rect.x, rect.y, rect.w, rect.h);
    patch.Fill(mesh_);
    std::vector<uint32_t> pixels = patch.ToArgb();
    for (int y = 0; y < rect.h; ++y)
        for (int x = 0; x < rect.w; ++x) {
            uint32_t& p = pixels[std::size_t(y) * std::size_t(rect.w) + std::size_t(x)];
            const float cover = maskCoverage_[std::size_t(y + rect.y - maskRect_.y) * std::size_t(maskRect_.w) +
                                              std::size_t(x + rect.x - maskRect_.x)];
            p = (uint32_t(std::lround(float(p >> 24) * cover)) << 24) | (p & 0xFFFFFFu);
        }
    Texture t = MakeTexture(pixels, rect.w, rect.h);
    if (t) SDL_RenderCopy(renderer_, t.get(), nullptr, &rect);
}

// An image over the sprite's rectangle; a horizontal fill shows only its left part.
void SdlDrawer::DrawImage(SDL_Texture* texture, const DrawItem& item) {
    const float fill = Mathf::Clamp01(item.fillAmount);
    if (fill <= 0) return;
    DrawItem shown = item;
    shown.size.x = item.size.x * fill;
    shown.transform = item.transform.Then(Affine{1, 0, 0, 1, -0.5f * item.size.x * (1 - fill), 0, 1, 0});
    DrawTexturedQuad(texture, SpriteCorners(shown, *camera_), item.color, fill);
}

void SdlDrawer::DrawTexturedQuad(SDL_Texture* texture, const std::array<Vector2, 4>& c, Color tint, float uRight) {
    const SDL_Color col = ToSdl(tint);
    const SDL_Vertex v[4] = {{{c[0].x, c[0].y}, col, {0, 0}},
                             {{c[1].x, c[1].y}, col, {uRight, 0}},
                             {{c[2].x, c[2].y}, col, {uRight, 1}},
                             {{c[3].x, c[3].y}, col, {0, 1}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, v, 4, indices, 6);
}

void SdlDrawer::DrawText(const DrawItem& item) {
    const Affine& t = item.transform;
    const float ppu = camera_->pixelsPerUnit();
    const float sx = std::hypot(t.a, t.c) * ppu, sy = std::hypot(t.b, t.d) * ppu;  // pixels per local unit
    const int px = int(std::lround(item.fontSize * sy));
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
        SDL_SetTextureColorMod(line.texture, col.r, col.g, col.b);
        SDL_SetTextureAlphaMod(line.texture, col.a);
        if (upright) {
            // Whole pixels and the texture's own size keep glyphs crisp.
            const Vector2 p = corner(left, top);
            const SDL_Rect dst{int(std::lround(p.x)), int(std::lround(p.y)), line.width, line.height};
            SDL_RenderCopy(renderer_, line.texture, nullptr, &dst);
        } else {
            const float w = float(line.width), h = float(line.height);
            DrawTexturedQuad(line.texture, {corner(left, top), corner(left + w, top), corner(left + w, top + h), corner(left, top + h)},
                             {1, 1, 1, 1});
        }
    }
}
