/*
 * Boots the main scene in a bare engine and steps it by fixed frames to check the menu, the fade
 * into play and the background picture. The fixture settles the consent preference before booting;
 * each test then steps frames, and where it needs play it sets the state through GameManager and
 * looks at the result in PopupManager or BackgroundControl. The state reads as Playing at once
 * while the screens swap later, so the frames stepped before a check decide what it sees.
 */
#include <gtest/gtest.h>

#include "flow/BackgroundControl.h"
#include "flow/GameManager.h"
#include "platform/ui/Image.h"
#include "flow/PopupManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "scenes/MainScene.h"

namespace {

class MainSceneTest : public ::testing::Test {
protected:
    // Declared before the engine, so it is constructed first and outlives it, teardown included.
    Log::Sink log;
    Engine engine;
    void SetUp() override {
        log.echoToStderr(false);
        engine.prefs().SetInt("npa", 0);  // consent answered: no popup stops time
        engine.RegisterScene(1, "Main", BuildMainScene);
        // Boot comes last: the scene has to be registered under this number, and the preference
        // stored, before the scene is built.
        engine.Boot(1);
    }
    void Frames(int n) {
        // Game time advances by 1/60 s a step whatever the real time, so 60 frames are one second.
        for (int i = 0; i < n; ++i) engine.Step(1.0f / 60);
    }
};

TEST_F(MainSceneTest, StartsInTheMenuWithTheMenuSlidIntoPlace) {
    Frames(60);
    EXPECT_EQ(GameManager::gameState(), GameState::Menu);
    ASSERT_NE(PopupManager::instance, nullptr);
    EXPECT_EQ(PopupManager::instance->showingPopup, PopupName::Menu);
    const auto* menu = PopupManager::instance->GetPopupStruct(PopupName::Menu);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->popupObject->activeInHierarchy());
    EXPECT_NEAR(menu->popupObject->transform().position().y, menu->startPos.y, 1e-4);
    EXPECT_FALSE(PopupManager::instance->GetPopupStruct(PopupName::GamePlay)->popupObject->activeSelf());
}

TEST_F(MainSceneTest, PlayingReadsAtOnceAndShowsTheBoardAfterTheFade) {
    Frames(60);
    GameManager::gameState(GameState::Playing);
    EXPECT_EQ(GameManager::gameState(), GameState::Playing);
    EXPECT_TRUE(GameManager::fadingIntoPlay());
    Frames(30);
    EXPECT_FALSE(PopupManager::instance->GetPopupStruct(PopupName::GamePlay)->popupObject->activeSelf());
    // 30 + 35 frames are about 1.08 s: the board is still off at 0.5 s and must be on by now.
    Frames(35);
    EXPECT_FALSE(GameManager::fadingIntoPlay());
    EXPECT_TRUE(PopupManager::instance->GetPopupStruct(PopupName::GamePlay)->popupObject->activeSelf());
    EXPECT_FALSE(PopupManager::instance->GetPopupStruct(PopupName::Menu)->popupObject->activeSelf());
}

}  // namespace

namespace {

// Entering play right after the menu was shown starts the normal picture's fade while the
// blurred one's is still running; exactly one picture must stay on at the end.
TEST_F(MainSceneTest, APlayStartedDuringTheMenuFadeKeepsOneBackground) {
    Frames(1);
    GameManager::gameState(GameState::Playing);
    Frames(120);
    ASSERT_NE(BackgroundControl::instance, nullptr);
    EXPECT_TRUE(BackgroundControl::instance->iBackground->enabled());
    // Being enabled is not enough, since overlapping fades could leave the picture on but partly
    // transparent.
    EXPECT_FLOAT_EQ(BackgroundControl::instance->iBackground->color.a, 1.0f);
}

}  // namespace
