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

namespace {

// Bilinear weight of the coarse sample below a pixel centre: coarse index and weight in 1/256.
void CoarseTap(int pixel, int step, int count, int& index, uint32_t& weight) {
    const float u = std::clamp((float(pixel) + 0.5f) / float(step) - 0.5f, 0.0f, float(count - 1));
    index = std::min(int(u), count - 2 < 0 ? 0 : count - 2);
    weight = uint32_t((u - float(index)) * 256 + 0.5f);
}

// p and q mixed by w/256, two channels a multiply (each 8-bit lane has 8 bits of headroom).
uint32_t Mix(uint32_t p, uint32_t q, uint32_t w) {
    const uint32_t v = 256 - w;
    const uint32_t rb = (((p & 0x00ff00ffu) * v + (q & 0x00ff00ffu) * w + 0x00800080u) >> 8) & 0x00ff00ffu;
    const uint32_t ag = ((((p >> 8) & 0x00ff00ffu) * v + ((q >> 8) & 0x00ff00ffu) * w + 0x00800080u)) & 0xff00ff00u;
    return rb | ag;
}

}  // namespace

std::vector<uint32_t> RasterArgbSmooth(const Mesh& mesh, int x0, int y0, int width, int height, float fade, int step) {
    // Exact pixels at each edge: the coarse samples there take in the feather.
    const int border = 2 * step;
    if (step < 2 || width <= 4 * border || height <= 4 * border) return RasterArgb(mesh, x0, y0, width, height, fade);

    Mesh coarse = mesh;
    for (MeshVertex& v : coarse.vertices)
        v.position = {(v.position.x - float(x0)) / float(step), (v.position.y - float(y0)) / float(step)};
    const int cw = (width + step - 1) / step, ch = (height + step - 1) / step;
    const std::vector<uint32_t> grid = RasterArgb(coarse, 0, 0, cw, ch, fade);

    std::vector<int> colIndex(static_cast<std::size_t>(width));
    std::vector<uint32_t> colWeight(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x) CoarseTap(x, step, cw, colIndex[std::size_t(x)], colWeight[std::size_t(x)]);
    std::vector<uint32_t> out(std::size_t(width) * std::size_t(height));
    std::vector<uint32_t> row(static_cast<std::size_t>(cw));
    for (int y = 0; y < height; ++y) {
        int j = 0;
        uint32_t wy = 0;
        CoarseTap(y, step, ch, j, wy);
        const uint32_t* upper = &grid[std::size_t(j) * std::size_t(cw)];
        const uint32_t* lower = &grid[std::size_t(std::min(j + 1, ch - 1)) * std::size_t(cw)];
        for (int i = 0; i < cw; ++i) row[std::size_t(i)] = Mix(upper[i], lower[i], wy);
        uint32_t* dst = &out[std::size_t(y) * std::size_t(width)];
        for (int x = 0; x < width; ++x) {
            const int i = colIndex[std::size_t(x)];
            dst[x] = Mix(row[std::size_t(i)], row[std::size_t(std::min(i + 1, cw - 1))], colWeight[std::size_t(x)]);
        }
    }

    // The edges exactly as the full rasteriser draws them.
    auto paste = [&](int px, int py, int pw, int ph) {
        const std::vector<uint32_t> exact = RasterArgb(mesh, x0 + px, y0 + py, pw, ph, fade);
        for (int r = 0; r < ph; ++r)
            std::copy_n(&exact[std::size_t(r) * std::size_t(pw)], pw, &out[std::size_t(py + r) * std::size_t(width) + std::size_t(px)]);
    };
    paste(0, 0, width, border);
    paste(0, height - border, width, border);
    paste(0, border, border, height - 2 * border);
    paste(width - border, border, border, height - 2 * border);
    return out;
}
