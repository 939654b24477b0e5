// A 1080 × 1920 screen blended over once, as a fading list, a translucent shade or a dimmed
// screen does in a frame: by SDL's software blitter and filler, and by the drawer's own loops.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/PixelBlend.h"

namespace {

constexpr int kW = 1080, kH = 1920;

// Owns both surfaces for as long as a benchmark runs. Only the image has an alpha channel; the
// picture underneath is opaque.
struct Screen {
    Screen() : image(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888)),
               picture(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888)) {
        // Soft shapes: mostly clear or opaque, with edges of every alpha between.
        auto* src = static_cast<uint32_t*>(image->pixels);
        auto* dst = static_cast<uint32_t*>(picture->pixels);
        for (int i = 0; i < kW * kH; ++i) {
            // Every seventh pixel takes a varying alpha (i = 7 gives 259 & 255 = 3); of the
            // others, every third row starting with row 0 is clear and the rest are opaque.
            const uint32_t a = i % 7 == 0 ? uint32_t(i * 37) & 255 : (i / kW) % 3 == 0 ? 0 : 255;
            src[i] = a << 24 | (uint32_t(i * 13) & 0xFFFFFF);
            dst[i] = uint32_t(i * 29) & 0xFFFFFF;
        }
        SDL_SetSurfaceBlendMode(image, SDL_BLENDMODE_BLEND);
    }
    ~Screen() { SDL_FreeSurface(image), SDL_FreeSurface(picture); }
    SDL_Surface* image;
    SDL_Surface* picture;
};

void PerPixel(benchmark::State& state) {
    // The counter multiplies the pixels by the iterations, divides by the time and inverts the
    // result to seconds per pixel: 2,073,600 pixels in 2.0736 ms come out as 1n, one nanosecond
    // each.
    state.counters["ns/px"] = benchmark::Counter(double(kW) * kH, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void SdlImage(benchmark::State& state) {
    Screen s;
    // The surface's alpha multiplies each pixel's own, so 255 leaves the image as it is and 128
    // roughly halves it.
    SDL_SetSurfaceAlphaMod(s.image, Uint8(state.range(0)));
    for (auto _ : state) SDL_BlitSurface(s.image, nullptr, s.picture, nullptr);
    PerPixel(state);
}

void OwnImage(benchmark::State& state) {
    Screen s;
    for (auto _ : state)
        PixelBlend::Image(static_cast<uint32_t*>(s.image->pixels), kW, static_cast<uint32_t*>(s.picture->pixels), kW, kW, kH, Uint8(state.range(0)));
    PerPixel(state);
}

void SdlFill(benchmark::State& state) {
    Screen s;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(s.picture);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 10, 8, 30, 158);
    for (auto _ : state) {
        SDL_RenderFillRect(renderer, nullptr);
        // SDL queues render commands, so without the flush the fill could run outside the pass
        // that is being timed.
        SDL_RenderFlush(renderer);
    }
    // The renderer draws into the picture, so it goes first; the Screen frees its surfaces when
    // the function returns.
    SDL_DestroyRenderer(renderer);
    PerPixel(state);
}

void OwnFill(benchmark::State& state) {
    Screen s;
    for (auto _ : state) PixelBlend::Fill(static_cast<uint32_t*>(s.picture->pixels), kW, kW, kH, 10, 8, 30, 158);
    PerPixel(state);
}

}  // namespace

BENCHMARK(SdlImage)->Arg(255)->Arg(128)->Unit(benchmark::kMillisecond);
BENCHMARK(OwnImage)->Arg(255)->Arg(128)->Unit(benchmark::kMillisecond);
BENCHMARK(SdlFill)->Unit(benchmark::kMillisecond);
BENCHMARK(OwnFill)->Unit(benchmark::kMillisecond);
