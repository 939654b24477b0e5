// A frame of many presses and releases (a recording, a stuck device): the input's cost grows
// with their number, not faster. Google Benchmark fits the growth (BigO in the report).
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/PointerInjection.h"

static void FrameOfManyPresses(benchmark::State& state) {
    const int presses = int(state.range(0));
    for (auto _ : state) {
        Engine engine;
        for (int finger = 0; finger < presses; ++finger) {
            PointerInjection::Down(engine, {0, 0}, finger);
            PointerInjection::Up(engine, {0, 0}, finger);
        }
        for (int frame = 0; frame < 3; ++frame) engine.Step(1.0f / 60.0f);
        benchmark::DoNotOptimize(engine.input().touchCount());
    }
    state.SetComplexityN(presses);
}
BENCHMARK(FrameOfManyPresses)->RangeMultiplier(4)->Range(1000, 64000)->Complexity()->Unit(benchmark::kMillisecond);
