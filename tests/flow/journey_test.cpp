// A player's way through the game with real presses and drags: menu, mode, level list, a
// level, the bends that win it, the win popup and on; and the pause button and the board's
// settings control refused while the game moves between screens.

#include "board/GameControl.h"
#include "flow/LevelButton.h"
#include "flow/SelectLevelControl.h"
#include "flow/WinPopupControl.h"
#include "flow/MainSceneFixture.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "tutorial/TutorialControl.h"

namespace {

class Journey : public MainSceneFixture {
protected:
    // Plays the level's own hint script, which solves it.
    void Solve() {
        const auto& level = GameManager::LevelDataDict.at(GameManager::currentGameMode).at(GameManager::currentLevel);
        for (const auto& tip : level->tips) Bend(tip[0], tip[1], tip[2]);
    }
    // From the menu through the level list onto the board of `level`.
    void StartFromMenu(int mode, int level) { Enter(mode, level); }
    bool Winning() const { return GameControl::instance->isWinSequenceRunning(); }
};

TEST_F(Journey, FromTheMenuToAWonLevelAndOnToTheNext) {
    SavedRecord(R"({"normalLevelMax":2,"coinCount":5,"hintCount":3})");
    BootToMenu();
    StartFromMenu(0, 2);
    ASSERT_EQ(GameManager::gameState(), GameState::Playing);
    ASSERT_TRUE(Shown(PopupName::GamePlay));
    EXPECT_EQ(GameManager::currentLevel, 2);

    Solve();
    EXPECT_TRUE(Winning());
    // The win waits two seconds after the winning bend.
    ASSERT_TRUE(WaitForState(GameState::Win, 180)) << "no win";
    EXPECT_TRUE(Shown(PopupName::Win));
    EXPECT_EQ(WinPopup().tLevel->text, "2");
    EXPECT_TRUE(WinPopup().tCoinAddValue->enabled());
    EXPECT_EQ(GameManager::dataSave.normalLevelMax, 3);
    EXPECT_EQ(GameManager::dataSave.coinCount, 15);

    Seconds(1.0f);
    Press("Next");
    EXPECT_EQ(GameManager::gameState(), GameState::Playing);
    ASSERT_TRUE(WaitUntilLaidOut());
    EXPECT_EQ(GameManager::currentLevel, 3);
    EXPECT_EQ(GameManager::currenLevelModule,
              GameManager::LevelDataDict.at(GameMode::Normal).at(3));
    EXPECT_FALSE(Shown(PopupName::Win));
    EXPECT_TRUE(Shown(PopupName::GamePlay));
}

TEST_F(Journey, AReplayedLevelPaysNothingAndTheModesLastLevelLeadsToTheMenu) {
    SavedRecord(R"({"normalLevelMax":2,"coinCount":5})");
    Boot();
    // A mode of two levels, so that level 2 is its last.
    auto& levels = GameManager::LevelDataDict.at(GameMode::Normal);
    levels.erase(levels.upper_bound(2), levels.end());
    ASSERT_TRUE(WaitForPopup(PopupName::Menu));
    StartFromMenu(0, 2);
    Solve();
    // The win waits two seconds after the winning bend.
    ASSERT_TRUE(WaitForState(GameState::Win, 180)) << "no win";
    EXPECT_EQ(GameManager::dataSave.normalLevelMax, 3);
    EXPECT_EQ(GameManager::dataSave.coinCount, 15);
    Seconds(1.0f);
    Press("Next");
    EXPECT_EQ(GameManager::gameState(), GameState::Menu);
    EXPECT_TRUE(WaitForPopup(PopupName::Menu));
    EXPECT_FALSE(Shown(PopupName::GamePlay));
    EXPECT_FALSE(Shown(PopupName::Win));

    // Level 2 again, now completed: no reward.
    StartFromMenu(0, 2);
    Solve();
    // The win waits two seconds after the winning bend.
    ASSERT_TRUE(WaitForState(GameState::Win, 180)) << "no win";
    EXPECT_EQ(GameManager::dataSave.coinCount, 15);
    EXPECT_FALSE(WinPopup().tCoinAddValue->enabled());
}

TEST_F(Journey, ContinueFromThePausePopupLeavesTheBoardAsItWas) {
    SavedRecord(R"({"normalLevelMax":60})");
    BootToMenu();
    StartFromMenu(0, 60);
    const auto& tip = GameManager::LevelDataDict.at(GameMode::Normal).at(60)->tips.front();
    Bend(tip[0], tip[1], tip[2]);
    const auto before = Segments();
    const size_t undo = GameControl::instance->listUndoModuleInitLine1.size();
    ASSERT_EQ(undo, 1u);
    Press("PauseButton");
    ASSERT_TRUE(WaitForPopup(PopupName::Pause));
    Press("Continue");
    ASSERT_TRUE(WaitUntilInPlay());
    EXPECT_EQ(Segments(), before);
    EXPECT_EQ(GameControl::instance->listUndoModuleInitLine1.size(), undo);
    EXPECT_EQ(GameManager::currentLevel, 60);
}

// The board's two ways into the pause popup.
class RefusedPause : public Journey, public ::testing::WithParamInterface<const char*> {};

TEST_P(RefusedPause, DuringTheWinWaitAndTheFadeBackIntoPlay) {
    SavedRecord(R"({"normalLevelMax":2})");
    BootToMenu();
    StartFromMenu(0, 2);
    Silence();
    Press(GetParam());  // in play: it pauses
    EXPECT_EQ(GameManager::gameState(), GameState::Pause);
    EXPECT_GT(SoundsPlaying(), 0);
    ASSERT_TRUE(WaitForPopup(PopupName::Pause));

    // Continue fades back into play; the pause button is still under the finger.
    Press("Continue");
    Silence();
    Press(GetParam());
    EXPECT_EQ(SoundsPlaying(), 0);
    EXPECT_TRUE(WaitUntilInPlay());
    EXPECT_FALSE(Shown(PopupName::Pause));

    // The winning bend starts the 2-s wait before the win popup.
    Solve();
    ASSERT_TRUE(Winning());
    Silence();
    Press(GetParam());
    EXPECT_EQ(SoundsPlaying(), 0);
    EXPECT_NE(GameManager::gameState(), GameState::Pause);
    // The win waits two seconds after the winning bend.
    EXPECT_TRUE(WaitForState(GameState::Win, 180)) << "no win";
    EXPECT_FALSE(Shown(PopupName::Pause));
    // Under the win popup neither control answers.
    Press(GetParam());
    EXPECT_EQ(GameManager::gameState(), GameState::Win);
}

INSTANTIATE_TEST_SUITE_P(MainScene, RefusedPause, ::testing::Values("PauseButton", "Setting"));

TEST_F(Journey, TheBoardsCoinCounterOpensTheShopDuringPlay) {
    SavedRecord(R"({"normalLevelMax":2,"coinCount":150})");
    BootToMenu();
    StartFromMenu(0, 2);
    Press("OpenShop");
    EXPECT_EQ(GameManager::gameState(), GameState::Shopping);
    ASSERT_TRUE(WaitForPopup(PopupName::Shop));
    Press("BuyByCoin");
    EXPECT_EQ(GameManager::dataSave.coinCount, 50);
    EXPECT_EQ(GameManager::dataSave.hintCount, 1);
    EXPECT_TRUE(WaitUntilInPlay());
    EXPECT_FALSE(Shown(PopupName::Shop));
}

TEST_F(Journey, EscapeDuringTheWinWaitIsRefused) {
    SavedRecord(R"({"normalLevelMax":2})");
    BootToMenu();
    StartFromMenu(0, 2);
    Solve();
    ASSERT_TRUE(Winning());
    PressKey(Key::Escape);
    // The win waits two seconds after the winning bend.
    EXPECT_TRUE(WaitForState(GameState::Win, 180)) << "no win";
    EXPECT_FALSE(Shown(PopupName::Pause));
}

}  // namespace

namespace {

class Layers : public Journey {};

// The dimming layer under the pause popup and the shop takes every press aimed at the board's
// bars below it.
TEST_F(Layers, TheDimmingLayerBlocksTheBoardsButtonsUnderIt) {
    SavedRecord(R"({"normalLevelMax":2,"hintCount":3})");
    BootToMenu();
    StartFromMenu(0, 2);
    PressKey(Key::Escape);
    ASSERT_TRUE(WaitForPopup(PopupName::Pause));
    Press("Hint");
    EXPECT_EQ(GameManager::dataSave.hintCount, 3);
    EXPECT_FALSE(GameControl::instance->isHinting);
    // Back in play the same press takes a hint.
    Press("Continue");
    ASSERT_TRUE(WaitUntilInPlay());
    Press("Hint");
    EXPECT_EQ(GameManager::dataSave.hintCount, 2);
}

// A new window shape changes only the mapping to pixels: the controls stay where the player
// sees them and keep taking presses.
TEST_F(Layers, AResizedWindowKeepsEveryControlWorking) {
    SavedRecord(R"({"normalLevelMax":2})");
    BootToMenu();
    engine.camera().SetScreenSize(1600, 900);  // landscape: pillarboxed
    Press("GotoSelectLevel", "0");
    ASSERT_TRUE(WaitForPopup(PopupName::SelectLevel));
    engine.camera().SetScreenSize(720, 1560);  // a tall phone: letterboxed
    Press("OnClick", "2");
    ASSERT_TRUE(WaitUntilInPlay());
    ASSERT_TRUE(WaitUntilLaidOut());
    Solve();
    EXPECT_TRUE(Winning());
}

}  // namespace

namespace {

// The pause button is refused while a tutorial runs, so only the game itself can pause one;
// leaving such a pause for the menu takes the tutorial's overlay down with it.
TEST_F(Journey, MenuFromAPauseDuringATutorialHidesTheTutorial) {
    SavedRecord(R"({"normalLevelMax":1})");
    BootToMenu();
    StartFromMenu(0, 1);
    TutorialControl* tutorial = GameConfig::instance->tutorialControl;
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(tutorial->haveTutorial);
    ASSERT_TRUE(tutorial->gameObject()->activeSelf());
    Press("PauseButton");
    EXPECT_EQ(GameManager::gameState(), GameState::Playing);  // refused under the tutorial
    GameManager::gameState(GameState::Pause);
    ASSERT_TRUE(WaitForPopup(PopupName::Pause));
    Press("Menu");
    EXPECT_FALSE(tutorial->gameObject()->activeSelf());
    EXPECT_TRUE(WaitForPopup(PopupName::Menu));
}

}  // namespace
