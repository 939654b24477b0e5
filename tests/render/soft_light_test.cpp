// A soft light sampled back up: any part drawn again (a band of rows, a column, a clipped
// corner) matches the same pixels of the whole, at scale 1 and scaled, and the smoothing lies
// between the reduced pixels around each drawn one.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/render/SoftLight.h"

namespace {

// A reduced light of known alphas: a ramp across and down, with a bright spot.
SoftLight Light(int reduce) {
    SoftLight light;
    light.reduce = reduce;
    light.w = 157, light.h = 121;
    light.stride = (light.w + reduce - 1) / reduce + 2;
    light.rows = (light.h + reduce - 1) / reduce + 2;
    for (int y = 0; y < light.rows; ++y)
        for (int x = 0; x < light.stride; ++x) light.alpha.push_back(uint8_t((x * 7 + y * 11 + (x == 9 && y == 5 ? 200 : 0)) & 255));
    light.rgb = 0x336699;
    return light;
}

TEST(SoftLight, APartSampledAgainMatchesTheWhole) {
    const struct {
        int reduce;
        float scale, atX, atY;
    } cases[] = {{4, 1, 10.25f, -3.5f}, {2, 1, 0, 0}, {4, 1.37f, -20.6f, 7.1f}, {1, 0.8f, 3.3f, 3.3f}};
    for (const auto& c : cases) {
        SCOPED_TRACE("reduced " + std::to_string(c.reduce) + ", scale " + std::to_string(c.scale));
        const SoftLight light = Light(c.reduce);
        const int x0 = -30, y0 = -20, w = 260, h = 200;
        std::vector<uint32_t> whole(std::size_t(w) * h);
        light.Sample(c.atX, c.atY, c.scale, x0, y0, w, h, whole.data(), w);
        const struct {
            int x, y, w, h;
        } parts[] = {{0, 0, w, 64}, {0, 63, w, 1}, {17, 5, 1, h - 5}, {101, 77, 33, 41}, {3, 150, 250, 50}};
        for (const auto& p : parts) {
            std::vector<uint32_t> part(std::size_t(p.w) * p.h);
            light.Sample(c.atX, c.atY, c.scale, x0 + p.x, y0 + p.y, p.w, p.h, part.data(), p.w);
            int differing = 0;
            for (int y = 0; y < p.h; ++y)
                for (int x = 0; x < p.w; ++x)
                    differing += part[std::size_t(y) * p.w + x] != whole[std::size_t(p.y + y) * w + std::size_t(p.x + x)];
            EXPECT_EQ(differing, 0) << "the part at " << p.x << "," << p.y << " of " << p.w << " × " << p.h;
        }
        for (uint32_t px : whole) ASSERT_EQ(px & 0xFFFFFF, light.rgb) << "the light's colour under every alpha";
    }
}

TEST(SoftLight, SmoothingStaysBetweenTheReducedPixelsAround) {
    const SoftLight light = Light(4);
    std::vector<uint32_t> pixels(std::size_t(light.w) * light.h);
    light.Sample(0, 0, 1, 0, 0, light.w, light.h, pixels.data(), light.w);
    for (int y = 0; y < light.h; ++y)
        for (int x = 0; x < light.w; ++x) {
            // The reduced pixels whose centres lie around this one's (the reduced image has a
            // border of one pixel, its centres at half pixels).
            const int cx = int((float(x) + 0.5f) / 4 + 0.5f), cy = int((float(y) + 0.5f) / 4 + 0.5f);
            int lo = 255, hi = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const int a = light.alpha[std::size_t(cy + dy) * light.stride + std::size_t(cx + dx)];
                    lo = std::min(lo, a), hi = std::max(hi, a);
                }
            const int a = int(pixels[std::size_t(y) * light.w + x] >> 24);
            ASSERT_GE(a, lo) << x << "," << y;
            ASSERT_LE(a, hi) << x << "," << y;
        }
}

}  // namespace
