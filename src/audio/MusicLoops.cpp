// Each track is sixteen bars of 4/4 in the form A A' B A'': a four-bar bed of soft pad, a bass
// on beats one and three and an eighth-note arpeggio over the A chords, the same over the B
// chords, and a bell melody over all sixteen bars that varies the A sections (the menu's
// also plays over the first A). Both beds end on the same bar and each lies on a circle of
// exactly four bars, so every section join (and the loop point) continues the same sound
// without a click. A loop is made a stretch at a time, as it plays.
#include "audio/MusicLoops.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "audio/Synth.h"

namespace {

using synth::MidiToHz;
using synth::Partial;

constexpr Partial kPad[] = {{1, 1}, {2, 0.18f, 1.5f}, {3, 0.05f, 2}};
constexpr Partial kBass[] = {{1, 1}, {2, 0.3f, 1.5f}};
constexpr Partial kArp[] = {{1, 1}, {2, 0.35f, 2}, {3, 0.12f, 3}};
constexpr Partial kBell[] = {{1, 1}, {2, 0.2f, 2}, {3, 0.05f, 3}};

constexpr int kBarsPerSection = 4;
constexpr int kBeatsPerBar = 4;
constexpr int kSectionBeats = kBarsPerSection * kBeatsPerBar;

struct Chord {
    int bass;
    std::array<int, 3> pad;
};
using Progression = std::array<Chord, kBarsPerSection>;

struct Note {
    double beat;  // from the start of the sixteen bars
    int midi;
    double beats;
};

struct Track {
    double bpm;
    Progression a, b;        // both end on the same chord: the joins stay seamless
    std::array<int, 8> arp;  // chord tone per eighth (3 = root an octave up), -1 rest
    int arpOctave;           // semitones above the pad
    float melodyGain;
    std::vector<Note> melody;
};

Track Menu() {
    // C major: A is I–vi–IV–V, B is IV–iii–vi–V.
    const Chord C{48, {60, 64, 67}}, Am{45, {60, 64, 69}}, F{41, {60, 65, 69}}, G{43, {59, 62, 67}},
        Em{40, {59, 64, 67}};
    return {72, {C, Am, F, G}, {F, Em, Am, G}, {0, -1, 1, 2, 3, -1, 2, 1}, 12, 0.17f,
            {// A: the theme
             {0, 76, 2}, {2, 79, 1}, {3, 76, 1}, {4, 72, 2}, {6, 74, 1}, {7, 76, 1},
             {8, 77, 2}, {10, 76, 1}, {11, 72, 1}, {12, 74, 3}, {15, 71, 1},
             // A': the theme climbing higher and turning back
             {16, 76, 2}, {18, 79, 1}, {19, 81, 1}, {20, 79, 2}, {22, 76, 1}, {23, 74, 1},
             {24, 77, 1}, {25, 76, 1}, {26, 74, 1}, {27, 72, 1}, {28, 74, 2}, {30, 71, 1}, {31, 74, 1},
             // B
             {32, 81, 2}, {34, 77, 1}, {35, 76, 1}, {36, 79, 2}, {38, 76, 2},
             {40, 76, 1}, {41, 72, 1}, {42, 69, 2}, {44, 71, 2}, {46, 74, 2},
             // A'': the theme, closing low
             {48, 76, 2}, {50, 79, 1}, {51, 76, 1}, {52, 72, 2}, {54, 74, 1}, {55, 76, 1},
             {56, 77, 2}, {58, 76, 1}, {59, 72, 1}, {60, 74, 2}, {62, 71, 1}, {63, 67, 1}}};
}

Track Game1() {
    // A minor: A is i–VI–III–VII, B is iv–VI–i–VII; the bells only from the second A on.
    const Chord Am{45, {57, 60, 64}}, F{41, {57, 60, 65}}, C{48, {55, 60, 64}}, G{43, {55, 59, 62}},
        Dm{38, {57, 62, 65}};
    return {84, {Am, F, C, G}, {Dm, F, Am, G}, {0, 2, 1, 3, 0, 2, 1, -1}, 12, 0.13f,
            {{16, 76, 3}, {19, 74, 1}, {20, 72, 4}, {24, 72, 2}, {26, 71, 1}, {27, 72, 1}, {28, 74, 4},
             {32, 77, 2}, {34, 76, 2}, {36, 72, 4}, {40, 76, 2}, {42, 72, 2}, {44, 71, 4},
             {48, 69, 2}, {50, 72, 2}, {52, 77, 3}, {55, 76, 1}, {56, 76, 2}, {58, 79, 2}, {60, 74, 3}, {63, 71, 1}}};
}

Track Game2() {
    // F major, the arpeggio up high and sparse: A is I–vi–IV–V, B is ii–iii–IV–V.
    const Chord F{41, {57, 60, 65}}, Dm{38, {57, 62, 65}}, Bb{34, {58, 62, 65}}, C{36, {55, 60, 64}},
        Gm{43, {55, 58, 62}}, Am{45, {57, 60, 64}};
    return {92, {F, Dm, Bb, C}, {Gm, Am, Bb, C}, {0, -1, 2, 1, 3, -1, 1, 2}, 24, 0.12f,
            {{16, 72, 2}, {18, 77, 2}, {20, 74, 4}, {24, 74, 2}, {26, 70, 2}, {28, 72, 4},
             {32, 74, 2}, {34, 70, 2}, {36, 72, 2}, {38, 76, 2}, {40, 77, 3}, {43, 74, 1}, {44, 72, 2}, {46, 67, 2},
             {48, 77, 2}, {50, 81, 2}, {52, 77, 4}, {56, 74, 2}, {58, 77, 2}, {60, 76, 2}, {62, 72, 2}}};
}

// Four bars of pad, bass and arpeggio over `chords`, laid on a circle of exactly four bars:
// the tails of the last bar ring on at the start.
std::vector<synth::Tone> Bed(const Track& t, const Progression& chords, double beat) {
    const double bar = kBeatsPerBar * beat;
    std::vector<synth::Tone> tones;
    for (int b = 0; b < kBarsPerSection; ++b) {
        const Chord& c = chords[size_t(b)];
        const double at = b * bar;
        for (int note : c.pad)
            tones.push_back({.frequency = MidiToHz(note), .start = at, .length = bar + 0.6, .attack = 0.4,
                             .release = 0.9, .decay = 5, .gain = 0.13f, .partials = kPad});
        for (int half = 0; half < 2; ++half)
            tones.push_back({.frequency = MidiToHz(c.bass), .start = at + half * 2 * beat, .length = 2 * beat,
                             .attack = 0.015, .release = 0.3, .decay = 1.0, .gain = 0.32f, .partials = kBass});
        for (int e = 0; e < 8; ++e) {
            const int pick = t.arp[size_t(e)];
            if (pick < 0) continue;
            const int note = (pick == 3 ? c.pad[0] + 12 : c.pad[size_t(pick)]) + t.arpOctave;
            tones.push_back({.frequency = MidiToHz(note), .start = at + e * beat / 2, .length = 0.9,
                             .attack = 0.004, .release = 0.3, .decay = 0.35, .gain = e == 0 ? 0.12f : 0.09f,
                             .partials = kArp});
        }
    }
    return tones;
}

// The bells over all sixteen bars, on the circle of the whole loop.
std::vector<synth::Tone> Melody(const Track& t, double beat) {
    std::vector<synth::Tone> tones;
    for (const Note& n : t.melody)
        tones.push_back({.frequency = MidiToHz(n.midi), .start = n.beat * beat, .length = n.beats * beat + 0.5,
                         .attack = 0.012, .release = 0.45, .decay = 1.1, .gain = t.melodyGain, .partials = kBell});
    return tones;
}

std::optional<Track> TrackOf(AudioClipType type) {
    switch (type) {
        case AudioClipType::AC_BGM_MENU: return Menu();
        case AudioClipType::AC_BGM_GAME_1: return Game1();
        case AudioClipType::AC_BGM_GAME_2: return Game2();
        default: return std::nullopt;
    }
}

}  // namespace

MusicLoop::MusicLoop(AudioClipType type, int rate) : rate_(rate) {
    const std::optional<Track> track = TrackOf(type);
    if (!track || rate <= 0) return;
    // A whole, even number of samples per beat keeps every eighth note on a sample.
    const long beatSamples = 2 * std::lround(rate * 30.0 / track->bpm);
    const double beat = double(beatSamples) / rate;
    section_ = kSectionBeats * beatSamples;
    frames_ = kSections * section_;
    bedA_ = Bed(*track, track->a, beat);
    bedB_ = Bed(*track, track->b, beat);
    melody_ = Melody(*track, beat);
}

void MusicLoop::Render(long offset, std::span<float> out) const {
    std::fill(out.begin(), out.end(), 0.0f);
    if (frames_ == 0) return;
    for (size_t done = 0; done < out.size();) {
        const long at = ((offset + long(done)) % frames_ + frames_) % frames_;
        const long section = at / section_, inSection = at - section * section_;
        const std::span<float> piece = out.subspan(done, std::min(out.size() - done, size_t(section_ - inSection)));
        // The sections run A A' B A'': the B bed under the third, the A bed under the others.
        for (const synth::Tone& tone : section == 2 ? bedB_ : bedA_)
            synth::AddTone(piece, inSection, section_, rate_, tone, true);
        for (const synth::Tone& tone : melody_) synth::AddTone(piece, at, frames_, rate_, tone, true);
        done += piece.size();
    }
}

void MusicLoop::Render(long offset, std::span<float> out, MusicLevel level) const {
    Render(offset, out);
    for (float& v : out) v = (v - level.mean) * level.gain;
}

MusicLevelMeter::MusicLevelMeter(std::shared_ptr<const MusicLoop> loop) : loop_(std::move(loop)) {}

bool MusicLevelMeter::Step(long frames) {
    const long total = loop_->frames();
    if (stretch_.empty() && done_ < total) stretch_.resize(size_t(kStretch));
    for (const long goal = done_ + std::clamp(frames, 0L, total - done_); done_ < goal;) {
        const std::span<float> s(stretch_.data(), size_t(std::min(kStretch, total - done_)));
        loop_->Render(done_, s);
        for (float v : s) {
            sum_ += v;
            low_ = std::min(low_, v);
            high_ = std::max(high_, v);
        }
        done_ += long(s.size());
    }
    if (done_ < total) return false;
    stretch_ = {};  // nothing is held once the loop is measured
    return true;
}

MusicLevel MusicLevelMeter::level() const {
    if (done_ == 0) return {};
    const float mean = float(sum_ / double(done_));
    const float top = std::max(high_ - mean, mean - low_);
    return {mean, top > 0 ? MusicLoop::kPeak / top : 1.0f};
}
