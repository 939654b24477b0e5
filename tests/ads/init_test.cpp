// Initialisation and the main-thread executor: answers come on the main thread, after the
// set number of frames and not before, also across scene loads.
#include "AdsFixture.h"

// Pins down, in exact frames, when initialisation answers and when queued work runs. The tests
// start a request, step to the last frame before the answer is due, check that nothing came, then
// step once more. With these settings a first initialisation takes five frames.
TEST_F(AdsTest, InitialisationCompletesOnTheMainThreadAfterItsFrames) {
    int64_t completedAt = -1;
    bool onMain = false;
    MobileAds::Initialize([&](const InitializationStatus& status) {
        completedAt = engine.time().frameCount();
        onMain = OnMainThread();
        EXPECT_TRUE(status.ready);
    });
    Frames(4);
    EXPECT_EQ(completedAt, -1);
    EXPECT_FALSE(network.initialized());
    Frames(1);
    EXPECT_EQ(completedAt, 5);
    EXPECT_TRUE(onMain);
    EXPECT_TRUE(network.initialized());
    EXPECT_EQ(network.initializeCalls(), 1);
}

TEST_F(AdsTest, CompletionHandedToTheExecutorRunsInTheNextFrameUpdate) {
    int64_t ranAt = -1;
    MobileAds::Initialize([&](const InitializationStatus&) {
        // Queued from inside the frame 5 callback, the work misses that frame and runs in frame 6.
        MobileAdsEventExecutor::ExecuteInUpdate([&] { ranAt = engine.time().frameCount(); });
    });
    Frames(5);
    EXPECT_EQ(ranAt, -1);
    Frames(1);
    EXPECT_EQ(ranAt, 6);
}

TEST_F(AdsTest, ExecutorTakesWorkFromAnyThreadToTheMainThread) {
    std::vector<int> order;
    bool allOnMain = true;
    std::thread other([&] {
        for (int i = 0; i < 3; ++i)
            MobileAdsEventExecutor::ExecuteInUpdate([&, i] {
                order.push_back(i);
                allOnMain = allOnMain && OnMainThread();
            });
    });
    // Joining first means all three items are queued before any frame runs, and the vector can be
    // read here without a lock.
    other.join();
    EXPECT_TRUE(order.empty());
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(allOnMain);
}

TEST_F(AdsTest, NetworkKeepsRunningAcrossSceneLoads) {
    bool completed = false;
    MobileAds::Initialize([&](const InitializationStatus&) { completed = true; });
    engine.LoadScene(1);
    Frames(2);
    ASSERT_NE(engine.FindObject("Other"), nullptr);
    // These three and the two before make up the usual five, so the scene load neither restarted
    // nor delayed the answer.
    Frames(3);
    EXPECT_TRUE(completed);
}

TEST_F(AdsTest, InitialisingAgainIsAnsweredOnTheNextFrame) {
    MobileAds::Initialize(nullptr);
    Frames(5);
    int answers = 0;
    MobileAds::Initialize([&](const InitializationStatus&) { ++answers; });
    EXPECT_EQ(answers, 0);
    // One frame is enough now that the network is ready, where the first call needed five.
    Frames(1);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(network.initializeCalls(), 2);
}
