// Each track is four bars of 4/4 over a chord progression: a soft pad, a bass on beats one
// and three, an eighth-note arpeggio, and for the menu a slow bell melody. Everything is
// rendered onto a circle of exactly four bars, so the loop point cannot click.
#include "audio/MusicLoops.h"

#include <array>
#include <cmath>

#include "audio/Synth.h"

namespace {

using synth::MidiToHz;
using synth::Partial;

constexpr Partial kPad[] = {{1, 1}, {2, 0.18f, 1.5f}, {3, 0.05f, 2}};
constexpr Partial kBass[] = {{1, 1}, {2, 0.3f, 1.5f}};
constexpr Partial kArp[] = {{1, 1}, {2, 0.35f, 2}, {3, 0.12f, 3}};
constexpr Partial kBell[] = {{1, 1}, {2, 0.2f, 2}, {3, 0.05f, 3}};

struct Chord {
    int bass;
    std::array<int, 3> pad;
};

struct Note {
    double beat;
    int midi;
    double beats;
};

struct Track {
    double bpm;
    std::array<Chord, 4> chords;
    std::array<int, 8> arp;  // chord tone per eighth (3 = root an octave up), -1 rest
    int arpOctave;           // semitones above the pad
    std::vector<Note> melody;
};

Track Menu() {
    // C major, I–vi–IV–V.
    return {72,
            {{{48, {60, 64, 67}}, {45, {60, 64, 69}}, {41, {60, 65, 69}}, {43, {59, 62, 67}}}},
            {0, -1, 1, 2, 3, -1, 2, 1},
            12,
            {{0, 76, 2}, {2, 79, 1}, {3, 76, 1}, {4, 72, 2}, {6, 74, 1}, {7, 76, 1},
             {8, 77, 2}, {10, 76, 1}, {11, 72, 1}, {12, 74, 3}, {15, 71, 1}}};
}

Track Game1() {
    // A minor, i–VI–III–VII.
    return {84,
            {{{45, {57, 60, 64}}, {41, {57, 60, 65}}, {48, {55, 60, 64}}, {43, {55, 59, 62}}}},
            {0, 2, 1, 3, 0, 2, 1, -1},
            12,
            {}};
}

Track Game2() {
    // F major, I–vi–IV–V, the arpeggio up high and sparse.
    return {92,
            {{{41, {57, 60, 65}}, {38, {57, 62, 65}}, {34, {58, 62, 65}}, {36, {55, 60, 64}}}},
            {0, -1, 2, 1, 3, -1, 1, 2},
            24,
            {}};
}

std::vector<float> Render(const Track& t, int rate) {
    // A whole, even number of samples per beat keeps every eighth note on a sample.
    const long beatSamples = 2 * std::lround(rate * 30.0 / t.bpm);
    const double beat = double(beatSamples) / rate;
    const double bar = 4 * beat;
    std::vector<float> buf(size_t(16 * beatSamples), 0.0f);
    for (int b = 0; b < 4; ++b) {
        const Chord& c = t.chords[size_t(b)];
        const double at = b * bar;
        for (int note : c.pad)
            synth::AddTone(buf, rate, {.frequency = MidiToHz(note), .start = at,
                                       .length = bar + 0.6, .attack = 0.4, .release = 0.9,
                                       .decay = 5, .gain = 0.13f, .partials = kPad}, true);
        for (int half = 0; half < 2; ++half)
            synth::AddTone(buf, rate, {.frequency = MidiToHz(c.bass), .start = at + half * 2 * beat,
                                       .length = 2 * beat, .attack = 0.015, .release = 0.3,
                                       .decay = 1.0, .gain = 0.32f, .partials = kBass}, true);
        for (int e = 0; e < 8; ++e) {
            const int pick = t.arp[size_t(e)];
            if (pick < 0) continue;
            const int note = (pick == 3 ? c.pad[0] + 12 : c.pad[size_t(pick)]) + t.arpOctave;
            synth::AddTone(buf, rate, {.frequency = MidiToHz(note), .start = at + e * beat / 2,
                                       .length = 0.9, .attack = 0.004, .release = 0.3,
                                       .decay = 0.35, .gain = e == 0 ? 0.12f : 0.09f,
                                       .partials = kArp}, true);
        }
    }
    for (const Note& n : t.melody)
        synth::AddTone(buf, rate, {.frequency = MidiToHz(n.midi), .start = n.beat * beat,
                                   .length = n.beats * beat + 0.5, .attack = 0.012,
                                   .release = 0.45, .decay = 1.1, .gain = 0.17f,
                                   .partials = kBell}, true);
    synth::RemoveDc(buf);
    synth::Normalize(buf, 0.6f);
    return buf;
}

}  // namespace

std::vector<float> SynthesizeMusic(AudioClipType type, int rate) {
    switch (type) {
        case AudioClipType::AC_BGM_MENU: return Render(Menu(), rate);
        case AudioClipType::AC_BGM_GAME_1: return Render(Game1(), rate);
        case AudioClipType::AC_BGM_GAME_2: return Render(Game2(), rate);
        default: return {};
    }
}
