// Draws a sorted draw list with an SDL renderer. Shapes and lines become meshes that are
// rasterised on the CPU with exact anti-aliasing and kept as textures while they stay the
// same; images and text are SDL textures; items inside masks are multiplied by the frame's
// mask coverage. The picture is kept between calls and only the pixels of items that changed
// are drawn again, so a small animation costs little. The shape cache holds to a byte budget;
// a shape that moves, fades or scales is copied from what was rasterised, and drawn exactly
// again once it rests.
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
#include "platform/render/SoftLight.h"
#include "platform/sdl/SdlImages.h"
#include "platform/sdl/SdlText.h"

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
    SDL_Rect lastDamage() const { return damage_; }

    struct CacheUse {
        std::size_t entries = 0, bytes = 0, budget = 0;
    };
    // The shape cache after the last Draw: it keeps within its budget but for the shapes that
    // frame drew.
    CacheUse shapeCache() const { return {shapes_.size(), shapeBytes_, ShapeBudget()}; }
    // The rendered text lines after the last Draw, and how many were rendered since the start.
    SdlText::CacheUse textCache() const { return text_.cacheUse(); }

private:
    struct TextureCloser {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    using Texture = std::unique_ptr<SDL_Texture, TextureCloser>;
    // Rows of one colour, from `y` (pixels below the shape's top) for `h` rows.
    struct Run {
        int y = 0, h = 0;
        SDL_Color colour{0, 0, 0, 0};
    };
    // Columns of an image whose longest run of equal rows (the straight sides of a card) is
    // kept only a few rows high and copied over the run: a few rows' bytes for a whole side.
    struct Strip {
        Texture texture;
        int w = 0, h = 0;                // as drawn
        int repeatAt = 0, repeated = 0;  // the run: its first row and its length (0: none)
        bool opaque = false;
    };
    // A square of a large image: its own picture, or one colour all over (filled when opaque,
    // copied from a shared square of that colour when translucent, left out when clear).
    struct Tile {
        SDL_Rect at{0, 0, 0, 0};  // in the shape
        SDL_Texture* texture = nullptr;
        SDL_Color fill{0, 0, 0, 0};
        bool opaque = false;
    };
    struct CachedShape {
        Texture texture;
        uint64_t lastUsed = 0;
        int w = 0, h = 0;
        bool opaque = false;
        std::size_t bytes = 0;
        // Instead of one image (no `texture`): a large one in tiles, those of one colour not
        // kept as pixels; or a large soft light, reduced.
        std::vector<Tile> tiles;
        std::vector<Texture> tileImages;
        SoftLight light;
        // Instead of one image: a shape whose rows are each of one colour but for the columns
        // at its sides (a background, a card, a shadow): the rows filled, or tiled with `tile`,
        // between strips of those columns. Kilobytes for a whole screen.
        std::vector<Run> runs;
        int runsX = 0, runsW = 0;  // the filled columns, from the shape's left
        Strip left, right, tile;   // a tile only for translucent rows, copied side by side
    };
    // Where a moving shape's whole image lies from the item's anchor, at which scale.
    struct Look {
        uint64_t shape = 0;
        Vector2 offset;
        float scale = 1;
    };
    // One texture copy: to a pixel rectangle, or onto four corners (rotated images, text).
    struct Piece {
        SDL_Texture* texture = nullptr;
        SDL_Rect dst{0, 0, 0, 0};
        bool quad = false;
        std::array<Vector2, 4> corners{};
        float uRight = 1;
        SDL_Color tint{255, 255, 255, 255};
        SDL_BlendMode blend = SDL_BLENDMODE_INVALID;  // invalid: the texture's own
        SDL_Rect src{0, 0, 0, 0};  // the part of the texture copied (empty: all of it)
        const std::vector<Run>* runs = nullptr;  // filled rows at dst instead of a texture,
        float runsY = 0, runsScale = 1;          // each placed from runsY at this scale
        bool opaqueRuns = false;                 // only the opaque ones (the rest are tiled)
        bool filled = false;  // dst filled with `fill` instead of a texture
        SDL_Color fill{0, 0, 0, 0};
        const SoftLight* light = nullptr;  // sampled over dst instead of a texture,
        Vector2 lightAt;                   // its top left there, at this scale
        float lightScale = 1;
    };
    // An item made ready to draw: where it lands, and what it looked like (to find changes).
    struct Prepared {
        uint64_t id = 0, signature = 0;
        SDL_Rect rect{0, 0, 0, 0};
        std::vector<Piece> pieces;
        Texture owned;       // a masked item's picture, made for this frame
        uint64_t shape = 0;  // the cached shape it copies (0: none)
        bool approximate = false;  // copied at a rounded place or scale: drawn exactly once still
        bool clipped = false;
        SDL_Rect clip{0, 0, 0, 0};  // pixels it may draw in, when clipped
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
    struct Footprint {
        uint64_t signature;
        SDL_Rect rect;
    };

    void Redraw(const SDL_Rect& damage, std::size_t still);
    void Clear(const SDL_Rect& rect);
    void DrawItems(std::size_t from, std::size_t to, const SDL_Rect& area);
    uint64_t PrefixKey(std::size_t count) const;
    bool BuildBase(std::size_t count);
    bool Reuse(const DrawItem& item, Prepared& out);
    void Prepare(const DrawItem& item, Prepared& out);
    void PrepareShape(const DrawItem& item, Prepared& out);
    bool ReuseLook(const DrawItem& canon, float fade, Prepared& out);
    CachedShape* Rows(uint64_t key, const SDL_Rect& rect, float fade);
    Strip MakeStrip(const std::vector<uint32_t>& pixels, int w, int h);
    SDL_Rect ShapePieces(const CachedShape& shape, Vector2 at, float scale, Uint8 tint, std::vector<Piece>& out) const;
    void RowsPieces(const CachedShape& shape, Vector2 at, float scale, Uint8 tint, std::vector<Piece>& out) const;
    CachedShape* Rasterised(uint64_t key, const SDL_Rect& rect, float fade, bool oneFill);
    CachedShape* Glow(uint64_t key, const SDL_Rect& rect, float fade);
    static bool OneFill(const DrawItem& item);
    void EvictShapes();
    std::size_t ShapeBudget() const;
    void PrepareMasked(const DrawItem& item, Prepared& out);
    const MaskedLook* MovingMaskedLook(const DrawItem& item);
    static void PlaceMaskedLook(const MaskedLook& look, const SDL_Rect& placed, const SDL_Rect& rect, std::vector<uint32_t>& out);
    void DrawSoftLight(const Piece& piece);
    void PrepareImage(SDL_Texture* texture, const DrawItem& item, Prepared& out);
    void PrepareText(const DrawItem& item, Prepared& out);
    void UpdateMask();
    void DrawPiece(const Piece& piece);
    void BuildMesh(const DrawItem& item, Mesh& out) const;
    SDL_Rect PatchRect(const Mesh& mesh) const;
    SDL_Rect OnScreen(const SDL_Rect& rect) const;
    SDL_Rect QuadRect(const std::array<Vector2, 4>& corners) const;
    // A static texture of the pixels, blended unless every one is opaque (told in `opaque`).
    Texture MakeTexture(const std::vector<uint32_t>& pixels, int w, int h, bool* opaque = nullptr);
    // A one-fill shape's mesh in mesh_ rasterised straight into a new texture's pixels.
    Texture RunsTexture(const SDL_Rect& rect, float fade, bool* opaque);
    // The mesh in mesh_ over `rect`, rasterised band by band into tiles.
    bool Tiled(const SDL_Rect& rect, float fade, bool oneFill, CachedShape& entry);
    void TilePieces(const CachedShape& shape, Vector2 at, float scale, Uint8 tint, std::vector<Piece>& out) const;
    // The texture the picture is kept in (null: the window); false when it cannot be made.
    bool Frame(SDL_Texture*& target);
    Uint32 PictureFormat() const;

    SDL_Renderer* renderer_;
    SdlText text_;
    SdlImages images_;
    const Camera* camera_ = nullptr;
    const DrawList* list_ = nullptr;
    int width_ = 0, height_ = 0;
    uint64_t frame_ = 0;
    Mesh mesh_;
    std::unordered_map<uint64_t, CachedShape> shapes_;
    std::size_t shapeBytes_ = 0;
    std::unordered_map<uint64_t, Look> looks_;  // by LookKey
    std::unordered_map<uint64_t, MaskedLook> maskedLooks_;  // by LookKey, while in use
    std::unordered_map<uint64_t, uint64_t> masked_, lastMasked_;  // this and the last frame's masked items' signatures
    std::vector<Prepared> prepared_;
    std::unordered_map<uint64_t, Prepared> lastShapes_;  // last frame's shapes by item id

    Texture scratch_;  // a band of a soft light's pixels on their way to the picture
    Texture frameTexture_;
    bool keepFrame_;
    int frameW_ = 0, frameH_ = 0;
    std::unordered_map<uint64_t, Footprint> lastFootprints_;
    // The first baseItems_ items of the list composed over the clear colour, while they stay.
    Texture base_;
    int baseW_ = 0, baseH_ = 0;
    std::size_t baseItems_ = 0;
    uint64_t baseKey_ = 0;
    uint64_t baseUsed_ = 0;  // the frame that last copied from it
    Color lastClear_;
    SDL_Rect damage_{0, 0, 0, 0};

    // This frame's union of mask shapes: its pixel rectangle and coverage (0..255) inside it.
    bool maskReady_ = false;
    SDL_Rect maskRect_{0, 0, 0, 0};
    std::vector<uint8_t> maskCoverage_;
    uint64_t maskKey_ = 0;
};
