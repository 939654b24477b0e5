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
    const std::size_t n = std::size_t(std::max(0, w));
    std::vector<int> xs(n);
    for (std::size_t i = 0; i < n; ++i) xs[i] = place(x + int(i), atX, stride);
    // The two reduced rows around a drawn row smoothed across for each drawn column, once for
    // the drawn rows that share them; each pixel is then a weighted sum of two, in whole
    // numbers, the same as smoothing down first.
    std::vector<int> upper(n), lower(n);
    int across = -1;  // the reduced row `upper` holds
    for (int row = 0; row < h; ++row) {
        const int sy = place(y + row, atY, rows), fy = sy & 255;
        if (sy >> 8 != across) {
            across = sy >> 8;
            const uint8_t* top = &alpha[std::size_t(across) * std::size_t(stride)];
            const uint8_t* bottom = top + stride;
            for (std::size_t i = 0; i < n; ++i) {
                const int c = xs[i] >> 8, fx = xs[i] & 255;
                upper[i] = top[c] * (256 - fx) + top[c + 1] * fx;
                lower[i] = bottom[c] * (256 - fx) + bottom[c + 1] * fx;
            }
        }
        uint32_t* dst = out + std::size_t(row) * std::size_t(pitch);
        for (std::size_t i = 0; i < n; ++i) {
            const int a = upper[i] * (256 - fy) + lower[i] * fy;
            dst[i] = uint32_t((a + (1 << 15)) >> 16) << 24 | rgb;
        }
    }
}
