// Tones and music loops made a stretch at a time come out as the whole would: a tone across a
// loop's end, one that starts before its buffer, a glide and a tone longer than its loop, each
// against its closed form, and every music loop cut in odd places against the loop made at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "audio/MusicLoops.h"
#include "audio/SoundBank.h"
#include "audio/Synth.h"

namespace {

constexpr int kRate = 8000;
constexpr long kSize = 1000;
constexpr synth::Partial kPartials[] = {{1, 1}, {2, 0.4f, 2}, {3, 0.2f, 3}};

struct Case {
    const char* name;
    synth::Tone tone;
    bool wrap;
};

const Case kCases[] = {
    {"across the loop's end", {.frequency = 440, .start = 900.0 / kRate, .length = 300.0 / kRate, .attack = 0.004,
                               .release = 0.01, .decay = 0.05, .gain = 0.5f, .partials = kPartials}, true},
    {"from before the buffer", {.frequency = 300, .start = -50.0 / kRate, .length = 400.0 / kRate, .release = 0.01,
                                .decay = 0.02, .partials = kPartials}, false},
    {"gliding", {.frequency = 900, .start = 100.0 / kRate, .length = 600.0 / kRate, .release = 0.01, .decay = 0.1,
                 .glide = -1.5, .partials = kPartials}, false},
    {"longer than its loop", {.frequency = 250, .start = 700.0 / kRate, .length = 2500.0 / kRate, .attack = 0.02,
                              .release = 0.05, .decay = 0, .gain = 0.3f, .partials = kPartials}, true},
};

// The tone's sample i in closed form: each partial's level falls as e^(-rate·t), its phase is
// the sum of its per-sample steps (which a glide multiplies by g each sample), under a linear
// attack and a smoothstep release.
double ClosedForm(const synth::Tone& t, long i) {
    const long count = std::lround(t.length * kRate);
    const long attack = std::max(1L, std::lround(t.attack * kRate));
    const long release = std::max(1L, std::lround(t.release * kRate));
    const double g = std::exp2(t.glide / kRate);
    double sum = 0;
    for (const synth::Partial& p : t.partials) {
        const double w = 2 * std::numbers::pi * t.frequency * p.ratio / kRate;
        const double phase = t.glide != 0 ? w * (std::pow(g, double(i)) - 1) / (g - 1) : w * double(i);
        const double decay = t.decay > 0 ? std::exp(-p.decayRate * double(i) / (t.decay * kRate)) : 1.0;
        sum += double(t.gain) * p.gain * decay * std::sin(phase);
    }
    if (i < attack) sum *= double(i) / double(attack);
    if (count - i < release) {
        const double x = double(count - i) / double(release);
        sum *= x * x * (3 - 2 * x);
    }
    return sum;
}

std::vector<double> Expected(const Case& c) {
    std::vector<double> out(size_t(kSize), 0.0);
    const long first = std::lround(c.tone.start * kRate);
    for (long i = 0; i < std::lround(c.tone.length * kRate); ++i) {
        long at = first + i;
        if (c.wrap) at = ((at % kSize) + kSize) % kSize;
        if (at >= 0 && at < kSize) out[size_t(at)] += ClosedForm(c.tone, i);
    }
    return out;
}

TEST(SynthStretchTest, ATonesStretchesAddUpToItsClosedForm) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::vector<double> want = Expected(c);
        std::vector<float> whole(size_t(kSize), 0.0f);
        synth::AddTone(whole, kRate, c.tone, c.wrap);
        // Cut unevenly: single samples, odd sizes and one stretch over the loop's end region.
        std::vector<float> cut(size_t(kSize), 0.0f);
        const long sizes[] = {1, 3, 250, 7, 333, 1, 405};
        long at = 0;
        for (long n : sizes) {
            synth::AddTone(std::span(cut).subspan(size_t(at), size_t(n)), at, kSize, kRate, c.tone, c.wrap);
            at += n;
        }
        ASSERT_EQ(at, kSize);
        for (size_t i = 0; i < size_t(kSize); ++i) {
            EXPECT_NEAR(whole[i], want[i], 1e-5) << "sample " << i << " of the whole";
            EXPECT_NEAR(cut[i], want[i], 1e-5) << "sample " << i << " of the stretches";
        }
    }
}

// The stretches a player asks for cross section joins and the loop point anywhere.
TEST(SynthStretchTest, AMusicLoopCutAnywhereIsTheLoopMadeAtOnce) {
    for (AudioClipType type : {AudioClipType::AC_BGM_MENU, AudioClipType::AC_BGM_GAME_1, AudioClipType::AC_BGM_GAME_2}) {
        SCOPED_TRACE(AudioClipTypeName(type));
        const auto loop = SoundBank::Loop(type);
        const long frames = loop->frames();
        ASSERT_GT(frames, 0);
        std::vector<float> whole(static_cast<size_t>(frames));
        loop->Render(0, whole);
        // From a quarter before the end, round the loop point and on past the first join.
        const long from = frames - frames / 4 - 1234;
        std::vector<float> cut(size_t(frames / 2));
        for (size_t done = 0, n = 1; done < cut.size(); done += n, n = n * 7 % 4099 + 1) {
            n = std::min(n, cut.size() - done);
            loop->Render(from + long(done), std::span(cut).subspan(done, n));
        }
        float worst = 0;
        for (size_t i = 0; i < cut.size(); ++i)
            worst = std::max(worst, std::fabs(cut[i] - whole[size_t((from + long(i)) % frames)]));
        EXPECT_LT(worst, 1e-5f);
    }
}

}  // namespace
