// Draws a sorted draw list with an SDL renderer. Shapes and lines become meshes that are
// rasterised on the CPU with exact anti-aliasing and kept as textures while they stay the
// same (a still screen re-rasterises nothing); images and text are SDL textures; items
// inside masks are multiplied by the frame's mask coverage.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Mesh.h"
#include "platform/sdl/SdlImages.h"
#include "platform/sdl/SdlText.h"

class SdlDrawer {
public:
    SdlDrawer(SDL_Renderer* renderer, const std::string& assetsDir);
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    // Clears the renderer's output and draws the list on it; `camera` maps to its pixels.
    void Draw(const DrawList& list, const Camera& camera);
    // Shape textures in the cache (for tests of the cache).
    std::size_t cachedShapes() const { return shapes_.size(); }

private:
    struct TextureCloser {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    using Texture = std::unique_ptr<SDL_Texture, TextureCloser>;
    struct CachedShape {
        Texture texture;
        uint64_t lastUsed = 0;
    };

    void DrawItemNow(const DrawItem& item);
    void DrawShape(const DrawItem& item);
    void DrawMasked(const DrawItem& item);
    void PrepareMask();
    void DrawImage(SDL_Texture* texture, const DrawItem& item);
    void DrawTexturedQuad(SDL_Texture* texture, const std::array<Vector2, 4>& corners, Color tint, float uRight = 1);
    void DrawText(const DrawItem& item);
    void BuildMesh(const DrawItem& item, Mesh& out) const;
    SDL_Rect PatchRect(const Mesh& mesh) const;
    Texture MakeTexture(const std::vector<uint32_t>& pixels, int w, int h);

    SDL_Renderer* renderer_;
    SdlText text_;
    SdlImages images_;
    const Camera* camera_ = nullptr;
    const DrawList* list_ = nullptr;
    int width_ = 0, height_ = 0;
    uint64_t frame_ = 0;
    Mesh mesh_;
    std::unordered_map<uint64_t, CachedShape> shapes_;

    // This frame's union of mask shapes: its pixel rectangle and coverage (0..1) inside it.
    bool maskReady_ = false;
    SDL_Rect maskRect_{0, 0, 0, 0};
    std::vector<float> maskCoverage_;
    uint64_t maskKey_ = 0;
};
