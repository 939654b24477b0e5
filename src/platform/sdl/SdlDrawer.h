// Draws a sorted draw list with an SDL renderer. Shapes and lines become meshes that are
// rasterised on the CPU with exact anti-aliasing and kept as textures while they stay the
// same; images and text are SDL textures; items inside masks are multiplied by the frame's
// mask coverage. The picture is kept between calls and only the pixels of items that changed
// are drawn again, so a small animation costs little. The shape cache holds to a byte budget;
// a shape that moves, fades or scales is copied from what was rasterised, and drawn exactly
// again once it rests. On SDL's software renderer the translucent fills and the blended
// copies of shape images are blended straight into the window's pixels by loops of our own,
// to the same bits as SDL's and several times faster.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/FrameDamage.h"
#include "platform/render/Mesh.h"
#include "platform/render/SoftLight.h"
#include "platform/sdl/FrameReport.h"
#include "platform/sdl/ShapeCache.h"
#include "platform/sdl/SdlImages.h"
#include "platform/sdl/SdlText.h"
#include "platform/sdl/SdlTexture.h"
#include "platform/sdl/TexturePiece.h"

class SdlDrawer {
public:
    // With keepFrame the picture is kept in a texture of its own and copied to the window at
    // each frame, as a GPU needs (its window's pixels are gone after a present); without, it is
    // drawn in the window itself, which a software renderer keeps from frame to frame.
    SdlDrawer(SDL_Renderer* renderer, const std::string& assetsDir, bool keepFrame);
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    // Brings the picture (in the window, or the kept frame copied to it) up to date with the
    // list, all of it when `full`; `camera` maps world units to the output's pixels.
    void Draw(const DrawList& list, const Camera& camera, bool full);
    // The pixels drawn anew by the last Draw.
    SDL_Rect lastDamage() const { return lastDamage_; }

    // The shape cache after the last Draw: it keeps within its budget but for the shapes that
    // frame drew.
    CacheUse shapeCache() const { return {shapes_.entries(), shapes_.bytes(), shapes_.budget()}; }
    // The rendered text lines after the last Draw, and how many were rendered since the start.
    SdlText::CacheUse textCache() const { return text_.cacheUse(); }
    // True once after a face the texts were waiting for has come: the next Draw should be full.
    bool FacesArrived();

    // Where the last Draw set its upright texts.
    using TextPlacement = ::TextPlacement;
    const std::vector<TextPlacement>& lastTexts() const { return lastTexts_; }

private:
    // An item made ready to draw: where it lands, and what it looked like (to find changes).
    struct Prepared {
        uint64_t id = 0, signature = 0;
        SDL_Rect rect{0, 0, 0, 0};
        std::vector<TexturePiece> pieces;
        SdlTexture owned;    // a masked item's picture, made for this frame
        uint64_t shape = 0;  // the cached shape it copies (0: none)
        float fade = 1;      // a shape's opacity, faded as a whole
        bool approximate = false;  // copied at a rounded place or scale: drawn exactly once still
        bool clipped = false;
        SDL_Rect clip{0, 0, 0, 0};  // pixels it may draw in, when clipped
        bool bleed = false;         // drawn beyond the picture, to the screen's edges
    };
    // A moving masked item's whole image, before masking, placed from its anchor: its pixels,
    // or a soft light reduced.
    struct MaskedLook {
        std::vector<uint32_t> pixels;
        SoftLight light;
        int w = 0, h = 0;
        Vector2 offset;
        uint64_t lastUsed = 0;
    };
    // Pixels an item paints opaque over all below it.
    struct Cover {
        std::size_t item;
        SDL_Rect rect;
    };

    void Redraw(const SDL_Rect& damage, std::size_t still);
    // How many items lie under the first one drawn over others that covers the whole picture.
    std::size_t Backdrop() const;
    void Clear(const SDL_Rect& rect);
    static FrameDamage::Footprint FootprintOf(const Prepared& p);
    void KeepForNextFrame();
    void GatherCovers(std::size_t from, std::size_t to, const SDL_Rect& picture);
    void DrawItems(std::size_t from, std::size_t to, const SDL_Rect& area);
    uint64_t PrefixKey(std::size_t count) const;
    bool BuildBase(std::size_t count, const SDL_Rect& damage, bool& inPlace);
    bool Reuse(const DrawItem& item, Prepared& out);
    void Prepare(const DrawItem& item, Prepared& out);
    static float WholeFade(const DrawItem& item, DrawItem& canon);
    ShapeCache::Entry* ShapeOf(const DrawItem& canon, const SDL_Rect& patch, float baked, uint64_t& key);
    bool StaysCopied(const DrawItem& canon, float fade, Prepared& out);
    void PrepareShape(const DrawItem& item, Prepared& out);
    bool ReuseLook(const DrawItem& canon, float fade, float baked, Prepared& out);
    bool SpotlightBusy(const DrawItem& canon, const SDL_Rect& patch, SDL_Rect& busy) const;
    std::size_t SettleBudget() const;
    static bool OneFill(const DrawItem& item);
    void PrepareMasked(const DrawItem& item, Prepared& out);
    const MaskedLook* MovingMaskedLook(const DrawItem& item);
    static void PlaceMaskedLook(const MaskedLook& look, const SDL_Rect& placed, const SDL_Rect& rect, std::vector<uint32_t>& out);
    bool ScreenBand(SdlTexture& band);
    SDL_Surface* WindowPixels() const;
    bool DirectArea(const SDL_Rect& rect, const SDL_Rect& clip, SDL_Rect& out);
    uint32_t* DirectRow(int x, int y) const;
    bool DirectFill(const SDL_Rect& rect, SDL_Color colour, Uint8 alpha, const SDL_Rect& clip);
    void DirectRows(const SDL_Rect& rect, SDL_Color colour, Uint8 alpha, const SDL_Rect& clip);
    bool DirectCopy(SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect& dst, Uint8 alpha, const SDL_Rect& clip);
    void DrawSoftLight(const TexturePiece& piece);
    void PrepareImage(SDL_Texture* texture, const DrawItem& item, Prepared& out);
    void PrepareText(const DrawItem& item, Prepared& out);
    void UpdateMask();
    // The piece, inside `clip`, but for the filled rows that a later item's cover hides.
    void DrawPiece(const TexturePiece& piece, const SDL_Rect& clip, std::span<const Cover> later);
    void DrawFill(const TexturePiece& piece, const SDL_Rect& clip);
    void DrawRuns(const TexturePiece& piece, const SDL_Rect& clip, std::span<const Cover> later);
    void DrawTexture(const TexturePiece& piece, const SDL_Rect& clip);
    static SDL_Rect OpaqueRect(const TexturePiece& piece);
    static int RowEdge(const TexturePiece& piece, int row);  // a filled row's edge in pixels
    static bool Hidden(const SDL_Rect& shown, std::span<const Cover> later);
    static void Subtract(const SDL_Rect& cover, std::vector<SDL_Rect>& parts);
    void BuildMesh(const DrawItem& item, Mesh& out) const;
    SDL_Rect PatchRect(const Mesh& mesh) const;
    SDL_Rect OnScreen(const SDL_Rect& rect) const;
    SDL_Rect QuadRect(const std::array<Vector2, 4>& corners) const;
    // The texture the picture is kept in (null: the window); false when it cannot be made.
    bool Frame(SDL_Texture*& target);
    Uint32 PictureFormat() const;

    SDL_Renderer* renderer_;
    SdlText text_;
    std::vector<TextPlacement> texts_, lastTexts_;  // this frame's, the last frame's
    SdlImages images_;
    const Camera* camera_ = nullptr;
    const DrawList* list_ = nullptr;
    int width_ = 0, height_ = 0;
    uint64_t frame_ = 0;
    Mesh mesh_;
    ShapeCache shapes_;
    std::unordered_map<uint64_t, MaskedLook> maskedLooks_;  // by LookKey, while in use
    std::unordered_map<uint64_t, uint64_t> masked_, lastMasked_;  // this and the last frame's masked items' signatures
    std::vector<Prepared> prepared_;
    std::size_t settled_ = 0;  // shapes come to rest drawn exactly this frame
    std::vector<Cover> covers_;  // of the items being drawn, in their order
    std::vector<SDL_Rect> parts_;  // of filled rows that no cover hides
    std::unordered_map<uint64_t, Prepared> lastShapes_;  // last frame's shapes by item id

    SdlTexture scratch_;  // a band of a soft light's pixels on their way to the picture
    // The window's pixels while the changed items are drawn straight into them (null: SDL
    // draws all).
    SDL_Surface* direct_ = nullptr;
    std::vector<uint32_t> oneColour_;  // a row of one colour for DirectRows to blend from
    SdlTexture frameTexture_;
    bool keepFrame_;
    bool software_ = false;  // SDL's own renderer, drawing in memory
    int frameW_ = 0, frameH_ = 0;
    FrameDamage damage_;
    // The first baseItems_ items of the list composed over the clear colour, while they stay.
    SdlTexture base_;
    int baseW_ = 0, baseH_ = 0;
    std::size_t baseItems_ = 0;
    uint64_t baseKey_ = 0;
    uint64_t baseUsed_ = 0;  // the frame that last copied from it
    Color lastClear_;
    SDL_Rect lastDamage_{0, 0, 0, 0};

    // This frame's union of mask shapes: its pixel rectangle and coverage (0..255) inside it.
    bool maskReady_ = false;
    SDL_Rect maskRect_{0, 0, 0, 0};
    std::vector<uint8_t> maskCoverage_;
    uint64_t maskKey_ = 0;
};
