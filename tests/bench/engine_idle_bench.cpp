// The frame loop on an empty scene, paced to 60 fps for 5 s: compare CPU time with real time
// (run under /usr/bin/time -v for the process's CPU share and memory).
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"

static void EmptySceneAt60FpsFor5s(benchmark::State& state) {
    for (auto _ : state) {
        Engine engine;
        engine.RegisterScene(0, "Empty", [](Engine&) {});
        engine.Boot(0);
        engine.Run(300);
        benchmark::DoNotOptimize(engine.time().frameCount());
    }
}
BENCHMARK(EmptySceneAt60FpsFor5s)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
