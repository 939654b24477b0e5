// Each effect is a few tones with their own partials and envelopes. Levels stay modest
// (peaks 0.5–0.7) so several can overlap with the music before the mixer's limiter acts.
#include "audio/SoundEffects.h"

#include "audio/Synth.h"

namespace {

using synth::MidiToHz;
using synth::Partial;
using synth::Tone;

constexpr Partial kSine[] = {{1, 1}};
constexpr Partial kClick[] = {{1, 1}, {2, 0.25f, 2}};
constexpr Partial kPluck[] = {{1, 1}, {2, 0.5f, 1.8f}, {3, 0.3f, 2.5f}, {4, 0.15f, 3.5f}, {5, 0.08f, 4}};
constexpr Partial kBell[] = {{1, 1}, {2.76f, 0.2f, 2.5f}, {5.4f, 0.07f, 4}};
constexpr Partial kCoin[] = {{1, 1}, {3, 0.18f, 1.5f}, {5, 0.06f, 2}};
constexpr Partial kWood[] = {{1, 1}, {2.3f, 0.3f, 2.5f}};

std::vector<float> Buffer(int rate, double seconds) {
    return std::vector<float>(size_t(seconds * rate), 0.0f);
}

// A soft, short tick with a slight downward pitch: present but never sharp.
std::vector<float> Button(int rate) {
    auto b = Buffer(rate, 0.08);
    synth::AddTone(b, rate, {.frequency = 1150, .length = 0.07, .attack = 0.0015, .release = 0.02,
                             .decay = 0.016, .glide = -1.5, .partials = kClick});
    synth::AddTone(b, rate, {.frequency = 580, .length = 0.06, .attack = 0.002, .release = 0.02,
                             .decay = 0.02, .gain = 0.5f, .partials = kSine});
    synth::Normalize(b, 0.45f);
    return b;
}

// A bright pluck with a quieter fifth above: the satisfying "it bent".
std::vector<float> TouchEndCorrect(int rate) {
    auto b = Buffer(rate, 0.5);
    synth::AddTone(b, rate, {.frequency = MidiToHz(81), .length = 0.48, .attack = 0.002,
                             .release = 0.08, .decay = 0.16, .partials = kPluck});
    synth::AddTone(b, rate, {.frequency = MidiToHz(88), .start = 0.03, .length = 0.4,
                             .attack = 0.002, .release = 0.08, .decay = 0.12, .gain = 0.35f,
                             .partials = kPluck});
    synth::Normalize(b, 0.65f);
    return b;
}

// Air moving past: band-passed noise sweeping up and back, with a faint rising tone.
std::vector<float> ChangeLine(int rate) {
    auto b = Buffer(rate, 0.34);
    synth::AddSwish(b, rate, 0.0, 0.32, 500, 3200, 1.0f, 0x5EED);
    synth::AddTone(b, rate, {.frequency = 420, .length = 0.3, .attack = 0.1, .release = 0.15,
                             .glide = 2.0, .gain = 0.08f, .partials = kSine});
    synth::Normalize(b, 0.5f);
    return b;
}

// A rising major arpeggio of soft bells that rings out: the level is done.
std::vector<float> Finish(int rate) {
    auto b = Buffer(rate, 1.7);
    const int notes[] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i)
        synth::AddTone(b, rate, {.frequency = MidiToHz(notes[i]), .start = 0.09 * i,
                                 .length = 1.6 - 0.09 * i, .attack = 0.003, .release = 0.35,
                                 .decay = 0.5, .gain = i == 4 ? 0.8f : 1.0f, .partials = kBell});
    synth::Normalize(b, 0.7f);
    return b;
}

// The classic two-step coin: a short B, then a ringing E a fourth above.
std::vector<float> GetCoin(int rate) {
    auto b = Buffer(rate, 0.5);
    synth::AddTone(b, rate, {.frequency = MidiToHz(83), .length = 0.075, .attack = 0.002,
                             .release = 0.012, .decay = 0.2, .partials = kCoin});
    synth::AddTone(b, rate, {.frequency = MidiToHz(88), .start = 0.07, .length = 0.42,
                             .attack = 0.002, .release = 0.1, .decay = 0.16, .partials = kCoin});
    synth::Normalize(b, 0.55f);
    return b;
}

// A small hollow wooden knock, like a little box being set down.
std::vector<float> SmallBox(int rate) {
    auto b = Buffer(rate, 0.18);
    synth::AddTone(b, rate, {.frequency = 430, .length = 0.16, .attack = 0.002, .release = 0.04,
                             .decay = 0.045, .glide = -1.2, .partials = kWood});
    synth::AddTone(b, rate, {.frequency = 860, .start = 0.004, .length = 0.08, .attack = 0.002,
                             .release = 0.03, .decay = 0.02, .gain = 0.4f, .partials = kSine});
    synth::Normalize(b, 0.55f);
    return b;
}

// A latch click, then a quick rising arpeggio of plucks: something opened.
std::vector<float> Unlock(int rate) {
    auto b = Buffer(rate, 0.95);
    synth::AddTone(b, rate, {.frequency = 2400, .length = 0.03, .attack = 0.001, .release = 0.01,
                             .decay = 0.006, .gain = 0.5f, .partials = kSine});
    const int notes[] = {67, 72, 76, 79};
    for (int i = 0; i < 4; ++i)
        synth::AddTone(b, rate, {.frequency = MidiToHz(notes[i]), .start = 0.05 + 0.065 * i,
                                 .length = 0.85 - 0.065 * i, .attack = 0.002, .release = 0.15,
                                 .decay = 0.25, .gain = 0.8f, .partials = kPluck});
    synth::Normalize(b, 0.6f);
    return b;
}

}  // namespace

std::vector<float> SynthesizeEffect(AudioClipType type, int rate) {
    switch (type) {
        case AudioClipType::AC_BUTTON: return Button(rate);
        case AudioClipType::AC_CHANGE_LINE: return ChangeLine(rate);
        case AudioClipType::AC_FINISH: return Finish(rate);
        case AudioClipType::AC_GET_COIN: return GetCoin(rate);
        case AudioClipType::AC_SMALL_BOX: return SmallBox(rate);
        case AudioClipType::AC_TOUCHEND_CORRECT: return TouchEndCorrect(rate);
        case AudioClipType::AC_UNLOCK: return Unlock(rate);
        case AudioClipType::AC_BGM_GAME_1:
        case AudioClipType::AC_BGM_GAME_2:
        case AudioClipType::AC_BGM_MENU: break;
    }
    return {};
}
