#include "platform/sdl/SdlDrawer.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/render/ShapeMesh.h"

namespace {

Uint8 Channel(float v) { return Uint8(std::lround(Mathf::Clamp01(v) * 255)); }
SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

bool Intersect(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out) { return SDL_IntersectRect(&a, &b, &out) == SDL_TRUE; }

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

// Translucent shapes of overlapping pieces; a line only when its opacity is even.
bool FadesAsWhole(const DrawItem& item) {
    if (!HasOverlappingPieces(item) || item.color.a >= 1) return false;
    return item.kind != DrawItem::Kind::Line || item.endColor.a == item.color.a;
}

}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, const std::string& assetsDir)
    : renderer_(renderer), text_(renderer, assetsDir + "/fonts"), images_(renderer, assetsDir) {}

void SdlDrawer::Draw(const DrawList& list, const Camera& camera) {
    camera_ = &camera;
    list_ = &list;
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
        else if (FadesAsWhole(item))
            DrawFadedAsWhole(item);
        else
            DrawPlain(item);
    }
    Flush();
    text_.EndFrame();
    list_ = nullptr;
}

void SdlDrawer::DrawPlain(const DrawItem& item) {
    switch (item.kind) {
    case DrawItem::Kind::Sprite:
        if (item.sprite.shape == ShapeKind::Texture) {
            if (SDL_Texture* t = images_.Get(item.sprite.texture)) DrawTexturedQuad(t, SpriteCorners(item, *camera_), item.color);
        } else {
            BuildSpriteMesh(item, *camera_, batch_);
        }
        break;
    case DrawItem::Kind::Line: BuildLineMesh(item, *camera_, batch_); break;
    case DrawItem::Kind::Text: DrawText(item); break;
    case DrawItem::Kind::Mask: break;
    }
}

void SdlDrawer::Flush() {
    if (batch_.empty()) return;
    vertices_.clear();
    vertices_.reserve(batch_.vertices.size());
    for (const MeshVertex& v : batch_.vertices)
        vertices_.push_back({{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), int(vertices_.size()), batch_.indices.data(),
                       int(batch_.indices.size()));
    batch_.Clear();
}

void SdlDrawer::DrawTexturedQuad(SDL_Texture* texture, const std::array<Vector2, 4>& c, Color tint) {
    Flush();
    const SDL_Color col = ToSdl(tint);
    const SDL_Vertex v[4] = {{{c[0].x, c[0].y}, col, {0, 0}},
                             {{c[1].x, c[1].y}, col, {1, 0}},
                             {{c[2].x, c[2].y}, col, {1, 1}},
                             {{c[3].x, c[3].y}, col, {0, 1}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, v, 4, indices, 6);
}

void SdlDrawer::DrawText(const DrawItem& item) {
    const Affine& t = item.transform;
    const float ppu = camera_->pixelsPerUnit();
    const float sx = std::hypot(t.a, t.c) * ppu, sy = std::hypot(t.b, t.d) * ppu;  // pixels per local unit
    const int px = int(std::lround(item.fontSize * ppu));  // the font size is in world units
    if (px < 2 || item.text.empty() || sx <= 0) return;
    Flush();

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
    const float blockTop = -0.5f * skip * float(lines.size());
    const bool upright = std::abs(t.b) < 1e-5f && std::abs(t.c) < 1e-5f && t.a > 0 && t.d > 0;
    const SDL_Color col = ToSdl(item.color);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const SdlText::Line line = text_.Render(lines[i], px, item.bold);
        if (!line.texture) continue;
        float left = -0.5f * line.width;  // pixels from the box centre
        if (item.align == TextAlign::Left) left = -0.5f * boxW;
        if (item.align == TextAlign::Right) left = 0.5f * boxW - line.width;
        const float top = blockTop + skip * float(i);
        auto corner = [&](float x, float y) {
            return camera_->WorldToScreenPoint(item.transform.Apply({x / sx, -y / sy, 0}));
        };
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

SDL_Rect SdlDrawer::ScreenBounds(const Mesh& mesh) const {
    if (mesh.vertices.empty()) return {0, 0, 0, 0};
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const MeshVertex& v : mesh.vertices) {
        x0 = std::min(x0, v.position.x), y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x), y1 = std::max(y1, v.position.y);
    }
    const SDL_Rect raw{int(std::floor(x0)) - 1, int(std::floor(y0)) - 1, int(std::ceil(x1 - x0)) + 3, int(std::ceil(y1 - y0)) + 3};
    const SDL_Rect screen{0, 0, width_, height_};
    SDL_Rect out{0, 0, 0, 0};
    Intersect(raw, screen, out);
    return out;
}

SDL_Texture* SdlDrawer::Layer() {
    if (!layer_ || layerW_ != width_ || layerH_ != height_) {
        layer_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_));
        layerW_ = width_, layerH_ = height_;
        if (!layer_) Log::Error(std::string("Cannot make a drawing layer: ") + SDL_GetError());
        else SDL_SetTextureBlendMode(layer_.get(), SDL_BLENDMODE_BLEND);
    }
    return layer_.get();
}

void SdlDrawer::ClearRect(const SDL_Rect& rect, SDL_Color c) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer_, &rect);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

std::vector<uint32_t> SdlDrawer::ReadRect(const SDL_Rect& rect) {
    std::vector<uint32_t> pixels(std::size_t(rect.w) * std::size_t(rect.h));
    SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_ARGB8888, pixels.data(), rect.w * 4);
    return pixels;
}

// A translucent shape made of overlapping pieces: drawn opaque into the layer, then the
// layer's patch is blended once at the shape's opacity, so overlaps do not show darker.
void SdlDrawer::DrawFadedAsWhole(const DrawItem& item) {
    DrawItem opaque = item;
    opaque.color.a = 1;
    opaque.endColor.a = 1;
    scratch_.Clear();
    if (item.kind == DrawItem::Kind::Line)
        BuildLineMesh(opaque, *camera_, scratch_);
    else
        BuildSpriteMesh(opaque, *camera_, scratch_);
    const SDL_Rect rect = ScreenBounds(scratch_);
    SDL_Texture* layer = rect.w > 0 && rect.h > 0 ? Layer() : nullptr;
    if (!layer) return;
    Flush();
    SDL_SetRenderTarget(renderer_, layer);
    // The clear colour is the shape's own, so its soft edges keep their colour.
    SDL_Color base = ToSdl(Color::Lerp(opaque.color, item.kind == DrawItem::Kind::Line ? opaque.endColor : opaque.color, 0.5f));
    base.a = 0;
    ClearRect(rect, base);
    std::swap(batch_, scratch_);
    Flush();
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetTextureAlphaMod(layer, Channel(item.color.a));
    SDL_RenderCopy(renderer_, layer, &rect, &rect);
    SDL_SetTextureAlphaMod(layer, 255);
}

void SdlDrawer::PrepareMask(const DrawList& list) {
    maskReady_ = true;
    maskRect_ = {0, 0, 0, 0};
    scratch_.Clear();
    for (const DrawItem& item : list.items)
        if (item.kind == DrawItem::Kind::Mask) BuildSpriteMesh(item, *camera_, scratch_);
    const SDL_Rect rect = ScreenBounds(scratch_);
    SDL_Texture* layer = rect.w > 0 && rect.h > 0 ? Layer() : nullptr;
    if (!layer) return;
    Flush();
    SDL_SetRenderTarget(renderer_, layer);
    ClearRect(rect, {255, 255, 255, 0});
    std::swap(batch_, scratch_);
    Flush();
    const std::vector<uint32_t> pixels = ReadRect(rect);
    SDL_SetRenderTarget(renderer_, nullptr);
    maskCoverage_.resize(pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) maskCoverage_[i] = Uint8(pixels[i] >> 24);
    maskRect_ = rect;
}

// An item that shows only inside the masks: drawn alone into the layer over the masks'
// bounds, multiplied by their coverage on the CPU, and blended onto the frame.
void SdlDrawer::DrawMasked(const DrawItem& item) {
    if (!maskReady_) PrepareMask(*list_);
    const SDL_Rect rect = maskRect_;
    if (rect.w <= 0 || rect.h <= 0) return;
    Flush();
    SDL_SetRenderTarget(renderer_, Layer());
    ClearRect(rect, {0, 0, 0, 0});
    DrawPlain(item);
    Flush();
    std::vector<uint32_t> pixels = ReadRect(rect);
    SDL_SetRenderTarget(renderer_, nullptr);

    // The layer holds colour premultiplied by coverage (it was cleared to transparent black).
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const uint32_t p = pixels[i];
        const uint32_t a = p >> 24;
        if (a == 0) {
            pixels[i] = 0;
            continue;
        }
        auto unpremultiply = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
        const uint32_t r = unpremultiply((p >> 16) & 255), g = unpremultiply((p >> 8) & 255), b = unpremultiply(p & 255);
        const uint32_t masked = (a * maskCoverage_[i] + 127) / 255;
        pixels[i] = (masked << 24) | (r << 16) | (g << 8) | b;
    }
    if (!composite_ || compositeW_ < rect.w || compositeH_ < rect.h) {
        compositeW_ = std::max(compositeW_, rect.w), compositeH_ = std::max(compositeH_, rect.h);
        composite_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, compositeW_, compositeH_));
        if (!composite_) return;
        SDL_SetTextureBlendMode(composite_.get(), SDL_BLENDMODE_BLEND);
    }
    const SDL_Rect src{0, 0, rect.w, rect.h};
    SDL_UpdateTexture(composite_.get(), &src, pixels.data(), rect.w * 4);
    SDL_RenderCopy(renderer_, composite_.get(), &src, &rect);
}
