// The splash leading into the menu as the player meets them: the splash's own timers load
// the main scene, and the menu drawn on the next frame takes a press on its mode buttons at
// once, with no frames of build or intro in between that would refuse it. The menu's
// backgrounds are made under the splash while its logo rests, and the main scene takes them.
#include <algorithm>

#include "flow/GameManager.h"
#include "looks/BackgroundControl.h"
#include "platform/prefs/SettingsStore.h"
#include "scenes/SplashScene.h"
#include "startup/SplashManager.h"
#include "support/GameFixture.h"

namespace {

class MenuReady : public GameFixture {
protected:
    MenuReady() {
        AnswerConsent();
        engine.prefs().SetInt("First", 1);
        engine.RegisterScene(0, "Splash", BuildSplashScene);
        engine.RegisterScene(1, "Main", BuildMainScene);
        engine.Boot(0);
    }
    // Frames until the splash's fade and wait have run out and the main scene is in.
    int FramesUntilTheMainSceneLoads() {
        for (int i = 1; i <= 600; ++i) {
            Frames(1);
            if (engine.activeScene() == 1) return i;
        }
        return -1;
    }
};

class MenuReadyForEachMode : public MenuReady, public ::testing::WithParamInterface<GameMode> {};

TEST_P(MenuReadyForEachMode, TheMenusFirstFrameTakesAPressOnTheModeButton) {
    const int loaded = FramesUntilTheMainSceneLoads();
    EXPECT_NEAR(loaded, 120, 2) << "a second of fade and a second of wait";
    Frames(1);  // the menu's first frame on screen
    ASSERT_EQ(GameManager::gameState(), GameState::Menu);
    Press("GotoSelectLevel", std::to_string(int(GetParam())));
    EXPECT_EQ(GameManager::gameState(), GameState::SelectLevel);
    EXPECT_EQ(GameManager::currentGameMode, GetParam());
}

int BackgroundCanvases(const Engine& engine) {
    return int(std::count_if(engine.objects().begin(), engine.objects().end(), [](const auto& o) {
        return o->name() == "BackgroundCanvas" && !o->destroying();
    }));
}

TEST_F(MenuReady, TheSplashMakesTheMenusBackgroundsWhileItsLogoRestsAndTheMainSceneTakesThem) {
    Frames(55);
    EXPECT_EQ(BackgroundCanvases(engine), 0) << "nothing is added while the logo fades in";
    Frames(10);
    ASSERT_EQ(engine.activeScene(), 0);
    ASSERT_EQ(BackgroundCanvases(engine), 1);
    GameObject* ahead = engine.FindObject("BackgroundCanvas");

    FramesUntilTheMainSceneLoads();
    Frames(1);
    EXPECT_EQ(BackgroundCanvases(engine), 1);
    ASSERT_NE(BackgroundControl::instance, nullptr);
    EXPECT_EQ(BackgroundControl::instance->gameObject(), ahead);
    EXPECT_FALSE(ahead->dontDestroyOnLoad) << "a part of the main scene now, going with it";

    engine.LoadScene(1);
    Frames(2);
    EXPECT_EQ(BackgroundCanvases(engine), 1) << "the main scene loaded again makes its own";
    EXPECT_NE(BackgroundControl::instance, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Modes, MenuReadyForEachMode,
                         ::testing::Values(GameMode::Normal, GameMode::Copy, GameMode::Double));

}  // namespace
