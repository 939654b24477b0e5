// Eases against the standard (Penner) equations at known points.
#include <gtest/gtest.h>

#include "platform/tween/Ease.h"

namespace {

struct EaseCase {
    const char* name;
    Ease ease;
    float t;
    float expected;
};

// Values worked out by hand from the closed forms; the elastic ones at t = 0.1 and 0.5 are
// exact (the sine lands on 1 and 1/2) for amplitude 1, period 0.3.
const EaseCase kCases[] = {
    {"Linear", Ease::Linear, 0.3f, 0.3f},
    {"InQuad", Ease::InQuad, 0.5f, 0.25f},
    {"OutQuad", Ease::OutQuad, 0.5f, 0.75f},
    {"OutQuad", Ease::OutQuad, 0.25f, 0.4375f},
    {"InOutQuad", Ease::InOutQuad, 0.25f, 0.125f},
    {"InOutQuad", Ease::InOutQuad, 0.5f, 0.5f},
    {"InOutQuad", Ease::InOutQuad, 0.75f, 0.875f},
    {"OutCirc", Ease::OutCirc, 0.5f, 0.8660254f},
    {"OutCirc", Ease::OutCirc, 0.25f, 0.6614378f},
    {"InBack", Ease::InBack, 0.5f, -0.0876975f},
    {"InBack", Ease::InBack, 0.2f, -0.0464506f},
    {"OutBack", Ease::OutBack, 0.5f, 1.0876975f},
    {"OutBack", Ease::OutBack, 0.8f, 1.0464506f},
    // the library's default elastic: amplitude 1.70158, period 0.3
    {"OutElastic", Ease::OutElastic, 0.5f, 0.9783663f},
    {"OutElastic", Ease::OutElastic, 0.25f, 0.7008444f},
};

TEST(Ease, KnownPoints) {
    for (const auto& c : kCases)
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 2e-6f) << c.name << " at " << c.t;
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::OutCirc, Ease::InBack,
                   Ease::OutBack, Ease::OutElastic}) {
        EXPECT_NEAR(Easing::Evaluate(e, 0), 0, 1e-6f) << int(e);
        EXPECT_FLOAT_EQ(Easing::Evaluate(e, 1), 1) << int(e);
    }
}

TEST(Ease, ElasticAmplitudeAndPeriod) {
    // Amplitude below 1 is taken as 1, which puts the first crest at t = 0.1.
    EXPECT_NEAR(Easing::OutElastic(0.1f, 1, 0.3f), 1.25f, 1e-6f);
    EXPECT_NEAR(Easing::OutElastic(0.5f, 1, 0.3f), 1.015625f, 1e-6f);
    EXPECT_NEAR(Easing::OutElastic(0.5f, 0.5f, 0.3f), 1.015625f, 1e-6f);
    EXPECT_NEAR(Easing::OutElastic(0.25f, 1, 0.45f), 1.1661158f, 2e-6f);
    EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.1f, 1, 0.3f), 1.25f, 1e-6f);
}

TEST(Ease, BackOvershootIsAParameter) {
    // With no overshoot the back curves are plain cubics.
    EXPECT_NEAR(Easing::InBack(0.5f, 0), 0.125f, 1e-6f);
    EXPECT_NEAR(Easing::OutBack(0.5f, 0), 0.875f, 1e-6f);
    EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, 0.5f, 0), 0.875f, 1e-6f);
    EXPECT_FLOAT_EQ(Easing::kBackOvershoot, 1.70158f);
}

}  // namespace
