// Rasterising the shapes a level button is made of (a disc and a ring, as large as they are
// on a 1080 × 1920 screen), the way the drawer does when a button comes to rest, and the
// tutorial's shade over that screen, as each step of a tutorial moves its hole.
#include <benchmark/benchmark.h>

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Raster.h"
#include "platform/render/ShapeMesh.h"

namespace {

void Rasterise(benchmark::State& state, ShapeKind kind, bool oneFill) {
    Camera camera;
    camera.SetScreenSize(1080, 1920);
    DrawItem item;
    item.sprite.shape = kind;
    item.sprite.thickness = 0.12f;
    item.color = {0.95f, 0.95f, 1, 1};
    item.size = {183 / camera.pixelsPerUnit(), 183 / camera.pixelsPerUnit()};
    item.transform = Affine{1, 0, 0, 1, 0.37f, 0.21f};
    Mesh mesh;
    BuildSpriteMesh(item, camera, mesh);
    const Vector2 centre = camera.WorldToScreenPoint({0.37f, 0.21f, 0});
    const int x0 = int(centre.x) - 92, y0 = int(centre.y) - 92;
    for (auto _ : state) {
        const std::vector<uint32_t> pixels = oneFill ? RasterArgbRuns(mesh, x0, y0, 185, 185) : RasterArgb(mesh, x0, y0, 185, 185);
        benchmark::DoNotOptimize(pixels.data());
    }
    state.counters["triangles"] = double(mesh.indices.size() / 3);
    state.counters["ns/px"] = benchmark::Counter(185.0 * 185.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The shade as the tutorial has it (4200 × 4200 canvas units, its hole 215 and its soft
// edge 90) over the whole screen, a band of 64 rows at a time as the drawer's tiles are made.
void TutorialShade(benchmark::State& state) {
    Camera camera;
    camera.SetScreenSize(1080, 1920);
    const float unit = 1 / camera.pixelsPerUnit();
    DrawItem item;
    item.sprite.shape = ShapeKind::Spotlight;
    item.sprite.cornerRadius = 215 * unit;
    item.sprite.softness = 90 * unit;
    item.color = {0.04f, 0.03f, 0.12f, 0.62f};
    item.size = {4200 * unit, 4200 * unit};
    item.transform = Affine{1, 0, 0, 1, 0.37f, 0.21f};
    Mesh mesh;
    BuildSpriteMesh(item, camera, mesh);
    std::vector<uint32_t> band(std::size_t(1080) * 64);
    for (auto _ : state) {
        for (int top = 0; top < 1920; top += 64) RasterArgbRuns(mesh, 0, top, 1080, 64, 1, band.data(), 1080);
        benchmark::DoNotOptimize(band.data());
    }
    state.counters["ns/px"] = benchmark::Counter(1080.0 * 1920.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void ButtonDisc(benchmark::State& state) { Rasterise(state, ShapeKind::Disc, true); }
void ButtonRing(benchmark::State& state) { Rasterise(state, ShapeKind::Ring, true); }

}  // namespace

BENCHMARK(ButtonDisc)->Unit(benchmark::kMicrosecond);
BENCHMARK(ButtonRing)->Unit(benchmark::kMicrosecond);
BENCHMARK(TutorialShade)->Unit(benchmark::kMicrosecond);
