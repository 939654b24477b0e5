// The shapes the drawer has rasterised, kept as textures while they are drawn, within a byte
// budget. A large shape takes little memory: one whose rows are each of one colour keeps only
// its sides, a large image keeps only its tiles that are not of one colour, and a soft light
// is kept at a fraction of its resolution.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/FrameCache.h"
#include "platform/render/Mesh.h"
#include "platform/render/SoftLight.h"
#include "platform/sdl/SdlTexture.h"
#include "platform/sdl/TexturePiece.h"

class ShapeCache {
public:
    // A soft light this many pixels across or more is kept at a quarter of its resolution (half
    // from half as large) and smoothed up as it is drawn: it has no edge to lose.
    static constexpr int kQuarterLight = 256;

    // Columns of an image whose longest run of equal rows (the straight sides of a card) is
    // kept only a few rows high and copied over the run: a few rows' bytes for a whole side.
    struct Strip {
        SdlTexture texture;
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
    struct Entry {
        SdlTexture texture;
        uint64_t lastUsed = 0;
        int w = 0, h = 0;
        bool opaque = false;
        std::size_t bytes = 0;
        // Instead of one image (no `texture`): a large one in tiles, those of one colour not
        // kept as pixels; or a large soft light, reduced.
        std::vector<Tile> tiles;
        std::vector<SdlTexture> tileImages;
        SoftLight light;
        // Instead of one image: a shape whose rows are each of one colour but for the columns
        // at its sides (a background, a card, a shadow): the rows filled, or tiled with `tile`,
        // between strips of those columns. Kilobytes for a whole screen.
        std::vector<ColourRun> runs;
        int runsX = 0, runsW = 0;  // the filled columns, from the shape's left
        Strip left, right, tile;   // a tile only for translucent rows, copied side by side
    };
    // Where a moving shape's whole image lies from the item's anchor, at which scale.
    struct Look {
        uint64_t shape = 0;
        Vector2 offset;
        float scale = 1;
    };

    // A shape not drawn for two seconds leaves the cache.
    static constexpr uint64_t kKeepFrames = 120;

    explicit ShapeCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ShapeCache(const ShapeCache&) = delete;
    ShapeCache& operator=(const ShapeCache&) = delete;

    // The entry kept under `key`, marked as drawn this frame; null when there is none.
    Entry* Use(uint64_t key);

    // New entries of the mesh (in pixels) over `rect`, its alpha times `fade`, drawn this frame.
    // A shape whose rows are of one colour between its sides; null when they are not after all.
    Entry* AddRows(uint64_t key, const Mesh& mesh, const SDL_Rect& rect, float fade);
    // Its image, in tiles when large; `oneFill` for a mesh whose triangles never overlap.
    // Outside `busy` (null: nowhere) the image is of one colour. Null when SDL refuses.
    Entry* AddImage(uint64_t key, const Mesh& mesh, const SDL_Rect& rect, float fade, bool oneFill, const SDL_Rect* busy);
    // A soft light (a glow), reduced when large.
    Entry* AddGlow(uint64_t key, const Mesh& mesh, const SDL_Rect& rect, float fade);

    // An entry's pieces with its top left at `at`, at `scale` (1: as rasterised), its alpha
    // times `tint`; the pixels they cover. Not `exact` (a moving copy), translucent rows are
    // filled, blended a level or so off the whole image but twice as fast.
    static SDL_Rect Pieces(const Entry& shape, Vector2 at, float scale, Uint8 tint, bool exact, std::vector<TexturePiece>& out);

    // The whole image an item's look had, for the frames of a move that may follow.
    void RememberLook(uint64_t look, const Look& where) { looks_[look] = where; }
    const Look* FindLook(uint64_t look) const;

    // Shapes not drawn for two seconds leave, and then the least recently drawn until the
    // cache fits its budget for a screen of this size; the ones this frame drew stay.
    void EndFrame(int screenW, int screenH);

    std::size_t entries() const { return shapes_.entries(); }
    // Pixels rasterised for the entries this frame added.
    std::size_t rasterised() const { return rasterised_; }
    std::size_t bytes() const { return shapes_.bytes(); }
    std::size_t budget() const { return shapes_.budget(); }

private:
    Entry* Add(uint64_t key, Entry entry);
    Strip MakeStrip(const std::vector<uint32_t>& pixels, int w, int h);
    // The mesh over `rect` rasterised straight into a new texture's pixels (one fill).
    SdlTexture RunsTexture(const Mesh& mesh, const SDL_Rect& rect, float fade, bool* opaque);
    // The mesh over `rect`, rasterised band by band into tiles.
    bool Tiled(const Mesh& mesh, const SDL_Rect& rect, float fade, bool oneFill, const SDL_Rect& busy, Entry& entry);
    static void RowsPieces(const Entry& shape, Vector2 at, float scale, Uint8 tint, bool exact, std::vector<TexturePiece>& out);
    static void TilePieces(const Entry& shape, Vector2 at, float scale, Uint8 tint, std::vector<TexturePiece>& out);

    SDL_Renderer* renderer_;
    FrameCache<Entry> shapes_{kKeepFrames};
    std::unordered_map<uint64_t, Look> looks_;  // by the look of the item
    std::size_t rasterised_ = 0;
};
