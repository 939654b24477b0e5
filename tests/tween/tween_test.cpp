// The tween library driven by hand (Update(dt) on a TweenSystem) and through the engine's frame.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"

namespace {

// A number animated through a getter and setter, on a system stepped by hand.
struct HandDriven : ::testing::Test {
    // Tests built on this fixture have no Engine: time passes only when Update is called, so every
    // moment checked is an exact sum of the steps given.
    TweenSystem system;
    float value = 0;
    // Both lambdas capture the fixture, so tweens made here all read and write the same value. The
    // returned handle lets a test chain settings before the first Update.
    Tween To(float end, float duration) {
        return Tween::To(system, [this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
};

TEST_F(HandDriven, ProgressFollowsTheEaseWithQuadOutByDefault) {
    To(10, 1);
    system.Update(0.5f);
    EXPECT_FLOAT_EQ(value, 7.5f);  // 10 * OutQuad(0.5)
    // The first tween is only half done, but its system is not updated again, so it cannot disturb
    // the second one. The reset makes the second run start from 0.
    value = 0;
    TweenSystem other;
    Tween::To(other, [this] { return value; }, [this](float v) { value = v; }, 10, 1).Ease(Ease::Linear);
    other.Update(0.25f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    // A step far past the one-second duration lands exactly on the end value instead of running
    // beyond it, and the finished tween leaves the system.
    other.Update(10);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(other.count(), 0u);
}

// Creating the tween must touch nothing, so the caller still has time to chain OnComplete.
// Update(0) is then enough to write 4 and complete, and a later Update must not complete it twice.
TEST_F(HandDriven, ZeroDurationCompletesAtTheNextUpdateNotBefore) {
    int done = 0;
    To(4, 0).OnComplete([&] { ++done; });
    EXPECT_EQ(done, 0);
    EXPECT_EQ(value, 0);
    system.Update(0);  // even a frame with no game time reaches the end of nothing
    EXPECT_EQ(done, 1);
    EXPECT_EQ(value, 4);
    system.Update(0.1f);
    EXPECT_EQ(done, 1);
}

TEST_F(HandDriven, DelayWaitsAndTheStartValueIsTakenWhenTheTweenStarts) {
    To(10, 1).Delay(0.5f).Ease(Ease::Linear);
    system.Update(0.25f);
    EXPECT_EQ(value, 0);
    value = 6;  // someone moves it during the delay
    // The two steps of 0.25 s use up the delay exactly, and 6 is read as the start here. Half a
    // second later the value is 6 + (10 - 6) * 0.5 = 8; a start read at creation would have given
    // 5.
    system.Update(0.25f);
    EXPECT_FLOAT_EQ(value, 6);  // started, no time into the move yet
    system.Update(0.5f);
    EXPECT_FLOAT_EQ(value, 8);
}

TEST_F(HandDriven, KillByIdStopsTheWholeGroupWhereItIs) {
    float a = 0, b = 0, c = 0;
    int completions = 0;
    // Each call binds its own variable by reference, while all three share one completion counter.
    auto make = [&](float& v, const char* id) {
        Tween::To(system, [&v] { return v; }, [&v](float x) { v = x; }, 10, 1)
            .Ease(Ease::Linear)
            .Id(id)
            .OnComplete([&] { ++completions; });
    };
    make(a, "abc");
    make(b, "abc");
    make(c, "other");
    system.Update(0.5f);
    EXPECT_TRUE(system.IsTweening("abc"));
    system.Kill("abc");
    // The group counts as gone as soon as Kill returns, with no Update in between. The killed
    // values stay at 5, half of 10, rather than jumping to either end.
    EXPECT_FALSE(system.IsTweening("abc"));
    EXPECT_TRUE(system.IsTweening("other"));
    system.Update(1);
    EXPECT_FLOAT_EQ(a, 5);
    EXPECT_FLOAT_EQ(b, 5);
    EXPECT_FLOAT_EQ(c, 10);
    EXPECT_EQ(completions, 1);  // only the one that was not killed
}

// Kill comes before the first Update, when the tween is only waiting to be taken up. Were it
// missed there, the zero duration would make it write 1 and complete in the next step.
TEST_F(HandDriven, KillByIdReachesTweensThatHaveNotJoinedYet) {
    int done = 0;
    To(1, 0).Id("tutorialHand").OnComplete([&] { ++done; });
    system.Kill("tutorialHand");
    system.Update(0.1f);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(value, 0);
}

// Three passes of one second run from 2 to 12. At 2.75 s the third pass is three quarters done, 2
// + 7.5 = 9.5, and at 3 s the value rests on 12 instead of falling back to 2.
TEST_F(HandDriven, LoopsRestartFromTheStartValue) {
    value = 2;
    int done = 0, steps = 0;
    To(12, 1).Ease(Ease::Linear).Loops(3).OnUpdate([&] { ++steps; }).OnComplete([&] { ++done; });
    system.Update(0.5f);
    EXPECT_FLOAT_EQ(value, 7);
    system.Update(0.75f);  // 1.25 s: a quarter into the second loop, from 2 again
    EXPECT_FLOAT_EQ(value, 4.5f);
    system.Update(1.5f);  // 2.75 s
    EXPECT_FLOAT_EQ(value, 9.5f);
    EXPECT_EQ(done, 0);
    system.Update(0.25f);
    EXPECT_FLOAT_EQ(value, 12);
    EXPECT_EQ(done, 1);
    // OnUpdate runs once per Update, including the last one and the 1.5 s step that crosses from
    // the second pass into the third.
    EXPECT_EQ(steps, 4);
}

TEST_F(HandDriven, EndlessLoopsNeverComplete) {
    int done = 0;
    Tween t = To(1, 0.5f).Loops(-1).OnComplete([&] { ++done; });
    // This is 30 s of play, or 60 passes of half a second.
    for (int i = 0; i < 100; ++i) system.Update(0.3f);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(t.active());
    t.Kill();
    // The handle turns inactive at once; the count is looked at only after another Update.
    EXPECT_FALSE(t.active());
    system.Update(0.1f);
    EXPECT_EQ(system.count(), 0u);
}

TEST_F(HandDriven, OverlappingTweensOnOneValueRunSideBySide) {
    int first = 0, second = 0;
    To(10, 1).OnComplete([&] { ++first; });
    system.Update(0.5f);
    // The second tween pulls the same value towards 0 while the first is still under way. The
    // first keeps the start and clock it began with, so it still ends by writing 10.
    To(0, 0.2f).OnComplete([&] { ++second; });
    system.Update(0.25f);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0);  // the first is not stopped by the second
    system.Update(0.25f);
    EXPECT_EQ(first, 1);
    EXPECT_FLOAT_EQ(value, 10);
}

// Even with zero duration, a tween made inside a completion waits for the next Update. A chain of
// such tweens therefore moves one link per step and cannot run on within a single Update.
TEST_F(HandDriven, TweensMadeInACompletionBeginAtTheNextUpdate) {
    std::vector<std::string> order;
    To(1, 0).OnComplete([&] {
        order.push_back("first done");
        To(2, 0).OnComplete([&] { order.push_back("second done"); });
    });
    system.Update(0);
    EXPECT_EQ(order, std::vector<std::string>{"first done"});
    EXPECT_EQ(value, 1);
    system.Update(0);
    EXPECT_EQ(order, (std::vector<std::string>{"first done", "second done"}));
    EXPECT_EQ(value, 2);
}

TEST_F(HandDriven, KillAndRestartInsideACallbackKeepsOnlyTheNewTween) {
    // The tutorial hand's pattern: stop every "tutorialHand" tween, start a fresh one.
    float hand = 0;
    // Kill has to come before the new tween is made, since both carry the same id and the other
    // order would stop the new one too.
    auto start = [&] {
        system.Kill("tutorialHand");
        Tween::To(system, [&] { return hand; }, [&](float v) { hand = v; }, 5, 1.5f)
            .Id("tutorialHand")
            .Loops(999);
    };
    start();
    system.Update(0.5f);
    To(1, 0).OnComplete(start);
    // The short tween completes in this step and calls start while the system is in the middle of
    // its update. The killed hand and the finished tween must both be gone from the count, leaving
    // only the replacement.
    system.Update(0.1f);
    EXPECT_EQ(system.count(), 1u);
    EXPECT_TRUE(system.IsTweening("tutorialHand"));
}

// The value is written before the callback throws, so it still reaches 1. The error ends only its
// own tween: the other one finishes in the same Update, and the system accepts new tweens
// afterwards. The id is set because the log line quotes it.
TEST_F(HandDriven, AThrowingCallbackIsLoggedAndTheOthersCarryOn) {
    Log::Sink log;
    log.echoToStderr(false);
    float other = 0;
    int later = 0;
    To(1, 0).Id("bad").OnComplete([] { throw std::runtime_error("boom"); });
    Tween::To(system, [&] { return other; }, [&](float v) { other = v; }, 3, 0);
    system.Update(0);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(other, 3);
    EXPECT_TRUE(log.Contains("tween \"bad\" stopped by an error in its callback: boom"));
    EXPECT_EQ(system.count(), 0u);
    To(2, 0).OnComplete([&] { ++later; });
    system.Update(0);
    EXPECT_EQ(later, 1);
}

// On the last step the order is setter, OnUpdate, completion. A kill from OnUpdate therefore
// leaves the value at its end but is still in time to hold back OnComplete.
TEST_F(HandDriven, AStepCallbackThatKillsItsOwnGroupPreventsTheCompletion) {
    int done = 0;
    To(1, 0).Id("g").OnUpdate([&] { system.Kill("g"); }).OnComplete([&] { ++done; });
    system.Update(0);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(value, 1);
}

// Eased progress above 1 must reach the setter unclamped: OutBack at 0.5 is 1.0876975, which gives
// 10.876975 on a move from 0 to 10.
TEST_F(HandDriven, BackAndElasticEasesOvershootThroughTheSetter) {
    To(10, 1).Ease(Ease::OutBack);
    system.Update(0.5f);
    EXPECT_NEAR(value, 10.876975f, 1e-4f);
    value = 0;
    TweenSystem other;
    Tween::To(other, [this] { return value; }, [this](float v) { value = v; }, 10, 2).Ease(Ease::OutElastic, 1, 0.3f);
    other.Update(0.2f);  // a tenth of the way: the first crest
    EXPECT_NEAR(value, 12.5f, 1e-4f);
}

// ---------------------------------------------------------------- through the engine

struct Colored : Component {
    Color c{0.2f, 0.4f, 0.6f, 1};
    // Fade reaches the alpha through this getter and setter pair, so it has to hand back the other
    // channels unchanged.
    Color color() const { return c; }
    void color(Color v) { c = v; }
};

// The second form Fade accepts: a component with a plain alpha and no colour.
struct Faded : Component {
    float a = 1;
    float alpha() const { return a; }
    void alpha(float v) { a = v; }
};

// The object under test is made by the scene's builder, so obj is null until Boot has run in
// SetUp. The engine owns it.
struct EngineTweens : ::testing::Test {
    Engine engine;
    GameObject* obj = nullptr;
    void SetUp() override {
        engine.RegisterScene(0, "Test", [this](Engine& e) { obj = e.CreateObject("obj"); });
        engine.Boot(0);
    }
    // Sixty frames make one second, so 30 frames cover a half-second tween.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0f / 60);
    }
};

// Both tweens write the same position in every frame, one in world and one in local space. Each
// must change its own axis only, or the later write would undo the other. The parent's offset
// keeps the two spaces apart: world y 20 is local y 19.
TEST_F(EngineTweens, AxisMovesKeepTheOtherAxesAndRunBesideEachOther) {
    GameObject* parent = engine.CreateObject("parent");
    parent->transform().position({1, 1, 0});
    obj->transform().SetParent(&parent->transform(), false);
    obj->transform().localPosition({0, 0, 3});
    Tween::MoveY(obj, 20, 0.5f);
    Tween::LocalMoveX(obj, -4, 0.5f);
    Frames(30);
    EXPECT_NEAR(obj->transform().position().y, 20, 1e-4f);
    EXPECT_NEAR(obj->transform().localPosition().x, -4, 1e-4f);
    EXPECT_NEAR(obj->transform().localPosition().z, 3, 1e-4f);
}

TEST_F(EngineTweens, MoveAndScaleReachTheirEnds) {
    obj->transform().localScale({3, 3, 3});
    Tween::Scale(obj, 1, 0.5f);
    Tween::Move(obj, {-12, 0, 0}, 0.25f);
    Frames(15);
    EXPECT_NEAR(obj->transform().position().x, -12, 1e-4f);
    // Halfway through, quad out has covered three quarters of the way from 3 to 1, so the scale is
    // about 1.5 when the shorter move is already over.
    EXPECT_GT(obj->transform().localScale().x, 1.01f);
    Frames(15);
    EXPECT_EQ(obj->transform().localScale(), Vector3::one());
}

TEST_F(EngineTweens, FadeMovesOnlyTheAlpha) {
    auto* sprite = obj->AddComponent<Colored>();
    auto* group = obj->AddComponent<Faded>();
    Tween::Fade(sprite, 0, 0.5f).Ease(Ease::Linear);
    Tween::Fade(group, 0.25f, 0.5f);
    Frames(15);
    EXPECT_NEAR(sprite->c.a, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(sprite->c.r, 0.2f);
    EXPECT_FLOAT_EQ(sprite->c.b, 0.6f);
    Frames(15);
    EXPECT_FLOAT_EQ(sprite->c.a, 0);
    EXPECT_FLOAT_EQ(group->a, 0.25f);
}

TEST_F(EngineTweens, TimeScaleZeroFreezesTweensAndOneResumesThem) {
    float v = 0;
    int done = 0;
    // Delay and move together take 0.6 s, or 36 frames: 18 before the freeze and 18 after it. The
    // 120 frozen frames would be far more than enough to finish if they counted.
    Tween::To([&] { return v; }, [&](float x) { v = x; }, 1, 0.5f).Delay(0.1f).OnComplete([&] { ++done; });
    Frames(18);  // 0.3 s
    const float frozen = v;
    EXPECT_GT(frozen, 0);
    engine.time().timeScale(0);
    Frames(120);
    EXPECT_EQ(v, frozen);
    EXPECT_EQ(done, 0);
    engine.time().timeScale(1);
    Frames(18);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(v, 1);
}

TEST_F(EngineTweens, ATweenOfADestroyedObjectEndsWithoutCompleting) {
    int done = 0;
    Tween t = Tween::MoveX(obj, 5, 1).OnComplete([&] { ++done; });
    Frames(10);
    engine.Destroy(obj);
    // Two more seconds pass, longer than the tween had left, so a completion that was merely late
    // would show.
    Frames(120);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(t.active());
    EXPECT_EQ(engine.tweens().count(), 0u);
}

// A zero-length fade started in a handler completes in the same frame's tween phase, after
// the handler returned, so it sees what the handler set afterwards.
struct ShowsThenSets : Component {
    // The value -1 means that the completion has not run, 0 that it ran before the handler
    // finished, and 7 that it ran after.
    int seen = -1;
    int state = 0;
    bool go = false;
    void Update() override {
        if (!go) return;
        go = false;
        // The tween animates nothing and serves only as a call put off until the handler has
        // returned.
        Tween::To(gameObject(), [] { return 0.0f; }, [](float) {}, 0, 0).OnComplete([this] { seen = state; });
        state = 7;
    }
};

TEST_F(EngineTweens, ZeroDurationCompletionRunsInTheFramesTweenPhase) {
    auto* c = obj->AddComponent<ShowsThenSets>();
    Frames(1);
    c->go = true;
    Frames(1);
    EXPECT_EQ(c->seen, 7);
}

// The static calls name no system, so they must find that of the running engine. The kill comes
// after 3 of 12 frames, and x must then stay exactly where it was.
TEST_F(EngineTweens, GroupsReachTheRunningEngine) {
    Tween::LocalMoveX(obj, -800, 0.2f).Ease(Ease::OutBack).Id("abc");
    Frames(3);
    EXPECT_TRUE(Tween::IsTweening("abc"));
    const float x = obj->transform().localPosition().x;
    Tween::Kill("abc");
    Frames(30);
    EXPECT_FALSE(Tween::IsTweening("abc"));
    EXPECT_EQ(obj->transform().localPosition().x, x);
}

TEST_F(EngineTweens, NoObjectGivesAnEmptyHandleAndALogLine) {
    Log::Sink log;
    log.echoToStderr(false);
    // Every chained setting must be harmless on an empty handle, so callers need not check for a
    // missing object first.
    Tween t = Tween::MoveY(nullptr, 1, 1).Ease(Ease::InBack).Delay(1).OnComplete([] {}).Id("x");
    EXPECT_FALSE(t.active());
    EXPECT_TRUE(log.Contains("Tween::MoveY of no object; nothing is animated"));
    EXPECT_EQ(engine.tweens().count(), 0u);
}

}  // namespace
