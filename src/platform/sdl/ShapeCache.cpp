// Rasterising shapes into cache entries that take little memory, laying out their pieces, and
// keeping the cache within its budget.
#include "platform/sdl/ShapeCache.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/render/Raster.h"

namespace {

// The cache holds at most a screen's pixels divided by this beyond what one frame draws.
constexpr std::size_t kBudgetDivisor = 4;
constexpr std::size_t kMinBudget = 2u << 20;
// The width of the image a translucent rectangle's rows are tiled with: at least the first,
// at most the second, a quarter of the rows at most, as wide as this many bytes allow (few
// copies of a wide image blend faster than many of a narrow one: a dimmed screen).
constexpr int kTileWidth = 64, kWidestTile = 256;
constexpr std::size_t kTileBytes = 64u << 10;
// Columns past each side of an upright shape rasterised to see that its rows are even there.
constexpr int kRowsCheck = 16;
// A strip's run of equal rows is kept this many rows high and copied one under the other, as
// is: a stretched copy would blend differently from the whole image.
constexpr int kStripRows = 64;
// Images at least this many pixels are kept in tiles of this side.
constexpr int64_t kTiledPixels = 256 * 256;
constexpr int kTileSide = 64;

// The columns of `rect` at its left and right that the mesh's corners and feather reach: the
// rest lie in its widest gap without a vertex but for a lone one (the centre of a fan), where
// every row is crossed by the same edges. False when that gap is too narrow to be worth
// drawing row by row.
bool SideColumns(const Mesh& mesh, const SDL_Rect& rect, int& left, int& right) {
    std::vector<float> xs;
    xs.reserve(mesh.vertices.size());
    for (const MeshVertex& v : mesh.vertices) xs.push_back(v.position.x);
    std::sort(xs.begin(), xs.end());
    float from = 0, to = 0;
    for (std::size_t i = 1; i < xs.size(); ++i) {
        if (xs[i] - xs[i - 1] > to - from) from = xs[i - 1], to = xs[i];
        const bool lone = i + 1 < xs.size() && xs[i - 1] < xs[i] && xs[i] < xs[i + 1];
        if (lone && xs[i + 1] - xs[i - 1] > to - from) from = xs[i - 1], to = xs[i + 1];
    }
    left = std::max(1, int(std::ceil(from)) + 1 - rect.x);
    right = std::max(1, rect.x + rect.w - int(std::floor(to)) + 1);
    return rect.w - left - right >= 2 * kRowsCheck;
}

std::size_t StripBytes(const ShapeCache::Strip& strip) {
    return std::size_t(strip.w) * std::size_t(strip.h - strip.repeated + std::min(strip.repeated, kStripRows)) * 4;
}
std::size_t RowsBytes(const ShapeCache::Entry& shape) {
    return shape.runs.size() * sizeof(shape.runs[0]) + StripBytes(shape.left) + StripBytes(shape.right) + StripBytes(shape.tile);
}

// Some columns of a shape's image, row after row.
struct Columns {
    std::vector<uint32_t> pixels;
    int w = 0;
    uint32_t at(int x, int y) const { return pixels[std::size_t(y) * std::size_t(w) + std::size_t(x)]; }
    // Columns from `from` on, `count` of them, of each of `h` rows.
    std::vector<uint32_t> Part(int from, int count, int h) const {
        std::vector<uint32_t> part(std::size_t(count) * std::size_t(h));
        for (int y = 0; y < h; ++y)
            std::copy_n(&pixels[std::size_t(y) * std::size_t(w) + std::size_t(from)], count, &part[std::size_t(y) * std::size_t(count)]);
        return part;
    }
};

// Each row is one colour across the columns checked past the left side and before the right.
bool RowsEven(const Columns& left, int leftW, const Columns& right, int h) {
    for (int y = 0; y < h; ++y) {
        const uint32_t inside = left.at(leftW, y);
        for (int x = leftW; x < left.w; ++x)
            if (left.at(x, y) != inside) return false;
        for (int x = 0; x < kRowsCheck; ++x)
            if (right.at(x, y) != inside) return false;
    }
    return true;
}

// The rows' colours between the sides, as runs of equal rows; opaque when every one is.
void RowRuns(const Columns& left, int leftW, int h, ShapeCache::Entry& entry) {
    entry.opaque = true;
    for (int y = 0; y < h; ++y) {
        const uint32_t p = left.at(leftW, y);
        const SDL_Color c{Uint8(p >> 16), Uint8(p >> 8), Uint8(p), Uint8(p >> 24)};
        entry.opaque = entry.opaque && c.a == 255;
        const SDL_Color* last = entry.runs.empty() ? nullptr : &entry.runs.back().colour;
        if (!last || last->r != c.r || last->g != c.g || last->b != c.b || last->a != c.a) entry.runs.push_back({y, 0, c});
        ++entry.runs.back().h;
    }
}

// The width of the image translucent rows are tiled with; the tile keeps its longest run of
// equal rows a strip's few rows high.
int RowsTileWidth(const ShapeCache::Entry& entry) {
    int longest = 0;
    for (const ColourRun& run : entry.runs) longest = std::max(longest, run.h);
    const int kept = longest > kStripRows ? entry.h - longest + kStripRows : entry.h;
    const int wide = int(kTileBytes / (std::size_t(std::max(kept, 1)) * 4));
    return std::min(std::clamp(std::min(wide, entry.runsW / 4), kTileWidth, kWidestTile), entry.runsW);
}

// The columns of tiles of a band (from its left, [from, to)) that reach into `busy`: only they
// are rasterised.
void BusyColumns(const SDL_Rect& band, const SDL_Rect& busy, int& from, int& to) {
    SDL_Rect cross;
    if (!SDL_IntersectRect(&band, &busy, &cross)) {
        from = to = 0;
        return;
    }
    from = (cross.x - band.x) / kTileSide * kTileSide;
    to = std::min(band.w, (cross.x + cross.w - band.x + kTileSide - 1) / kTileSide * kTileSide);
}

}  // namespace

ShapeCache::Entry* ShapeCache::Use(uint64_t key) { return shapes_.Use(key); }

const ShapeCache::Look* ShapeCache::FindLook(uint64_t look) const {
    const auto it = looks_.find(look);
    return it == looks_.end() ? nullptr : &it->second;
}

ShapeCache::Entry* ShapeCache::Add(uint64_t key, Entry entry) { return shapes_.Add(key, std::move(entry)); }

// An upright rectangle, card or gradient (a background, a dimmed screen, a popup and its
// shadow) is one colour along each row between the columns at its sides that its corners and
// feather reach: those columns as strips, and the rows between filled one colour each
// (opaque) or tiled with a narrow image of them (translucent, blended as its whole image
// would be), draw the same pixels as its whole image at a fraction of the memory and the
// rasterising.
ShapeCache::Entry* ShapeCache::AddRows(uint64_t key, const Mesh& mesh, const SDL_Rect& rect, float fade) {
    int leftW = 0, rightW = 0;
    if (!SideColumns(mesh, rect, leftW, rightW)) return nullptr;
    // Each side with a few columns more, to see that the rows are even there.
    const int lw = leftW + kRowsCheck, rw = rightW + kRowsCheck;
    const Columns left{RasterArgbRuns(mesh, rect.x, rect.y, lw, rect.h, fade), lw};
    const Columns right{RasterArgbRuns(mesh, rect.x + rect.w - rw, rect.y, rw, rect.h, fade), rw};
    rasterised_ += std::size_t(lw + rw) * std::size_t(rect.h);
    if (!RowsEven(left, leftW, right, rect.h)) return nullptr;
    Entry entry;
    entry.w = rect.w, entry.h = rect.h;
    RowRuns(left, leftW, rect.h, entry);
    entry.runsX = leftW, entry.runsW = rect.w - leftW - rightW;
    entry.left = MakeStrip(left.Part(0, leftW, rect.h), leftW, rect.h);
    entry.right = MakeStrip(right.Part(kRowsCheck, rightW, rect.h), rightW, rect.h);
    if (!entry.left.texture || !entry.right.texture) return nullptr;
    if (!entry.opaque) {
        const int tileW = RowsTileWidth(entry);
        std::vector<uint32_t> tile(std::size_t(tileW) * std::size_t(rect.h));
        for (int y = 0; y < rect.h; ++y) std::fill_n(&tile[std::size_t(y) * std::size_t(tileW)], tileW, left.at(leftW, y));
        entry.tile = MakeStrip(tile, tileW, rect.h);
        if (!entry.tile.texture) return nullptr;
    }
    entry.bytes = RowsBytes(entry);
    return Add(key, std::move(entry));
}

// The pixels as a strip: its longest run of equal rows (a card's straight side) is kept once.
ShapeCache::Strip ShapeCache::MakeStrip(const std::vector<uint32_t>& pixels, int w, int h) {
    const auto row = [&](int y) { return pixels.begin() + std::ptrdiff_t(y) * w; };
    Strip strip;
    strip.w = w, strip.h = h;
    for (int y = 0; y < h;) {
        int n = 1;
        while (y + n < h && std::equal(row(y), row(y) + w, row(y + n))) ++n;
        if (n > strip.repeated) strip.repeatAt = y, strip.repeated = n;
        y += n;
    }
    if (strip.repeated <= kStripRows) {
        strip.repeatAt = 0, strip.repeated = 0;
        strip.texture = MakePixelTexture(renderer_, pixels, w, h, &strip.opaque);
        return strip;
    }
    std::vector<uint32_t> kept(row(0), row(strip.repeatAt + kStripRows));
    kept.insert(kept.end(), row(strip.repeatAt + strip.repeated), pixels.end());
    strip.texture = MakePixelTexture(renderer_, kept, w, h - strip.repeated + kStripRows, &strip.opaque);
    return strip;
}

ShapeCache::Entry* ShapeCache::AddImage(uint64_t key, const Mesh& mesh, const SDL_Rect& rect, float fade, bool oneFill, const SDL_Rect* busy) {
    rasterised_ += std::size_t(rect.w) * std::size_t(rect.h);
    Entry entry;
    entry.w = rect.w, entry.h = rect.h;
    if (int64_t(rect.w) * rect.h >= kTiledPixels) {
        if (!Tiled(mesh, rect, fade, oneFill, busy ? *busy : rect, entry)) return nullptr;
    } else {
        entry.texture = oneFill ? RunsTexture(mesh, rect, fade, &entry.opaque)
                                : MakePixelTexture(renderer_, RasterArgb(mesh, rect.x, rect.y, rect.w, rect.h, fade), rect.w, rect.h, &entry.opaque);
        if (!entry.texture) return nullptr;
        entry.bytes = std::size_t(rect.w) * std::size_t(rect.h) * 4;
    }
    return Add(key, std::move(entry));
}

// A soft light (the backgrounds' glows) has no edge, only a slow fall of its alpha: at a
// quarter of the resolution, smoothed up as it is copied, it looks the same and takes a
// sixteenth of the memory and the rasterising. Small ones are rasterised as they are.
ShapeCache::Entry* ShapeCache::AddGlow(uint64_t key, const Mesh& mesh, const SDL_Rect& rect, float fade) {
    const int side = std::min(rect.w, rect.h);
    const int f = side >= kQuarterLight ? 4 : side >= kQuarterLight / 2 ? 2 : 1;
    if (f == 1) return AddImage(key, mesh, rect, fade, true, nullptr);
    rasterised_ += std::size_t(rect.w) * std::size_t(rect.h) / std::size_t(f * f);
    Mesh faded = mesh;
    for (MeshVertex& v : faded.vertices) v.color.a *= fade;
    const SDL_Color c = ToSdlColor(faded.vertices.empty() ? Color{} : faded.vertices[0].color);
    Entry entry;
    entry.light = SoftLight::Make(faded, rect.x, rect.y, rect.w, rect.h, f, uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
    entry.w = rect.w, entry.h = rect.h;
    entry.bytes = entry.light.bytes();
    return Add(key, std::move(entry));
}

// A large image (the tutorial's shade around its hole) is mostly of one colour, or
// clear, in places: kept in tiles, only those with a picture of their own take its pixels.
// Rasterised a band of tiles at a time, so no whole image is ever made; tiles wholly outside
// `busy` are not rasterised at all but take the colour of one pixel there.
bool ShapeCache::Tiled(const Mesh& mesh, const SDL_Rect& rect, float fade, bool oneFill, const SDL_Rect& busy, Entry& entry) {
    const auto raster = [&](int x, int y, int w, int h) {
        return oneFill ? RasterArgbRuns(mesh, x, y, w, h, fade) : RasterArgb(mesh, x, y, w, h, fade);
    };
    bool even = false;  // some tiles lie outside `busy`, all of `plain`
    uint32_t plain = 0;
    for (const SDL_Point p : {SDL_Point{rect.x, rect.y}, SDL_Point{rect.x + rect.w - 1, rect.y + rect.h - 1}})
        if (!even && !SDL_PointInRect(&p, &busy)) even = true, plain = raster(p.x, p.y, 1, 1)[0];
    std::unordered_map<uint32_t, SDL_Texture*> shared;  // a translucent colour's square
    std::vector<uint32_t> band, tile;
    for (int top = 0; top < rect.h; top += kTileSide) {
        const int rows = std::min(kTileSide, rect.h - top);
        int from = 0, to = rect.w;
        if (even) BusyColumns({rect.x, rect.y + top, rect.w, rows}, busy, from, to);
        if (to > from) band = raster(rect.x + from, rect.y + top, to - from, rows);
        for (int left = 0; left < rect.w; left += kTileSide) {
            const int cols = std::min(kTileSide, rect.w - left);
            Tile t;
            t.at = {left, top, cols, rows};
            const bool outside = left < from || left >= to;
            if (!outside) {
                tile.resize(std::size_t(cols) * std::size_t(rows));
                for (int y = 0; y < rows; ++y)
                    std::copy_n(&band[std::size_t(y) * std::size_t(to - from) + std::size_t(left - from)], cols,
                                &tile[std::size_t(y) * std::size_t(cols)]);
            }
            const uint32_t first = outside ? plain : tile[0];
            if (outside || std::all_of(tile.begin(), tile.end(), [first](uint32_t p) { return p == first; })) {
                const Uint8 a = Uint8(first >> 24);
                if (a == 0) continue;
                t.fill = {Uint8(first >> 16), Uint8(first >> 8), Uint8(first), a};
                t.opaque = a == 255;
                if (!t.opaque) {
                    SDL_Texture*& square = shared[first];
                    if (!square) {
                        entry.tileImages.push_back(MakePixelTexture(
                            renderer_, std::vector<uint32_t>(std::size_t(kTileSide) * kTileSide, first), kTileSide, kTileSide));
                        square = entry.tileImages.back().get();
                        entry.bytes += std::size_t(kTileSide) * kTileSide * 4;
                    }
                    t.texture = square;
                }
            } else {
                entry.tileImages.push_back(MakePixelTexture(renderer_, tile, cols, rows, &t.opaque));
                t.texture = entry.tileImages.back().get();
                entry.bytes += tile.size() * 4;
            }
            if (!t.opaque && !t.texture) return false;
            entry.tiles.push_back(t);
        }
    }
    entry.bytes += entry.tiles.size() * sizeof(Tile);
    return true;
}

// A one-fill shape rasterised straight into the pixels of a new texture: a full-screen
// background then touches one screenful of fresh memory, not two.
SdlTexture ShapeCache::RunsTexture(const Mesh& mesh, const SDL_Rect& rect, float fade, bool* opaqueOut) {
    SdlTexture t(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, rect.w, rect.h));
    void* pixels = nullptr;
    int pitch = 0;
    if (!t || SDL_LockTexture(t.get(), nullptr, &pixels, &pitch) != 0) {
        Log::Error(std::string("Cannot make a shape texture: ") + SDL_GetError());
        return nullptr;
    }
    auto* argb = static_cast<uint32_t*>(pixels);
    const int stride = pitch / 4;
    RasterArgbRuns(mesh, rect.x, rect.y, rect.w, rect.h, fade, argb, stride);
    bool opaque = true;
    for (int y = 0; y < rect.h && opaque; ++y)
        opaque = std::all_of(argb + std::size_t(y) * std::size_t(stride), argb + std::size_t(y) * std::size_t(stride) + rect.w,
                             [](uint32_t p) { return (p >> 24) == 255; });
    SDL_UnlockTexture(t.get());
    SDL_SetTextureBlendMode(t.get(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    *opaqueOut = opaque;
    return t;
}

SDL_Rect ShapeCache::Pieces(const Entry& shape, Vector2 at, float scale, Uint8 tint, bool exact, std::vector<TexturePiece>& out) {
    const auto X = [&](float u) { return int(std::lround(at.x + scale * u)); };
    const auto Y = [&](float v) { return int(std::lround(at.y + scale * v)); };
    const SDL_Rect placed{X(0), Y(0), X(float(shape.w)) - X(0), Y(float(shape.h)) - Y(0)};
    if (shape.runsW > 0) {
        RowsPieces(shape, at, scale, tint, exact, out);
        return placed;
    }
    TexturePiece piece;
    piece.tint.a = tint;
    if (shape.light.reduce > 1) {
        piece.light = &shape.light;
        piece.dst = {int(std::floor(at.x)), int(std::floor(at.y)), int(std::ceil(at.x + scale * float(shape.w))) - int(std::floor(at.x)),
                     int(std::ceil(at.y + scale * float(shape.h))) - int(std::floor(at.y))};
        piece.lightAt = at, piece.lightScale = scale;
    } else if (!shape.texture) {  // in tiles
        TilePieces(shape, at, scale, tint, out);
        return placed;
    } else {
        piece.texture = shape.texture.get();
        piece.dst = {X(0), Y(0), std::max(1, int(std::lround(float(shape.w) * scale))), std::max(1, int(std::lround(float(shape.h) * scale)))};
        piece.blend = shape.opaque && tint == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    }
    out.push_back(piece);
    return piece.dst;
}

// Every edge is rounded from the same scaled place, so the pieces meet without a gap.
void ShapeCache::RowsPieces(const Entry& shape, Vector2 at, float scale, Uint8 tint, bool exact, std::vector<TexturePiece>& out) {
    const auto X = [&](int u) { return int(std::lround(at.x + scale * float(u))); };
    const auto Y = [&](int v) { return int(std::lround(at.y + scale * float(v))); };
    const auto copy = [&](const Strip& strip, int x, int w, int srcY, int srcH, int y, int h) {
        TexturePiece piece;
        piece.texture = strip.texture.get();
        piece.src = {0, srcY, w, srcH};
        piece.dst = {X(x), Y(y), X(x + w) - X(x), Y(y + h) - Y(y)};
        if (piece.dst.w <= 0 || piece.dst.h <= 0) return;
        piece.tint.a = tint;
        piece.blend = strip.opaque && tint == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        out.push_back(piece);
    };
    // The strip's rows [from, to): those above its repeated rows and below them as kept, the
    // repeated ones from their few kept rows, one copy under the other.
    const auto rows = [&](const Strip& s, int x, int w, int from, int to) {
        const int below = s.repeatAt + s.repeated, kept = s.repeatAt + std::min(s.repeated, kStripRows);
        for (int y = from; y < to;) {
            if (y < s.repeatAt || y >= below) {
                const int end = y < s.repeatAt ? std::min(to, s.repeatAt) : to;
                copy(s, x, w, y < s.repeatAt ? y : kept + y - below, end - y, y, end - y);
                y = end;
                continue;
            }
            const int offset = (y - s.repeatAt) % kStripRows, n = std::min({kStripRows - offset, to - y, below - y});
            copy(s, x, w, s.repeatAt + offset, n, y, n);
            y += n;
        }
    };
    rows(shape.left, 0, shape.left.w, 0, shape.h);
    // Opaque rows are filled; translucent ones (a shadow, a dimmed screen, a feathered edge)
    // are tiled, so they blend as the whole image would.
    const bool tiled = exact && shape.tile.texture;
    TexturePiece fills;
    fills.dst = {X(shape.runsX), Y(0), X(shape.runsX + shape.runsW) - X(shape.runsX), Y(shape.h) - Y(0)};
    fills.runs = &shape.runs;
    fills.runsY = at.y, fills.runsScale = scale;
    fills.opaqueRuns = tiled;
    fills.tint.a = tint;
    out.push_back(fills);
    if (tiled) {
        const std::size_t firstTile = out.size();
        // Clear rows are left out: they change nothing.
        const auto tiledRow = [&](std::size_t r) { return shape.runs[r].colour.a > 0 && shape.runs[r].colour.a < 255; };
        for (std::size_t r = 0; r < shape.runs.size();) {
            if (!tiledRow(r)) {
                ++r;
                continue;
            }
            const int from = shape.runs[r].y;
            while (r < shape.runs.size() && tiledRow(r)) ++r;
            const int to = r < shape.runs.size() ? shape.runs[r].y : shape.h;
            for (int x = 0; x < shape.runsW; x += shape.tile.w)
                rows(shape.tile, shape.runsX + x, std::min(shape.tile.w, shape.runsW - x), from, to);
        }
        for (std::size_t i = firstTile; i < out.size(); ++i) out[i].rowTile = true;
    }
    rows(shape.right, shape.w - shape.right.w, shape.right.w, 0, shape.h);
}

// Tiles meet without a gap: every edge is rounded from the same scaled place.
void ShapeCache::TilePieces(const Entry& shape, Vector2 at, float scale, Uint8 tint, std::vector<TexturePiece>& out) {
    const auto X = [&](int u) { return int(std::lround(at.x + scale * float(u))); };
    const auto Y = [&](int v) { return int(std::lround(at.y + scale * float(v))); };
    for (const Tile& t : shape.tiles) {
        TexturePiece piece;
        piece.dst = {X(t.at.x), Y(t.at.y), X(t.at.x + t.at.w) - X(t.at.x), Y(t.at.y + t.at.h) - Y(t.at.y)};
        if (piece.dst.w <= 0 || piece.dst.h <= 0) continue;
        piece.tint.a = tint;
        piece.fill = t.fill;
        piece.even = t.fill.a > 0;
        if (t.texture) {
            piece.texture = t.texture;
            piece.src = {0, 0, t.at.w, t.at.h};
            piece.blend = t.opaque && tint == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        } else {
            piece.filled = true;
        }
        out.push_back(piece);
    }
}

void ShapeCache::EndFrame(int screenW, int screenH) {
    shapes_.EndFrame(
        std::max(kMinBudget, std::size_t(std::max(screenW, 0)) * std::size_t(std::max(screenH, 0)) * 4 / kBudgetDivisor));
    std::erase_if(looks_, [this](const auto& entry) { return !shapes_.contains(entry.second.shape); });
    rasterised_ = 0;
}
