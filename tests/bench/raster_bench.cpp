// Rasterising the shapes a level button is made of (a disc and a ring, as large as they are
// on a 1080 × 1920 screen), the way the drawer does when a button comes to rest.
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

void ButtonDisc(benchmark::State& state) { Rasterise(state, ShapeKind::Disc, true); }
void ButtonRing(benchmark::State& state) { Rasterise(state, ShapeKind::Ring, true); }

}  // namespace

BENCHMARK(ButtonDisc)->Unit(benchmark::kMicrosecond);
BENCHMARK(ButtonRing)->Unit(benchmark::kMicrosecond);
