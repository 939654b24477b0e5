// The easing curves, after Robert Penner's equations.
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Easing {

float Linear(float t) { return t; }

float InQuad(float t) { return t * t; }

float OutQuad(float t) { return -t * (t - 2); }

// The halves meet at t = 0.5: 2 * 0.25 and -1 + 3 * 0.5 both give 0.5.
float InOutQuad(float t) { return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t; }

float OutCirc(float t) {
    const float u = t - 1;
    // A t outside 0..1 would make 1 - u * u negative and the root NaN; the max holds it at 0.
    return std::sqrt(std::max(0.0f, 1 - u * u));
}

float InBack(float t, float s) { return t * t * ((s + 1) * t - s); }

// InBack turned round, 1 - InBack(1 - t), so it passes 1 before settling there.
float OutBack(float t, float s) {
    const float u = t - 1;
    return u * u * ((s + 1) * u + s) + 1;
}

float OutElastic(float t, float amplitude, float period) {
    if (t <= 0) return 0;
    // The formula still holds a small remainder of the swing at t = 1, so the end is returned
    // exactly.
    if (t >= 1) return 1;
    constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
    if (period <= 0) period = kElasticPeriod;
    float shift;
    if (amplitude < 1) {
        amplitude = 1;
        shift = period / 4;
    } else {
        // This shift makes the sine -1 / amplitude at t = 0, so the curve starts at -1 + 1 = 0.
        shift = period / kTwoPi * std::asin(1 / amplitude);
    }
    return amplitude * std::pow(2.0f, -10 * t) * std::sin((t - shift) * kTwoPi / period) + 1;
}

float Evaluate(Ease ease, float t, float overshootOrAmplitude, float period) {
    switch (ease) {
        case Ease::Linear: return Linear(t);
        case Ease::InQuad: return InQuad(t);
        case Ease::OutQuad: return OutQuad(t);
        case Ease::InOutQuad: return InOutQuad(t);
        case Ease::OutCirc: return OutCirc(t);
        case Ease::InBack: return InBack(t, overshootOrAmplitude);
        case Ease::OutBack: return OutBack(t, overshootOrAmplitude);
        case Ease::OutElastic: return OutElastic(t, overshootOrAmplitude, period);
    }
    // Reached only by a value outside the enum, which then runs linearly.
    return t;
}

}  // namespace Easing
