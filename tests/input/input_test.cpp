// Pointer state of a frame: tap counts on the unscaled clock, a press and release in one
// frame, finger numbers, keys.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/PointerInjection.h"
#include "platform/render/Camera.h"

namespace {
// At this step length 30 frames last half a second, which is the wait the tap count tests use.
constexpr float kFrame = 1.0f / 60.0f;

struct InputTest : ::testing::Test {
    Engine engine;
    // Bound to the engine declared above it; members are initialised in declaration order, so the
    // two must not be swapped.
    Input& input = engine.input();
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }
    // Presses at a world point and returns the tap count of the touch that began.
    int PressTapCount(Vector2 world) {
        // Injected events take effect at the next step, so the press and the release each get a
        // frame of their own and one call lasts two frames.
        PointerInjection::Down(engine, world);
        Frames(1);
        EXPECT_EQ(input.touchCount(), 1);
        EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began);
        const int count = input.touches()[0].tapCount;
        PointerInjection::Up(engine, world);
        Frames(1);
        return count;
    }
};
}  // namespace

TEST_F(InputTest, SecondAndThirdQuickPressCountTwoAndThree) {
    // The presses begin two frames apart and 0.1 units from their neighbour at one coordinate,
    // close enough in time and place to go on counting.
    EXPECT_EQ(PressTapCount({1, 1}), 1);
    EXPECT_EQ(PressTapCount({1.1f, 1}), 2);
    EXPECT_EQ(PressTapCount({1, 1.1f}), 3);
}

TEST_F(InputTest, SlowOrDistantPressStartsAgain) {
    struct Case {
        const char* name;
        int waitFrames;
        Vector2 second;
    } cases[] = {
        {"too late", 30, {0, 0}},    // 0.5 s after the first release
        {"too far", 0, {2, 0}},      // two world units away
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A second of rest between cases: the second case starts at the point where the first
        // ended, and without the pause its opening press could carry on that count.
        Frames(60);
        EXPECT_EQ(PressTapCount({0, 0}), 1);
        // The second case waits zero frames, so only its distance can restart the count.
        Frames(c.waitFrames);
        EXPECT_EQ(PressTapCount(c.second), 1);
    }
}

TEST_F(InputTest, TapCountUsesUnscaledTimeWhilePaused) {
    // With game time stopped, a gap measured on the scaled clock would be zero and the second
    // press would count 2.
    engine.time().timeScale(0);
    EXPECT_EQ(PressTapCount({0, 0}), 1);
    Frames(30);  // half a second of real time with game time stopped
    EXPECT_EQ(PressTapCount({0, 0}), 1);
}

TEST_F(InputTest, PressAndReleaseInOneFrameKeepThePress) {
    // Both events are queued before a single step, so that frame reports down and up together
    // while the button does not count as held.
    PointerInjection::Down(engine, {2, 3});
    PointerInjection::Up(engine, {2, 3});
    Frames(1);
    EXPECT_TRUE(input.GetMouseButtonDown());
    EXPECT_TRUE(input.GetMouseButtonUp());
    EXPECT_FALSE(input.GetMouseButton());
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began);
    const Vector3 world = engine.camera().ScreenToWorldPoint(input.pressPosition());
    EXPECT_NEAR(world.x, 2, 1e-4);
    EXPECT_NEAR(world.y, 3, 1e-4);
    // The touch puts off its end: Began in the first frame, Ended in the second and gone in the
    // third, so a reader of phases misses neither.
    Frames(1);
    EXPECT_FALSE(input.GetMouseButtonDown());
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
    Frames(1);
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, TouchPhasesFollowTheFinger) {
    PointerInjection::Down(engine, {0, 0});
    Frames(1);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began);
    Frames(1);
    // A frame without a new event turns a held touch from Began to Stationary.
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Stationary);
    PointerInjection::Move(engine, {1, 0});
    Frames(1);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Moved);
    EXPECT_TRUE(input.GetMouseButton());
    EXPECT_NEAR(engine.camera().ScreenToWorldPoint(input.mousePosition()).x, 1, 1e-4);
    PointerInjection::Up(engine, {1, 0});
    Frames(1);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(input.GetMouseButtonUp());
}

TEST_F(InputTest, FingersGetTheLowestFreeNumberAndTheFirstIsPrimary) {
    // The injected ids 7, 9 and 4 are the caller's own; fingerId is numbered from 0 apart from
    // them.
    PointerInjection::Down(engine, {0, 0}, 7);
    Frames(1);
    EXPECT_TRUE(input.GetMouseButtonDown()) << "the first finger drives the primary pointer";
    PointerInjection::Down(engine, {3, 3}, 9);
    Frames(1);
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.touches()[0].fingerId, 0);
    EXPECT_EQ(input.touches()[1].fingerId, 1);
    EXPECT_FALSE(input.GetMouseButtonDown()) << "a second finger is not the primary pointer";
    PointerInjection::Up(engine, {0, 0}, 7);
    // One frame shows the touch as Ended, the next drops it and frees number 0.
    Frames(2);
    PointerInjection::Down(engine, {-2, -2}, 4);
    Frames(1);
    ASSERT_EQ(input.touchCount(), 2);
    // The list keeps order of arrival, not of number: the finger still down stays at index 0 with
    // number 1, and the newcomer at index 1 takes the free 0.
    EXPECT_EQ(input.touches()[1].fingerId, 0);
    EXPECT_TRUE(input.GetMouseButtonDown());
}

// Many presses in one frame, as a recording or a stuck device may give: each gets its own
// touch and the lowest free number, and the numbers free together once the touches end.
TEST_F(InputTest, AFrameOfManyPressesGivesEachItsTouch) {
    constexpr int kFingers = 3000;
    for (int finger = 0; finger < kFingers; ++finger) {
        PointerInjection::Down(engine, {0, 0}, finger);
        if (finger % 2 == 0) PointerInjection::Up(engine, {0, 0}, finger);
    }
    PointerInjection::Down(engine, {0, 0}, 0);  // again: a new touch, the old one still shown
    Frames(1);
    ASSERT_EQ(input.touchCount(), kFingers + 1);
    for (int i = 0; i <= kFingers; ++i) EXPECT_EQ(input.touches()[size_t(i)].fingerId, i);
    Frames(1);
    int ended = 0;
    for (const Touch& t : input.touches()) ended += t.phase == TouchPhase::Ended;
    EXPECT_EQ(ended, kFingers / 2);
    Frames(1);
    ASSERT_EQ(input.touchCount(), kFingers / 2 + 1);
    // The freed numbers are the even ones below kFingers; the lowest goes first.
    PointerInjection::Down(engine, {0, 0}, kFingers);
    PointerInjection::Down(engine, {0, 0}, kFingers + 1);
    Frames(1);
    EXPECT_EQ(input.touches()[input.touches().size() - 2].fingerId, 0);
    EXPECT_EQ(input.touches().back().fingerId, 2);
}

TEST_F(InputTest, KeysPressOnceAndHold) {
    input.QueueKey(Key::Escape, true);
    Frames(1);
    EXPECT_TRUE(input.GetKeyDown(Key::Escape));
    EXPECT_TRUE(input.GetKey(Key::Escape));
    // Nothing is queued for this frame: the down flag lasts one frame, while the held state stays
    // until a release is queued.
    Frames(1);
    EXPECT_FALSE(input.GetKeyDown(Key::Escape));
    EXPECT_TRUE(input.GetKey(Key::Escape));
    input.QueueKey(Key::Escape, false);
    Frames(1);
    EXPECT_FALSE(input.GetKey(Key::Escape));
}
