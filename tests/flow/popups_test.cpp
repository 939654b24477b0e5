// The popup manager's four flags as the game states use them, and the win popup staying the
// "old" screen after it hid itself.
#include "flow/MainSceneFixture.h"

namespace {

class Popups : public MainSceneFixture {
protected:
    float Y(PopupName name) const { return Screen(name)->transform().position().y; }
    float CoinX() const { return GameCanvas::instance->coinGroup->gameObject()->transform().position().x; }
};

struct FlagCase {
    const char* label;
    PopupName name;
    bool closeOther, effectOld, effectNew, showCoin;
    bool oldShownAtOnce;    // the old screen is still shown right after the call
    bool newBelowAtOnce;    // the new screen starts 40 below its resting place
    bool oldHiddenAtEnd;    // the old screen is hidden once the moves have ended
    bool countersBackAtEnd;
};

class Flags : public Popups, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(Flags, MoveAndSwapTheScreensAsTheGameStatesUseThem) {
    const FlagCase& c = GetParam();
    BootToMenu();  // the menu is the old screen
    const float rest = PopupManager::instance->GetPopupStruct(c.name)->startPos.y;
    PopupManager::instance->ShowPopup(c.name, c.closeOther, c.effectOld, c.effectNew, c.showCoin);
    EXPECT_EQ(PopupManager::instance->showingPopup, c.name);
    EXPECT_TRUE(Shown(c.name));
    EXPECT_EQ(Shown(PopupName::Menu), c.oldShownAtOnce);
    if (c.newBelowAtOnce) {
        EXPECT_NEAR(Y(c.name), rest - 40, 1e-3);
        Seconds(0.2f);  // the slide in waits 0.25 s
        EXPECT_NEAR(Y(c.name), rest - 40, 1e-3);
    }
    Seconds(1.0f);
    EXPECT_NEAR(Y(c.name), rest, 1e-3);
    EXPECT_EQ(!Shown(PopupName::Menu), c.oldHiddenAtEnd);
    if (c.oldHiddenAtEnd && c.effectOld) {
        EXPECT_NEAR(Y(PopupName::Menu), 20, 1e-3);
    }
    EXPECT_NEAR(CoinX(), c.countersBackAtEnd ? GameCanvas::instance->startCoinGroupPos.x : 12.0f, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    MainScene, Flags,
    ::testing::Values(FlagCase{"SlidesBothWays", PopupName::SelectLevel, true, true, true, true, true, true, true, true},
                      FlagCase{"SwapsAtOnce", PopupName::GamePlay, true, false, false, false, false, false, true, false},
                      FlagCase{"ShowsOverAtOnce", PopupName::Win, false, false, false, false, true, false, false, false},
                      FlagCase{"SlidesInOver", PopupName::Pause, false, false, true, false, true, true, false, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(Popups, TheCountersSlideOutAndBackInWithTheMenuFlags) {
    BootToMenu();
    PopupManager::instance->ShowPopup(PopupName::SelectLevel, true, true, true, true);
    const float rest = GameCanvas::instance->startCoinGroupPos.x;
    Seconds(0.3f);
    EXPECT_GT(CoinX(), rest + 4);  // well on its way out
    EXPECT_LT(CoinX(), 12);
    Seconds(0.2f);
    EXPECT_GT(CoinX(), rest + 4);  // coming back
    EXPECT_LT(CoinX(), 12);
    Seconds(0.35f);
    EXPECT_NEAR(CoinX(), rest, 1e-3);
}

TEST_F(Popups, TheWinPopupStaysTheOldScreenAfterHidingItself) {
    BootToMenu();
    GameManager::gameState(GameState::Playing);
    Seconds(1.1f);
    GameManager::gameState(GameState::Win);
    Frames(1);
    PopupManager::instance->HidePopup(PopupName::Win);
    EXPECT_FALSE(Shown(PopupName::Win));
    EXPECT_EQ(PopupManager::instance->showingPopup, PopupName::Win);
    // The next change treats the win popup as the screen to replace: the board stays.
    GameManager::gameState(GameState::Pause);
    Seconds(1.0f);
    EXPECT_TRUE(Shown(PopupName::GamePlay));
    EXPECT_TRUE(Shown(PopupName::Pause));
    EXPECT_FALSE(Shown(PopupName::Win));
}

TEST_F(Popups, LookingUpNooneFindsNothing) {
    BootToMenu();
    EXPECT_EQ(PopupManager::instance->GetPopupStruct(PopupName::Noone), nullptr);
    PopupManager::instance->HidePopup(PopupName::Noone);  // nothing to hide, nothing breaks
    EXPECT_TRUE(Shown(PopupName::Menu));
}

}  // namespace
