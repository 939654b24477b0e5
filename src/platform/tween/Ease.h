// Easing curves: pure functions from a tween's time fraction t (0..1) to its progress, after
// Robert Penner's equations. Back and elastic curves leave 0..1 on the way and end on 1.
#pragma once

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCirc, InBack, OutBack, OutElastic };

namespace Easing {

inline constexpr float kBackOvershoot = 1.70158f;
inline constexpr float kElasticAmplitude = 1.70158f;
inline constexpr float kElasticPeriod = 0.3f;  // as a fraction of the tween's duration

float Linear(float t);
float InQuad(float t);
float OutQuad(float t);
float InOutQuad(float t);
float OutCirc(float t);
float InBack(float t, float overshoot = kBackOvershoot);
float OutBack(float t, float overshoot = kBackOvershoot);
// An amplitude below 1 is taken as 1, as in the original equation.
float OutElastic(float t, float amplitude = kElasticAmplitude, float period = kElasticPeriod);

// `overshootOrAmplitude` feeds the back curves (overshoot) and the elastic one (amplitude);
// `period` only the elastic one. The others ignore both.
float Evaluate(Ease ease, float t, float overshootOrAmplitude = kBackOvershoot, float period = kElasticPeriod);

}  // namespace Easing
