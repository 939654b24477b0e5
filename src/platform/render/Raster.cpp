// The CPU rasteriser: exact anti-aliased coverage of mesh triangles into a pixel patch.
#include "platform/render/Raster.h"

#include <algorithm>
#include <cmath>

RasterPatch::RasterPatch(int x0, int y0, int width, int height)
    : x0_(x0), y0_(y0), width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(std::size_t(width_) * std::size_t(height_) * 4, 0.0f) {}

void RasterPatch::Fill(const Mesh& mesh) {
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        Triangle(mesh.vertices[std::size_t(mesh.indices[i])], mesh.vertices[std::size_t(mesh.indices[i + 1])],
                 mesh.vertices[std::size_t(mesh.indices[i + 2])]);
}

namespace {

constexpr int kBandRows = 64;  // a large patch is rasterised this many rows at a time

// One triangle made ready to scan into a patch: its corners relative to the patch, and its
// premultiplied colour as a plane over them, value = v0 + ddx·(x − ax) + ddy·(y − ay).
struct ScanTriangle {
    float xs[3], ys[3];
    float v0[4], ddx[4], ddy[4];
    int rowFirst = 0, rowLast = -1;
    // Each edge with its ends in one fixed order (lower first, then left), so two triangles
    // sharing an edge compute exactly the same x where a row crosses it, and the half-open
    // spans below cover every pixel of the shared edge once.
    struct Edge {
        float px, py, qx, qy;
    } edges[3];

    // False for a triangle without area.
    bool Setup(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c, int x0, int y0, int height) {
        const float ax = a.position.x - float(x0), ay = a.position.y - float(y0);
        const float bx = b.position.x - float(x0), by = b.position.y - float(y0);
        const float cx = c.position.x - float(x0), cy = c.position.y - float(y0);
        const float area = (bx - ax) * (cy - ay) - (cx - ax) * (by - ay);
        if (std::abs(area) < 1e-8f) return false;
        const Color ca = a.color, cb = b.color, cc = c.color;
        const float va[4] = {ca.r * ca.a, ca.g * ca.a, ca.b * ca.a, ca.a};
        const float vb[4] = {cb.r * cb.a, cb.g * cb.a, cb.b * cb.a, cb.a};
        const float vc[4] = {cc.r * cc.a, cc.g * cc.a, cc.b * cc.a, cc.a};
        for (int k = 0; k < 4; ++k) {
            v0[k] = va[k];
            ddx[k] = ((vb[k] - va[k]) * (cy - ay) - (vc[k] - va[k]) * (by - ay)) / area;
            ddy[k] = ((vc[k] - va[k]) * (bx - ax) - (vb[k] - va[k]) * (cx - ax)) / area;
        }
        xs[0] = ax, xs[1] = bx, xs[2] = cx;
        ys[0] = ay, ys[1] = by, ys[2] = cy;
        for (int e = 0; e < 3; ++e) {
            const int f = (e + 1) % 3;
            Edge& edge = edges[e];
            edge = {xs[e], ys[e], xs[f], ys[f]};
            if (edge.py > edge.qy || (edge.py == edge.qy && edge.px > edge.qx)) std::swap(edge.px, edge.qx), std::swap(edge.py, edge.qy);
        }
        const float minY = std::min({ay, by, cy}), maxY = std::max({ay, by, cy});
        rowFirst = std::max(0, int(std::ceil(minY - 0.5f)));
        rowLast = std::min(height - 1, int(std::ceil(maxY - 0.5f)) - 1);
        return true;
    }

    // The columns whose pixel centres row `row` has inside the triangle, within [0, width);
    // false when there are none.
    bool Span(int row, int width, int& colFirst, int& colLast) const {
        const float yc = float(row) + 0.5f;
        float left = 1e30f, right = -1e30f;
        for (const Edge& e : edges) {
            if (yc < e.py || yc >= e.qy) continue;  // half-open in y as well
            const float x = e.px + (e.qx - e.px) * ((yc - e.py) / (e.qy - e.py));
            left = std::min(left, x), right = std::max(right, x);
        }
        if (left >= right) return false;
        colFirst = std::max(0, int(std::ceil(left - 0.5f)));
        colLast = std::min(width - 1, int(std::ceil(right - 0.5f)) - 1);
        return colFirst <= colLast;
    }

    // The alpha at the centre of pixel (col, row), within 0…1: as At gives it.
    float AlphaAt(int col, int row) const {
        const float dx = float(col) + 0.5f - xs[0], dy = float(row) + 0.5f - ys[0];
        return std::clamp(v0[3] + ddx[3] * dx + ddy[3] * dy, 0.0f, 1.0f);
    }

    // The colour at the centre of pixel (col, row), each channel within 0…1.
    void At(int col, int row, float s[4]) const {
        const float dx = float(col) + 0.5f - xs[0], dy = float(row) + 0.5f - ys[0];
        for (int k = 0; k < 4; ++k) s[k] = std::clamp(v0[k] + ddx[k] * dx + ddy[k] * dy, 0.0f, 1.0f);
    }

    // The colour stays the same along a row: ddx is zero, or too small to move any channel
    // by a thousandth of a level across the patch.
    bool FlatAlongRows(int width) const {
        for (float d : ddx)
            if (std::abs(d) * float(width) > 1e-6f) return false;
        return true;
    }
};

// A premultiplied pixel as a straight-alpha 0xAARRGGBB, its opacity times `fade`.
uint32_t StraightArgb(const float* p, float fade) {
    auto byte = [](float v) { return uint32_t(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    if (p[3] >= 1)  // most pixels of a filled shape: no division needed
        return (uint32_t(fade * 255 + 0.5f) << 24) | (byte(p[0]) << 16) | (byte(p[1]) << 8) | byte(p[2]);
    const float a = std::clamp(p[3], 0.0f, 1.0f);
    if (a <= 0) return 0;
    auto channel = [a](float v) { return uint32_t(std::clamp(v / a, 0.0f, 1.0f) * 255 + 0.5f); };
    return (uint32_t(a * fade * 255 + 0.5f) << 24) | (channel(p[0]) << 16) | (channel(p[1]) << 8) | channel(p[2]);
}

}  // namespace

void RasterPatch::Triangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
    ScanTriangle t;
    if (!t.Setup(a, b, c, x0_, y0_, height_)) return;
    for (int row = t.rowFirst; row <= t.rowLast; ++row) {
        int colFirst = 0, colLast = -1;
        if (!t.Span(row, width_, colFirst, colLast)) continue;
        float* px = &pixels_[(std::size_t(row) * std::size_t(width_) + std::size_t(colFirst)) * 4];
        for (int col = colFirst; col <= colLast; ++col, px += 4) {
            float s[4];
            t.At(col, row, s);
            const float keep = 1 - s[3];
            for (int k = 0; k < 4; ++k) px[k] = s[k] + px[k] * keep;
        }
    }
}

std::vector<uint32_t> RasterPatch::ToArgb(float fade) const {
    std::vector<uint32_t> out(std::size_t(width_) * std::size_t(height_));
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = StraightArgb(&pixels_[i * 4], fade);
    return out;
}

std::vector<uint32_t> RasterArgb(const Mesh& mesh, int x0, int y0, int width, int height, float fade) {
    std::vector<uint32_t> out;
    out.reserve(std::size_t(std::max(0, width)) * std::size_t(std::max(0, height)));
    for (int top = 0; top < height; top += kBandRows) {
        RasterPatch band(x0, y0 + top, width, std::min(kBandRows, height - top));
        band.Fill(mesh);
        const std::vector<uint32_t> rows = band.ToArgb(fade);
        out.insert(out.end(), rows.begin(), rows.end());
    }
    return out;
}

void RasterArgbRuns(const Mesh& mesh, int x0, int y0, int width, int height, float fade, uint32_t* out, int pitch) {
    width = std::max(0, width), height = std::max(0, height);
    for (int row = 0; row < height; ++row) std::fill_n(out + std::size_t(row) * std::size_t(pitch), width, 0u);
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        ScanTriangle t;
        if (!t.Setup(mesh.vertices[std::size_t(mesh.indices[i])], mesh.vertices[std::size_t(mesh.indices[i + 1])],
                     mesh.vertices[std::size_t(mesh.indices[i + 2])], x0, y0, height))
            continue;
        const bool flat = t.FlatAlongRows(width);
        for (int row = t.rowFirst; row <= t.rowLast; ++row) {
            int colFirst = 0, colLast = -1;
            if (!t.Span(row, width, colFirst, colLast)) continue;
            uint32_t* dst = out + std::size_t(row) * std::size_t(pitch);
            float s[4];
            if (flat) {
                t.At((colFirst + colLast) / 2, row, s);
                std::fill(dst + colFirst, dst + colLast + 1, StraightArgb(s, fade));
                continue;
            }
            for (int col = colFirst; col <= colLast; ++col) {
                t.At(col, row, s);
                dst[col] = StraightArgb(s, fade);
            }
        }
    }
}

std::vector<uint8_t> RasterAlpha(const Mesh& mesh, int x0, int y0, int width, int height) {
    width = std::max(0, width), height = std::max(0, height);
    std::vector<uint8_t> out(std::size_t(width) * std::size_t(height));
    std::vector<float> band;
    for (int top = 0; top < height; top += kBandRows) {
        const int rows = std::min(kBandRows, height - top);
        band.assign(std::size_t(width) * std::size_t(rows), 0.0f);
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            ScanTriangle t;
            if (!t.Setup(mesh.vertices[std::size_t(mesh.indices[i])], mesh.vertices[std::size_t(mesh.indices[i + 1])],
                         mesh.vertices[std::size_t(mesh.indices[i + 2])], x0, y0 + top, rows))
                continue;
            for (int row = t.rowFirst; row <= t.rowLast; ++row) {
                int colFirst = 0, colLast = -1;
                if (!t.Span(row, width, colFirst, colLast)) continue;
                float* a = &band[std::size_t(row) * std::size_t(width)];
                for (int col = colFirst; col <= colLast; ++col) {
                    const float s = t.AlphaAt(col, row);
                    a[col] = s + a[col] * (1 - s);
                }
            }
        }
        uint8_t* dst = &out[std::size_t(top) * std::size_t(width)];
        for (std::size_t i = 0; i < band.size(); ++i) dst[i] = uint8_t(std::clamp(band[i], 0.0f, 1.0f) * 255 + 0.5f);
    }
    return out;
}

std::vector<uint32_t> RasterArgbRuns(const Mesh& mesh, int x0, int y0, int width, int height, float fade) {
    width = std::max(0, width), height = std::max(0, height);
    std::vector<uint32_t> out(std::size_t(width) * std::size_t(height));
    RasterArgbRuns(mesh, x0, y0, width, height, fade, out.data(), width);
    return out;
}
