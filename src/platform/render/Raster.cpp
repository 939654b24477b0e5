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

// Where the horizontal line y = yc crosses the edge p–q. The end points are put in one fixed
// order first, so two triangles sharing an edge compute exactly the same x and the half-open
// spans below cover every pixel of the shared edge once.
float CrossX(float px, float py, float qx, float qy, float yc) {
    if (py > qy || (py == qy && px > qx)) std::swap(px, qx), std::swap(py, qy);
    if (qy == py) return px;
    return px + (qx - px) * ((yc - py) / (qy - py));
}

}  // namespace

void RasterPatch::Triangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
    // Pixel centres relative to the patch.
    const float ax = a.position.x - float(x0_), ay = a.position.y - float(y0_);
    const float bx = b.position.x - float(x0_), by = b.position.y - float(y0_);
    const float cx = c.position.x - float(x0_), cy = c.position.y - float(y0_);
    const float area = (bx - ax) * (cy - ay) - (cx - ax) * (by - ay);
    if (std::abs(area) < 1e-8f) return;

    // Colour as a plane over the triangle: value = v0 + dx * (x − ax) + dy * (y − ay).
    const Color ca = a.color, cb = b.color, cc = c.color;
    const float va[4] = {ca.r * ca.a, ca.g * ca.a, ca.b * ca.a, ca.a};
    const float vb[4] = {cb.r * cb.a, cb.g * cb.a, cb.b * cb.a, cb.a};
    const float vc[4] = {cc.r * cc.a, cc.g * cc.a, cc.b * cc.a, cc.a};
    float ddx[4], ddy[4];
    for (int k = 0; k < 4; ++k) {
        ddx[k] = ((vb[k] - va[k]) * (cy - ay) - (vc[k] - va[k]) * (by - ay)) / area;
        ddy[k] = ((vc[k] - va[k]) * (bx - ax) - (vb[k] - va[k]) * (cx - ax)) / area;
    }

    const float minY = std::min({ay, by, cy}), maxY = std::max({ay, by, cy});
    const int rowFirst = std::max(0, int(std::ceil(minY - 0.5f)));
    const int rowLast = std::min(height_ - 1, int(std::ceil(maxY - 0.5f)) - 1);
    const float xs[3] = {ax, bx, cx}, ys[3] = {ay, by, cy};
    for (int row = rowFirst; row <= rowLast; ++row) {
        const float yc = float(row) + 0.5f;
        float left = 1e30f, right = -1e30f;
        for (int e = 0; e < 3; ++e) {
            const int f = (e + 1) % 3;
            const float y0 = std::min(ys[e], ys[f]), y1 = std::max(ys[e], ys[f]);
            if (yc < y0 || yc >= y1) continue;  // half-open in y as well
            const float x = CrossX(xs[e], ys[e], xs[f], ys[f], yc);
            left = std::min(left, x), right = std::max(right, x);
        }
        if (left >= right) continue;
        const int colFirst = std::max(0, int(std::ceil(left - 0.5f)));
        const int colLast = std::min(width_ - 1, int(std::ceil(right - 0.5f)) - 1);
        float* px = &pixels_[(std::size_t(row) * std::size_t(width_) + std::size_t(colFirst)) * 4];
        for (int col = colFirst; col <= colLast; ++col, px += 4) {
            const float dx = float(col) + 0.5f - ax, dy = yc - ay;
            float s[4];
            for (int k = 0; k < 4; ++k) s[k] = std::clamp(va[k] + ddx[k] * dx + ddy[k] * dy, 0.0f, 1.0f);
            const float keep = 1 - s[3];
            for (int k = 0; k < 4; ++k) px[k] = s[k] + px[k] * keep;
        }
    }
}

std::vector<uint32_t> RasterPatch::ToArgb(float fade) const {
    std::vector<uint32_t> out(std::size_t(width_) * std::size_t(height_));
    const uint32_t solid = uint32_t(fade * 255 + 0.5f) << 24;
    auto byte = [](float v) { return uint32_t(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float* p = &pixels_[i * 4];
        if (p[3] >= 1) {  // most pixels of a filled shape: no division needed
            out[i] = solid | (byte(p[0]) << 16) | (byte(p[1]) << 8) | byte(p[2]);
            continue;
        }
        const float a = std::clamp(p[3], 0.0f, 1.0f);
        if (a <= 0) continue;
        auto channel = [a](float v) { return uint32_t(std::clamp(v / a, 0.0f, 1.0f) * 255 + 0.5f); };
        out[i] = (uint32_t(a * fade * 255 + 0.5f) << 24) | (channel(p[0]) << 16) | (channel(p[1]) << 8) | channel(p[2]);
    }
    return out;
}

std::vector<uint32_t> RasterArgb(const Mesh& mesh, int x0, int y0, int width, int height, float fade) {
    constexpr int kBandRows = 64;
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
