// Tones use rotating phasors per partial (no sin() per sample), which keeps start-up fast.
#include "audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace synth {

double MidiToHz(double note) { return 440.0 * std::exp2((note - 69.0) / 12.0); }

namespace {

// One phasor per partial (the output is its imaginary part, which starts at zero).
struct Osc {
    double re, im, c, s, w, level, decay;
};

// The tone's own samples: how many, and the lengths of its fades.
struct Span {
    long count, attack, release;
    double glideStep;
    bool glide;
};

// Samples [begin, end) of the tone, added to out[0], out[1], ...
struct Run {
    long begin, end;
    float* out;
};

// The tone's envelope at sample i, times sum: a linear attack and a smoothstep release,
// flat at both ends of the fade.
inline double Envelope(const Span& sp, long i, double sum) {
    if (i < sp.attack) sum *= double(i) / double(sp.attack);
    const long left = sp.count - i;
    if (left < sp.release) {
        const double x = double(left) / double(sp.release);
        sum *= x * x * (3 - 2 * x);
    }
    return sum;
}

// A partial's phasor and level at its tone's sample i: a run that starts inside the tone
// begins where the whole tone would have got to. A gliding partial has turned through
// w (g^i - 1) / (g - 1) and turns by w g^i a sample from there.
void FastForward(Osc& o, const Span& sp, long i) {
    const double n = double(i);
    double phase = o.w * n;
    if (sp.glide && i > 0) {
        const double g = std::pow(sp.glideStep, n);
        phase = o.w * (g - 1) / (sp.glideStep - 1);
        o.w *= g;
        o.c = std::cos(o.w);
        o.s = std::sin(o.w);
    }
    o.re = std::cos(phase);
    o.im = std::sin(phase);
    o.level *= std::pow(o.decay, n);
}

// The sample loop for exactly N partials: with N known, the phasors stay in registers and
// their independent recurrences overlap in the processor.
template <int N>
void Render(const Run& run, const Span& sp, std::array<Osc, kMaxPartials> osc) {
    double re[N], im[N], c[N], s[N], level[N], decay[N];
    for (int k = 0; k < N; ++k) {
        Osc& o = osc[size_t(k)];
        FastForward(o, sp, run.begin);
        re[k] = o.re, im[k] = o.im, c[k] = o.c, s[k] = o.s, level[k] = o.level, decay[k] = o.decay;
    }
    float* out = run.out;
    for (long i = run.begin; i < run.end; ++i) {
        double sum = 0;
        for (int k = 0; k < N; ++k) {
            sum += level[k] * im[k];
            const double r = re[k] * c[k] - im[k] * s[k];
            im[k] = re[k] * s[k] + im[k] * c[k];
            re[k] = r;
            level[k] *= decay[k];
        }
        *out++ += float(Envelope(sp, i, sum));
        if (sp.glide)
            for (int k = 0; k < N; ++k) {
                osc[size_t(k)].w *= sp.glideStep;
                c[k] = std::cos(osc[size_t(k)].w);
                s[k] = std::sin(osc[size_t(k)].w);
            }
    }
}

// The same for a tone of steady pitch, K samples at a time: each partial runs K phasors a
// sample apart that each step K samples, so the K × N recurrences are independent and the
// processor overlaps them (a single phasor waits on its own last step every sample).
template <int N>
void RenderSteady(const Run& run, const Span& sp, const std::array<Osc, kMaxPartials>& osc) {
    constexpr int K = 4;
    double re[N][K], im[N][K], level[N][K], cK[N], sK[N], decayK[N];
    for (int k = 0; k < N; ++k) {
        const Osc& o = osc[size_t(k)];
        cK[k] = std::cos(o.w * K), sK[k] = std::sin(o.w * K), decayK[k] = std::pow(o.decay, double(K));
        for (int j = 0; j < K; ++j) {  // lane j starts j samples on
            Osc lane = o;
            FastForward(lane, sp, run.begin + j);
            re[k][j] = lane.re, im[k][j] = lane.im, level[k][j] = lane.level;
        }
    }
    float* out = run.out;
    for (long i = run.begin; i < run.end; i += K) {
        for (int j = 0; j < K; ++j) {
            const long n = i + j;
            if (n >= run.end) return;
            double sum = 0;
            for (int k = 0; k < N; ++k) sum += level[k][j] * im[k][j];
            *out++ += float(Envelope(sp, n, sum));
        }
        for (int k = 0; k < N; ++k)
            for (int j = 0; j < K; ++j) {
                const double r = re[k][j] * cK[k] - im[k][j] * sK[k];
                im[k][j] = re[k][j] * sK[k] + im[k][j] * cK[k];
                re[k][j] = r;
                level[k][j] *= decayK[k];
            }
    }
}

template <int... Ns>
void RenderN(int n, const Run& run, const Span& sp, const std::array<Osc, kMaxPartials>& osc,
             std::integer_sequence<int, Ns...>) {
    if (sp.glide)
        ((n == Ns + 1 ? Render<Ns + 1>(run, sp, osc) : void()), ...);
    else
        ((n == Ns + 1 ? RenderSteady<Ns + 1>(run, sp, osc) : void()), ...);
}

}  // namespace

void AddTone(std::vector<float>& buf, int rate, const Tone& tone, bool wrap) {
    AddTone(buf, 0, long(buf.size()), rate, tone, wrap);
}

void AddTone(std::span<float> out, long offset, long size, int rate, const Tone& tone, bool wrap) {
    if (out.empty() || size <= 0) return;
    const Span sp{std::lround(tone.length * rate), std::max(1L, std::lround(tone.attack * rate)),
                  std::max(1L, std::lround(tone.release * rate)), std::exp2(tone.glide / rate), tone.glide != 0};
    // Sample i of the tone lands at base + i, or on a loop at (base + i) mod size: one run per
    // lap of the loop, each cut to the stretch that `out` holds.
    const long first = std::lround(tone.start * rate);
    const long base = wrap ? ((first % size) + size) % size : first;
    const long end = offset + long(out.size());
    auto forEachRun = [&](auto&& fn) {
        for (long shift = base;; shift -= size) {
            const long begin = std::max(0L, offset - shift), stop = std::min(sp.count, end - shift);
            if (begin < stop) fn(Run{begin, stop, out.data() + (shift + begin - offset)});
            if (!wrap || size - shift >= sp.count) break;
        }
    };
    bool any = false;
    forEachRun([&](const Run&) { any = true; });
    if (!any) return;  // the common case for a stretch of a long loop, decided before any set-up
    std::array<Osc, kMaxPartials> osc{};
    int n = 0;
    for (const Partial& p : tone.partials) {
        const double f = tone.frequency * p.ratio;
        if (n == kMaxPartials || f * std::exp2(std::max(0.0, tone.glide) * tone.length) >= rate * 0.45)
            continue;  // beyond what the rate can carry: it would alias
        const double w = 2 * std::numbers::pi * f / rate;
        const double decay = tone.decay > 0 ? std::exp(-p.decayRate / (tone.decay * rate)) : 1.0;
        osc[size_t(n++)] = {1, 0, std::cos(w), std::sin(w), w, double(tone.gain) * p.gain, decay};
    }
    forEachRun([&](const Run& run) { RenderN(n, run, sp, osc, std::make_integer_sequence<int, kMaxPartials>{}); });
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

}  // namespace synth
