// Start-up cost of preparing the sound bank (the effects made, the music loops measured), and
// what a music loop costs as it plays: a frame's stretch, and the second made when it starts.
#include <benchmark/benchmark.h>

#include <vector>

#include "audio/SoundBank.h"
#include "platform/audio/Mixer.h"

static void BM_SynthesizeSoundBank(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SoundBank::Synthesize());
}
BENCHMARK(BM_SynthesizeSoundBank)->Unit(benchmark::kMillisecond);

// Finding one loop's level: the whole loop made once, a stretch at a time.
static void BM_MeasureMusicLoop(benchmark::State& state) {
    const auto type = AudioClipType(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(SoundBank::Prepare(type));
}
BENCHMARK(BM_MeasureMusicLoop)
    ->Arg(int(AudioClipType::AC_BGM_MENU))
    ->Arg(int(AudioClipType::AC_BGM_GAME_1))
    ->Arg(int(AudioClipType::AC_BGM_GAME_2))
    ->Unit(benchmark::kMillisecond);

// One game frame's worth of the menu loop (1/60 s), at places all over the loop.
static void BM_MusicStretchAFrame(benchmark::State& state) {
    const auto loop = SoundBank::Loop(AudioClipType::AC_BGM_MENU);
    std::vector<float> out(size_t(SoundBank::kMusicRate / 60));
    long at = 0;
    for (auto _ : state) {
        loop->Render(at, out, {});
        benchmark::DoNotOptimize(out.data());
        at = (at + 7919 * long(out.size())) % loop->frames();
    }
}
BENCHMARK(BM_MusicStretchAFrame)->Unit(benchmark::kMicrosecond);

// A change of track as the game makes it: the new loop's first second is made in the call.
static void BM_PlayMusicLoop(benchmark::State& state) {
    auto entry = SoundBank::MakeEntry(AudioClipType::AC_BGM_GAME_1, SoundBank::Prepare(AudioClipType::AC_BGM_GAME_1));
    Mixer mixer;
    const auto player = mixer.AddPlayer();
    for (auto _ : state) mixer.Play(player, *entry.clip, true);
}
BENCHMARK(BM_PlayMusicLoop)->Unit(benchmark::kMillisecond);
