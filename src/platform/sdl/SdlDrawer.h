// Draws a sorted draw list with an SDL renderer: anti-aliased meshes of shapes and lines
// (batched into few SDL_RenderGeometry calls), images, text, translucent shapes faded as a
// whole, and items shown only inside the frame's masks.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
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

private:
    struct TextureCloser {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    using Texture = std::unique_ptr<SDL_Texture, TextureCloser>;

    void DrawPlain(const DrawItem& item);
    void DrawFadedAsWhole(const DrawItem& item);
    void DrawMasked(const DrawItem& item);
    void PrepareMask(const DrawList& list);
    void DrawTexturedQuad(SDL_Texture* texture, const std::array<Vector2, 4>& corners, Color tint);
    void DrawText(const DrawItem& item);
    void Flush();
    SDL_Rect ScreenBounds(const Mesh& mesh) const;
    SDL_Texture* Layer();
    void ClearRect(const SDL_Rect& rect, SDL_Color color);
    std::vector<uint32_t> ReadRect(const SDL_Rect& rect);

    SDL_Renderer* renderer_;
    SdlText text_;
    SdlImages images_;
    const Camera* camera_ = nullptr;
    int width_ = 0, height_ = 0;
    Mesh batch_;
    Mesh scratch_;
    std::vector<SDL_Vertex> vertices_;

    Texture layer_;        // output-sized target for fading and masking
    int layerW_ = 0, layerH_ = 0;
    Texture composite_;    // streaming texture for the masked result
    int compositeW_ = 0, compositeH_ = 0;

    // This frame's union of mask shapes: its pixel bounds and coverage (0..255) inside them.
    bool maskReady_ = false;
    SDL_Rect maskRect_{0, 0, 0, 0};
    std::vector<uint8_t> maskCoverage_;
    const DrawList* list_ = nullptr;
};
