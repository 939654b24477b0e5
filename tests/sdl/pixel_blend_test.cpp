// The drawer's own blends against SDL's software blitter and filler, pixel for pixel: every
// source level and alpha over destinations across the range, at several modulations, read
// through strides wider than the rows; in whole rows (four pixels at a time where the machine
// can) and a column at a time (one by one).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/PixelBlend.h"

namespace {

constexpr int kSide = 256;  // a source pixel for each level (x) and alpha (y)
// The seven spare pixels at the end of each row make stride and width differ, so a blend that
// steps by the width lands on the wrong pixels from the second row on.
constexpr int kStride = kSide + 7;

struct Surface {
    explicit Surface(Uint32 format) : s(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, format)) {}
    ~Surface() { SDL_FreeSurface(s); }
    // SDL gives the pitch in bytes, hence the division by the four bytes of a pixel.
    uint32_t& at(int x, int y) const { return static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x]; }
    SDL_Surface* s;
};

// Each channel varies differently over the square and wraps at 256: level 15 at x = 250, y = 0
// gives red 9, green 240, blue 245.
uint32_t Destination(int x, int y, int level) {
    return uint32_t((level + x) & 255) << 16 | uint32_t((255 - level + y) & 255) << 8 | (uint32_t(level ^ x ^ y) & 255);
}

// The pixels that differ in colour (the top byte is not shown).
int Differing(const Surface& sdl, const std::vector<uint32_t>& ours) {
    int n = 0;
    // Each side is read through its own stride, so the spare pixels are not compared.
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) n += ((sdl.at(x, y) ^ ours[std::size_t(y) * kStride + x]) & 0xFFFFFF) != 0;
    return n;
}

class ImageBlend : public ::testing::TestWithParam<int> {};

TEST_P(ImageBlend, MatchesSdlsBlitBitForBit) {
    const Uint8 mod = Uint8(GetParam());
    Surface src(SDL_PIXELFORMAT_ARGB8888), dst(SDL_PIXELFORMAT_RGB888);
    std::vector<uint32_t> image(std::size_t(kStride) * kSide, 0xDEADBEEF);
    // Both sources get the same pixel: x = 16, y = 128 is alpha 128, red 16, green 239, blue 74.
    // The spare pixels keep 0xDEADBEEF.
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            image[std::size_t(y) * kStride + x] = src.at(x, y) = uint32_t(y) << 24 | uint32_t(x) << 16 | uint32_t(255 - x) << 8 | uint32_t(x ^ 0x5a);
    // SDL keeps the blend mode and modulation on the source surface, while PixelBlend::Image takes
    // the modulation as an argument.
    SDL_SetSurfaceBlendMode(src.s, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceAlphaMod(src.s, mod);
    for (int level = 0; level < 256; level += 15) {
        std::vector<uint32_t> ours(std::size_t(kStride) * kSide);
        // The blit overwrites dst, so both sides are refilled for every level.
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) ours[std::size_t(y) * kStride + x] = dst.at(x, y) = Destination(x, y, level);
        // Copied before any blending, so the column pass starts from the same destination.
        std::vector<uint32_t> inColumns = ours;
        ASSERT_EQ(SDL_BlitSurface(src.s, nullptr, dst.s, nullptr), 0);
        PixelBlend::Image(image.data(), kStride, ours.data(), kStride, kSide, kSide, mod);
        for (int x = 0; x < kSide; ++x) PixelBlend::Image(image.data() + x, kStride, inColumns.data() + x, kStride, 1, kSide, mod);
        EXPECT_EQ(Differing(dst, ours), 0) << "alpha modulated by " << int(mod) << ", destination level " << level;
        EXPECT_EQ(Differing(dst, inColumns), 0) << "a column at a time, alpha modulated by " << int(mod) << ", destination level " << level;
    }
}

INSTANTIATE_TEST_SUITE_P(Modulations, ImageBlend, ::testing::Values(255, 254, 200, 128, 37, 1, 0),
                         [](const auto& info) { return "AlphaMod" + std::to_string(info.param); });

TEST(FillBlend, MatchesSdlsRendererFillBitForBit) {
    Surface dst(SDL_PIXELFORMAT_RGB888);
    // The renderer draws into dst's pixels, so it is destroyed before dst is freed at the end of
    // the scope.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(dst.s);
    ASSERT_NE(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // Alpha runs 1, 4, … 253; the extremes 0 and 255 are not covered here.
    for (int a = 1; a < 255; a += 3)
        for (int level = 0; level < 256; level += 51) {
            std::vector<uint32_t> ours(std::size_t(kStride) * kSide);
            for (int y = 0; y < kSide; ++y)
                for (int x = 0; x < kSide; ++x) ours[std::size_t(y) * kStride + x] = dst.at(x, y) = Destination(x, y, 0);
            // Level 51 gives red 51, green 204, blue 0, so the channels seldom agree and a swapped
            // pair shows.
            const Uint8 r = Uint8(level), g = Uint8(255 - level), b = Uint8(level ^ 0x33);
            SDL_SetRenderDrawColor(renderer, r, g, b, Uint8(a));
            SDL_RenderFillRect(renderer, nullptr);
            // SDL may queue draw commands; the flush puts the fill into dst before it is compared
            // and refilled.
            SDL_RenderFlush(renderer);
            std::vector<uint32_t> inColumns = ours;
            PixelBlend::Fill(ours.data(), kStride, kSide, kSide, r, g, b, Uint8(a));
            for (int x = 0; x < kSide; ++x) PixelBlend::Fill(inColumns.data() + x, kStride, 1, kSide, r, g, b, Uint8(a));
            EXPECT_EQ(Differing(dst, ours), 0) << "alpha " << a << ", colour level " << level;
            EXPECT_EQ(Differing(dst, inColumns), 0) << "a column at a time, alpha " << a << ", colour level " << level;
        }
    SDL_DestroyRenderer(renderer);
}

}  // namespace
