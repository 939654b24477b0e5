// Start-up cost of synthesising the whole sound bank (effects and the three music loops).
#include <benchmark/benchmark.h>

#include "audio/SoundBank.h"

static void BM_SynthesizeSoundBank(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SoundBank::Synthesize());
}
BENCHMARK(BM_SynthesizeSoundBank)->Unit(benchmark::kMillisecond);
