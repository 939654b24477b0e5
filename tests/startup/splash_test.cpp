// The splash scene as the game starts in it: the logo fades in on game time, the wait
// follows, and the main scene (build index 1) is loaded once.
#include "platform/ui/CanvasGroup.h"
#include "scenes/SplashScene.h"
#include "startup/Splash.h"
#include "startup/SplashManager.h"
#include "support/GameFixture.h"

namespace {

class SplashTest : public GameFixture {
protected:
    SplashTest() {
        engine.RegisterScene(1, "Main", [this](Engine& e) {
            ++mainLoads;
            e.CreateObject("MainSceneMarker");
        });
    }

    // Boots the game's splash scene with its manager's settings changed before its start.
    SplashManager& BootSplash(float speed = 1, float delay = 1) {
        engine.RegisterScene(0, "Splash", [speed, delay](Engine& e) {
            BuildSplashScene(e);
            auto* manager = e.FindObject("SplashManager")->GetComponent<SplashManager>();
            manager->Speed = speed;
            manager->DelayTime = delay;
        });
        engine.Boot(0);
        return *engine.FindObject("SplashManager")->GetComponent<SplashManager>();
    }
    // Frames until the condition holds, at most `limit`; the count, or -1.
    template <class F>
    int FramesUntil(F done, int limit = 1000) {
        for (int i = 1; i <= limit; ++i) {
            Frames(1);
            if (done()) return i;
        }
        return -1;
    }
    bool mainLoaded() const { return engine.FindObject("MainSceneMarker") != nullptr; }

    int mainLoads = 0;
};

TEST_F(SplashTest, TheLogoFadesInThenTheMainSceneLoadsOnceAfterTheDelay) {
    SplashManager& splash = BootSplash();
    CanvasGroup* logo = splash.CanvasGroup;
    ASSERT_NE(logo, nullptr);
    Frames(30);
    EXPECT_NEAR(logo->alpha, 0.5f, 0.02f);
    EXPECT_TRUE(splash.isCan);
    const int shown = 30 + FramesUntil([&] { return !splash.isCan; });
    EXPECT_NEAR(shown, 60, 1);  // Speed 1: about one second
    EXPECT_FLOAT_EQ(logo->alpha, 1.0f);

    // Later frames keep the logo opaque and start no second wait.
    const size_t routines = engine.routines().count();
    Frames(30);
    EXPECT_FLOAT_EQ(logo->alpha, 1.0f);
    EXPECT_EQ(engine.routines().count(), routines);
    EXPECT_EQ(mainLoads, 0);

    const int waited = 30 + FramesUntil([&] { return mainLoaded(); });
    EXPECT_NEAR(waited, 60, 2);  // DelayTime 1
    EXPECT_EQ(engine.activeScene(), 1);
    Frames(120);
    EXPECT_EQ(mainLoads, 1);
}

TEST_F(SplashTest, SpeedTwoFadesInAboutHalfASecond) {
    SplashManager& splash = BootSplash(2);
    const int frames = FramesUntil([&] { return !splash.isCan; });
    EXPECT_GE(frames, 29);
    EXPECT_LE(frames, 31);
}

TEST_F(SplashTest, NoDelayLoadsRightAfterTheLogoIsShown) {
    SplashManager& splash = BootSplash(1, 0);
    const int shown = FramesUntil([&] { return !splash.isCan; });
    const int loaded = FramesUntil([&] { return mainLoaded(); }, 5);
    EXPECT_GT(shown, 0);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(mainLoads, 1);
}

TEST_F(SplashTest, TimeScaleZeroHoldsTheFadeAndTheWait) {
    SplashManager& splash = BootSplash();
    Frames(20);
    const float alpha = splash.CanvasGroup->alpha;
    engine.time().timeScale(0);  // as while the consent popup is up
    Frames(300);
    EXPECT_FLOAT_EQ(splash.CanvasGroup->alpha, alpha);
    engine.time().timeScale(1);
    ASSERT_GT(FramesUntil([&] { return !splash.isCan; }), 0);

    engine.time().timeScale(0);
    Frames(300);
    EXPECT_FALSE(mainLoaded());
    engine.time().timeScale(1);
    const int waited = FramesUntil([&] { return mainLoaded(); });
    EXPECT_NEAR(waited, 60, 2);
    EXPECT_EQ(mainLoads, 1);
}

TEST_F(SplashTest, ThePlainSplashWaitsAQuarterSecondOfGameTime) {
    engine.RegisterScene(0, "Plain", [](Engine& e) { e.CreateObject("Splash")->AddComponent<Splash>(); });
    engine.Boot(0);
    engine.time().timeScale(0);
    Frames(120);
    EXPECT_FALSE(mainLoaded());
    engine.time().timeScale(1);
    const int waited = FramesUntil([&] { return mainLoaded(); });
    EXPECT_NEAR(waited, 15, 1);
    Frames(60);
    EXPECT_EQ(mainLoads, 1);
}

}  // namespace
