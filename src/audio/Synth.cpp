// Tones use a rotating phasor per partial (no sin() per sample), which keeps start-up fast.
#include "audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

double MidiToHz(double note) { return 440.0 * std::exp2((note - 69.0) / 12.0); }

void AddTone(std::vector<float>& buf, int rate, const Tone& tone, bool wrap) {
    const size_t size = buf.size();
    if (size == 0) return;
    const long first = std::lround(tone.start * rate);
    const long count = std::lround(tone.length * rate);
    const long attack = std::max(1L, std::lround(tone.attack * rate));
    const long release = std::max(1L, std::lround(tone.release * rate));
    const double glideStep = std::exp2(tone.glide / rate);
    for (const Partial& p : tone.partials) {
        const double f = tone.frequency * p.ratio;
        if (f * (1.0 + std::fabs(tone.glide) * tone.length) >= rate * 0.45) continue;  // no aliasing
        double w = 2 * std::numbers::pi * f / rate;
        double c = std::cos(w), s = std::sin(w);
        double re = 1, im = 0;  // phasor; the output is its imaginary part (starts at zero)
        const double decayPerSample =
            tone.decay > 0 ? std::exp(-p.decayRate / (tone.decay * rate)) : 1.0;
        double level = double(tone.gain) * p.gain;
        for (long i = 0; i < count; ++i) {
            double env = level;
            if (i < attack) env *= double(i) / attack;
            const long left = count - i;
            if (left < release) env *= 0.5 - 0.5 * std::cos(std::numbers::pi * left / release);
            long at = first + i;
            if (wrap)
                at %= long(size);
            else if (at < 0 || at >= long(size))
                continue;
            buf[size_t(at)] += float(env * im);
            const double nre = re * c - im * s;
            im = re * s + im * c;
            re = nre;
            level *= decayPerSample;
            if (tone.glide != 0) {
                w *= glideStep;
                c = std::cos(w);
                s = std::sin(w);
            }
        }
    }
}

void AddSwish(std::vector<float>& buf, int rate, double start, double length, double fromHz,
              double toHz, float gain, uint32_t seed) {
    const long first = std::lround(start * rate);
    const long count = std::lround(length * rate);
    uint32_t state = seed ? seed : 1u;
    double low = 0, band = 0;  // state-variable filter
    constexpr double q = 0.35;  // lower is narrower
    for (long i = 0; i < count; ++i) {
        const double t = double(i) / count;                 // 0..1
        const double shape = std::sin(std::numbers::pi * t);  // rise and fall
        const double hz = fromHz + (toHz - fromHz) * shape;
        const double fc = 2 * std::sin(std::numbers::pi * hz / rate);
        state = state * 1664525u + 1013904223u;
        const double noise = double(int32_t(state)) / 2147483648.0;
        low += fc * band;
        const double high = noise - low - q * band;
        band += fc * high;
        const long at = first + i;
        if (at >= 0 && at < long(buf.size())) buf[size_t(at)] += float(gain * shape * shape * band);
    }
}

void Normalize(std::vector<float>& buf, float peak) {
    float top = 0;
    for (float v : buf) top = std::max(top, std::fabs(v));
    if (top <= 0) return;
    const float k = peak / top;
    for (float& v : buf) v *= k;
}

void RemoveDc(std::vector<float>& buf) {
    if (buf.empty()) return;
    double sum = 0;
    for (float v : buf) sum += v;
    const float mean = float(sum / double(buf.size()));
    for (float& v : buf) v -= mean;
}

}  // namespace synth
