// Small building blocks for the game's synthesised sounds: tones made of decaying partials,
// filtered noise, and level helpers. Everything writes into a float buffer of one channel.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace synth {

// One partial of a tone: frequency ratio to the fundamental, level, and how much faster than
// the tone's own decay it dies away (2 = twice as fast).
struct Partial {
    float ratio;
    float gain;
    float decayRate = 1;
};

inline constexpr int kMaxPartials = 8;

struct Tone {
    double frequency;    // Hz of the fundamental
    double start = 0;    // seconds
    double length;       // seconds, release included
    double attack = 0.005;
    double release = 0.02;  // fade to exactly zero at the end, so a cut never clicks
    double decay = 1;       // seconds for the level to fall to 1/e (0 = no decay)
    double glide = 0;       // octaves per second of pitch change
    float gain = 1;
    std::span<const Partial> partials;  // at most kMaxPartials
};

double MidiToHz(double note);

// Adds the tone to buf. With wrap, samples past the end continue at the start (loops).
void AddTone(std::vector<float>& buf, int rate, const Tone& tone, bool wrap = false);
// The same for a stretch of a longer buffer of `size` samples: `out` holds samples [offset,
// offset + out.size()) of it, and only the part of the tone that falls there is added, exactly
// as the whole would have it. Loops are made this way a stretch at a time.
void AddTone(std::span<float> out, long offset, long size, int rate, const Tone& tone, bool wrap = false);

// White noise through a band-pass whose centre moves from fromHz to toHz and back, under a
// smooth rise-and-fall envelope: a swish.
void AddSwish(std::vector<float>& buf, int rate, double start, double length, double fromHz,
              double toHz, float gain, uint32_t seed);

// Scales buf so that its largest magnitude is `peak`.
void Normalize(std::vector<float>& buf, float peak);

}  // namespace synth
