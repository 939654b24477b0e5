// A background's glow as large as the menu's at 1080 × 1920 (841 × 860 pixels, kept at a
// quarter), sampled back up a band of 64 rows at a time, as the drawer draws it.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/ShapeMesh.h"
#include "platform/render/SoftLight.h"

namespace {

void GlowSample(benchmark::State& state) {
    Camera camera;
    camera.SetScreenSize(1080, 1920);
    DrawItem item;
    item.sprite.shape = ShapeKind::Glow;
    item.color = {0.6f, 0.4f, 1, 0.5f};
    item.size = {841 / camera.pixelsPerUnit(), 860 / camera.pixelsPerUnit()};
    item.transform = Affine{1, 0, 0, 1, 0, 0};
    Mesh mesh;
    BuildSpriteMesh(item, camera, mesh);
    const Vector2 centre = camera.WorldToScreenPoint({0, 0, 0});
    const int x0 = int(centre.x) - 420, y0 = int(centre.y) - 430;
    const SoftLight light = SoftLight::Make(mesh, x0, y0, 841, 860, 4, 0x9966FF);
    std::vector<uint32_t> band(std::size_t(841) * 64);
    for (auto _ : state) {
        for (int top = 0; top < 860; top += 64)
            light.Sample(float(x0), float(y0), 1, x0, y0 + top, 841, std::min(64, 860 - top), band.data(), 841);
        benchmark::DoNotOptimize(band.data());
    }
    state.counters["ns/px"] = benchmark::Counter(841.0 * 860.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(GlowSample)->Unit(benchmark::kMicrosecond);
