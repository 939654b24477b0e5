// Routines' waits and delayed calls run on game time: time scale 0 freezes them, 1 resumes.
#include <gtest/gtest.h>

#include "Journal.h"
#include "platform/core/Engine.h"

namespace {

// Checks timed work against a clock the tests advance by hand. Waiter's routine records an event
// after each wait, and the fixture boots a scene holding one Waiter, then steps the engine in
// fixed slices of 0.1 s. Tests change the time scale between slices and look at which events or
// delayed calls have happened. No real time passes, so results depend only on the steps given.
class Waiter : public Component {
public:
    std::vector<std::string> events;
    RoutineHandle handle;
    Routine Sequence() {
        events.push_back("begin");
        co_await WaitSeconds{1.0f};
        events.push_back("after 1 s");
        co_await WaitFrames{2};
        events.push_back("after 2 frames");
    }
};

struct GameTime : ::testing::Test {
    Engine engine;
    Waiter* waiter = nullptr;
    void SetUp() override {
        engine.RegisterScene(0, "Test", [this](Engine& e) { waiter = e.CreateObject("w")->AddComponent<Waiter>(); });
        engine.Boot(0);
    }
    void Seconds(float s, float dt = 0.1f) {
        // Adding 0.5 before truncating rounds to the nearest step count, so a quotient just under
        // a whole number loses no step: 0.5 / 0.1 + 0.5 is 5.5, giving 5 steps.
        for (int i = 0; i < int(s / dt + 0.5f); ++i) engine.Step(dt);
    }
};

TEST_F(GameTime, WaitSecondsFreezesUnderTimeScaleZeroAndResumesAfter) {
    waiter->handle = waiter->StartCoroutine(waiter->Sequence());
    EXPECT_EQ(waiter->events, Lines{"begin"});  // runs to its first wait at once
    Seconds(0.5f);
    engine.time().timeScale(0);
    Seconds(5);
    EXPECT_EQ(waiter->events, Lines{"begin"});
    engine.time().timeScale(1);
    // Game time reaches about 0.9 s here, since the frozen 5 s added nothing; the next 0.2 s takes
    // it to about 1.1 s. Stopping on either side of 1 s keeps float rounding from deciding the
    // result.
    Seconds(0.4f);
    EXPECT_EQ(waiter->events, Lines{"begin"});
    Seconds(0.2f);
    EXPECT_EQ(waiter->events, (Lines{"begin", "after 1 s"}));
    // Frame waits count frames, and with time scale 0 frames still pass.
    engine.time().timeScale(0);
    engine.Step(0.1f);
    engine.Step(0.1f);
    EXPECT_EQ(waiter->events, (Lines{"begin", "after 1 s", "after 2 frames"}));
    EXPECT_FALSE(waiter->handle.running());
}

TEST_F(GameTime, StoppingThroughTheHandleEndsTheRoutine) {
    waiter->handle = waiter->StartCoroutine(waiter->Sequence());
    waiter->StopCoroutine(waiter->handle);
    // Runs well past the 1 s wait, so a routine that was still alive would have added its second
    // event.
    Seconds(2);
    EXPECT_EQ(waiter->events, Lines{"begin"});
    waiter->StopCoroutine(waiter->handle);  // stopping an ended routine is harmless
}

TEST_F(GameTime, DelayedCallsFreezeUnderTimeScaleZeroAndResumeAfter) {
    int calls = 0;
    waiter->Invoke("Later", [&] { ++calls; }, 1.0f);
    Seconds(0.5f);
    engine.time().timeScale(0);
    Seconds(5);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(waiter->IsInvoking("Later"));
    engine.time().timeScale(1);
    Seconds(0.4f);
    EXPECT_EQ(calls, 0);
    Seconds(0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(waiter->IsInvoking("Later"));
}

TEST_F(GameTime, DelayedCallsCancelByNameAndEndWithTheirObject) {
    int kept = 0, cancelled = 0;
    waiter->Invoke("Keep", [&] { ++kept; }, 0.2f);
    waiter->Invoke("Drop", [&] { ++cancelled; }, 0.2f);
    waiter->CancelInvoke("Drop");
    // Both calls were due at 0.2 s, so only the cancelled name can explain why one counter stays
    // at 0.
    Seconds(0.3f);
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(cancelled, 0);

    waiter->Invoke("Keep", [&] { ++kept; }, 0.2f);
    // The second "Keep" is still pending here; the count staying at 1 shows that destroying the
    // object dropped it.
    engine.Destroy(waiter->gameObject());
    Seconds(0.5f);
    EXPECT_EQ(kept, 1);
}

TEST_F(GameTime, TimeScaleZeroStopsGameTimeButNotFrames) {
    engine.Step(0.1f);
    engine.time().timeScale(0);
    engine.Step(0.1f);
    EXPECT_EQ(engine.time().deltaTime(), 0);
    EXPECT_FLOAT_EQ(engine.time().unscaledDeltaTime(), 0.1f);
    // Only the first step counts, as the second ran at scale 0. The tolerance is needed because
    // 0.1f is not exactly the double 0.1.
    EXPECT_NEAR(engine.time().time(), 0.1, 1e-6);
    EXPECT_EQ(engine.time().frameCount(), 2);
}

}  // namespace
