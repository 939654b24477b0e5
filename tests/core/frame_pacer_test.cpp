// Frames at 60 per second from display ticks of any rate, and a hidden tab's long pause.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/FramePacer.h"

namespace {
struct Paced {
    int frames = 0;
    double gameTime = 0;
    float longest = 0;
};

// Ticks at `hz` for `seconds`, then, if `pause` > 0, one tick after that pause and a second more.
Paced TickFor(double hz, double seconds, double pause = 0) {
    FramePacer pacer;
    Paced run;
    double now = 100.0;
    auto tick = [&] {
        if (auto dt = pacer.Tick(now)) {
            ++run.frames;
            run.gameTime += *dt;
            run.longest = std::max(run.longest, *dt);
        }
    };
    for (int i = 0; i < int(hz * seconds); ++i, now += 1.0 / hz) tick();
    if (pause > 0) {
        now += pause;
        for (int i = 0; i < int(hz); ++i, now += 1.0 / hz) tick();
    }
    return run;
}
}  // namespace

TEST(FramePacer, SixtyFramesASecondWhateverTheDisplaysRate) {
    struct Case {
        double hz;
        int minFrames, maxFrames;
    };
    // Over ten seconds; a 50 Hz display cannot give more than 50.
    for (const Case c : {Case{60, 599, 601}, Case{120, 599, 601}, Case{144, 590, 601}, Case{90, 590, 601},
                         Case{50, 499, 501}}) {
        const Paced run = TickFor(c.hz, 10);
        EXPECT_GE(run.frames, c.minFrames) << c.hz << " Hz";
        EXPECT_LE(run.frames, c.maxFrames) << c.hz << " Hz";
        EXPECT_NEAR(run.gameTime, 10.0, 0.05) << c.hz << " Hz: game time follows real time";
    }
}

TEST(FramePacer, AHiddenTabsPauseIsOneShortFrame) {
    const Paced run = TickFor(60, 1, 300);
    EXPECT_FLOAT_EQ(run.longest, float(FramePacer::kMaxFrameTime));
    EXPECT_NEAR(run.gameTime, 2.0 + FramePacer::kMaxFrameTime, 0.05);
    EXPECT_GE(run.frames, 119) << "after the pause the frames go on at their rate";
}
