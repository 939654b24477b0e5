// The activity's UI thread and its toasts, as the game uses them: a runnable posted from the
// game runs on the next frame; a short toast stays up 2 s of real time, then goes.
#include <gtest/gtest.h>

#include <thread>

#include "platform/android/Activity.h"
#include "platform/android/Toast.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

using android::Activity;
using android::Toast;

// Steps an engine with an empty scene and watches what its Activity does on the UI thread. Work
// posted with runOnUiThread waits for the next engine step, and a shown toast joins a queue whose
// front entry alone counts down. Most tests advance by whole frames, while the queue test calls
// RunUiThread with seconds to land between two toasts. The last test builds its own engine so that
// the activity can end first.
class ActivityTest : public ::testing::Test {
protected:
    ActivityTest() {
        log.echoToStderr(false);
        engine.RegisterScene(0, "Empty", [](Engine&) {});
        engine.Boot(0);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0f / 60.0f);
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& t : activity.toasts()) out.push_back(t.text);
        return out;
    }

    // The order matters: members are built top down and destroyed bottom up, so the activity goes
    // before the engine it refers to, and the log outlives both.
    Log::Sink log;
    Engine engine;
    Activity activity{engine};
};

TEST_F(ActivityTest, GameReachesTheActivityThroughThePlayerClass) {
    EXPECT_EQ(android::GamePlayer::currentActivity(), &activity);
    EXPECT_TRUE(activity.getApplicationContext().valid());
}

TEST_F(ActivityTest, UiThreadRunsPostedRunnablesOnTheNextFrame) {
    std::vector<std::string> ran;
    const auto mainThread = std::this_thread::get_id();
    bool onMain = true;
    activity.runOnUiThread([&] { ran.push_back("game"); });
    // The join makes the second post finish before the frame runs, and the thread starts only
    // after the first post, so the order "game", "other" is certain.
    std::thread([&] { activity.runOnUiThread([&] { ran.push_back("other"); onMain = std::this_thread::get_id() == mainThread; }); }).join();
    EXPECT_TRUE(ran.empty());
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"game", "other"}));
    EXPECT_TRUE(onMain);
}

TEST_F(ActivityTest, ShortToastMadeOnTheUiThreadStaysTwoSeconds) {
    Toast toast;
    const auto context = activity.getApplicationContext();
    activity.runOnUiThread([&] {
        toast = Toast::makeText(context, "Reward based video ad is not ready yet", Toast::LENGTH_SHORT);
        toast.show();
    });
    EXPECT_TRUE(activity.toasts().empty());
    Frames(1);
    ASSERT_EQ(activity.toasts().size(), 1u);
    EXPECT_EQ(toast.text(), "Reward based video ad is not ready yet");
    EXPECT_FLOAT_EQ(activity.toasts()[0].remaining, 2.0f);

    // With the time scale at 0 a countdown in game time would never move, so the toast going away
    // proves that it uses real time.
    engine.time().timeScale(0);  // toasts keep real time
    Frames(119);
    ASSERT_EQ(activity.toasts().size(), 1u);
    // After 119 of the 120 frames in 2 s, 2 - 119/60 = 1/60 s is left, and one more frame removes
    // the toast.
    EXPECT_NEAR(activity.toasts()[0].remaining, 1.0f / 60.0f, 1e-3);
    Frames(1);
    EXPECT_TRUE(activity.toasts().empty());
}

TEST_F(ActivityTest, ToastsShowOneAfterAnotherAndTooManyAreDropped) {
    const auto context = activity.getApplicationContext();
    Toast::makeText(context, "long", Toast::LENGTH_LONG).show();
    const Toast second = Toast::makeText(context, "second", Toast::LENGTH_SHORT);
    second.show();
    second.show();  // already waiting: not queued twice
    // Two toasts are already queued and the queue holds five, so "more 0" to "more 2" fit while
    // "more 3" and "more 4" are dropped.
    for (int i = 0; i < 5; ++i) Toast::makeText(context, "more " + std::to_string(i), Toast::LENGTH_SHORT).show();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"long", "second", "more 0", "more 1", "more 2"}));
    EXPECT_TRUE(log.Contains("toast dropped, too many queued: more 3"));

    activity.RunUiThread(3.4f);
    EXPECT_EQ(Texts().front(), "long");
    EXPECT_FLOAT_EQ(activity.toasts()[1].remaining, 2.0f);  // waiting ones don't count down
    // The long toast lasts 3.5 s, and 3.4 + 0.6 = 4.0 s have passed. The 0.5 s beyond its end is
    // taken from the second toast, leaving 2.0 - 0.5 = 1.5 s.
    activity.RunUiThread(0.6f);  // the 0.5 s left over goes to the next
    EXPECT_EQ(Texts().front(), "second");
    EXPECT_NEAR(activity.toasts()[0].remaining, 1.5f, 1e-4);

    // Cancelling the toast on screen brings up the next one at once, without another UI-thread
    // run.
    second.cancel();
    EXPECT_EQ(Texts().front(), "more 0");
}

TEST(ActivityGone, ToastOfAnEndedActivityShowsNothing) {
    Log::Sink log;
    log.echoToStderr(false);
    Engine engine;
    engine.RegisterScene(0, "Empty", [](Engine&) {});
    engine.Boot(0);
    // Declared outside the block so that the context outlives the activity it came from and can be
    // seen to turn invalid.
    android::Context context;
    {
        Activity activity(engine);
        context = activity.getApplicationContext();
    }
    EXPECT_FALSE(context.valid());
    EXPECT_EQ(android::GamePlayer::currentActivity(), nullptr);
    Toast::makeText(context, "late", Toast::LENGTH_SHORT).show();
    EXPECT_TRUE(log.Contains("toast not shown, its context is gone: late"));
    engine.Step(1.0f / 60.0f);  // the UI thread's object goes without running
}
