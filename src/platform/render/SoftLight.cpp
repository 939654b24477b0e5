// Reducing a soft light and sampling it back up.
#include "platform/render/SoftLight.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Raster.h"

SoftLight SoftLight::Make(const Mesh& mesh, int x0, int y0, int w, int h, int reduce, uint32_t rgb) {
    SoftLight light;
    light.reduce = std::max(1, reduce);
    light.w = w, light.h = h, light.rgb = rgb & 0xFFFFFFu;
    light.stride = (w + light.reduce - 1) / light.reduce + 2;
    light.rows = (h + light.reduce - 1) / light.reduce + 2;
    Mesh reduced = mesh;
    const float f = float(light.reduce);
    for (MeshVertex& v : reduced.vertices) v.position = {(v.position.x - float(x0)) / f + 1, (v.position.y - float(y0)) / f + 1};
    const std::vector<uint32_t> pixels = RasterArgbRuns(reduced, 0, 0, light.stride, light.rows);
    light.alpha.reserve(pixels.size());
    for (uint32_t p : pixels) light.alpha.push_back(uint8_t(p >> 24));
    return light;
}

void SoftLight::Sample(float atX, float atY, float scale, int x, int y, int w, int h, uint32_t* out, int pitch) const {
    // A drawn pixel's centre in the reduced image, in 1/256 of its pixels, kept inside it.
    const float step = 256 / (float(reduce) * scale);
    const auto place = [step](int u, float at, int size) {
        const int s = int(std::floor((float(u) + 0.5f - at) * step)) + 128;  // + 256 border - 128 centre
        return std::clamp(s, 0, (size - 1) * 256 - 1);
    };
    std::vector<int> xs(std::size_t(std::max(0, w)));
    for (int i = 0; i < w; ++i) xs[std::size_t(i)] = place(x + i, atX, stride);
    // The two reduced rows around a drawn row blended first, then each pixel from that row.
    std::vector<int> blended(static_cast<std::size_t>(stride));
    for (int row = 0; row < h; ++row) {
        const int sy = place(y + row, atY, rows), fy = sy & 255;
        const uint8_t* top = &alpha[std::size_t(sy >> 8) * std::size_t(stride)];
        const uint8_t* bottom = top + stride;
        const int first = xs.empty() ? 0 : xs.front() >> 8, last = xs.empty() ? -1 : (xs.back() >> 8) + 1;
        for (int c = first; c <= last; ++c) blended[std::size_t(c)] = top[c] * (256 - fy) + bottom[c] * fy;
        uint32_t* dst = out + std::size_t(row) * std::size_t(pitch);
        for (int i = 0; i < w; ++i) {
            const int sx = xs[std::size_t(i)], c = sx >> 8, fx = sx & 255;
            const int a = blended[std::size_t(c)] * (256 - fx) + blended[std::size_t(c) + 1] * fx;
            dst[i] = uint32_t((a + (1 << 15)) >> 16) << 24 | rgb;
        }
    }
}
