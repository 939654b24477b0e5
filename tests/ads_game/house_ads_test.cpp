// The house ads' Play buttons as the player uses them: each sounds and opens the promoted
// mode's level list, at once from the menu, and from a level only once the player is back
// on the menu; the level in play is never left for it.
#include "AdsGameFixture.h"

#include "audio/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"
#include "scenes/AdOverlays.h"

namespace {

// The mode a house ad's title names.
GameMode Promoted(const std::string& title) {
    if (title.find("Copy") != std::string::npos) return GameMode::Copy;
    if (title.find("Double") != std::string::npos) return GameMode::Double;
    return GameMode::Normal;
}

class HouseAdsTest : public AdsGameTest {
protected:
    int Sounds() const { return AudioManager::instance->AS_SOUND->oneShotsPlaying(); }
    void Silence() { EXPECT_TRUE(WaitUntil([this] { return Sounds() == 0; }, 600, "the sounds to end")); }
    // Until the promoted mode's level list has opened, the menu having settled first.
    [[nodiscard]] ::testing::AssertionResult WaitForPromotedList() {
        return WaitForState(GameState::SelectLevel, FramesIn(AdOverlay::kMenuSettle) + 60);
    }
    // Time enough for a promotion still waiting to open its list.
    void PastTheMenusSettling() { Frames(2 * FramesIn(AdOverlay::kMenuSettle)); }
    // Copy mode's first level (no tutorial) on the board, built three times: the third build
    // shows the interstitial.
    void PlayUntilTheInterstitial() {
        GameManager::currentGameMode = GameMode::Copy;
        GameManager::currentLevel = 1;
        GameManager::gameState(GameState::Playing);
        ASSERT_TRUE(WaitUntilLaidOut());
        Press("RestartLevel");
        Frames(2);
        Press("RestartLevel");
        ASSERT_EQ(Card(), HouseAds::Card::Interstitial);
        Frames(1);
    }
};

TEST_F(HouseAdsTest, TheBannersPlayOnTheMenuOpensThePromotedModesLevelList) {
    LaunchAnswered();
    ASSERT_TRUE(WaitForPopup(PopupName::Menu));
    ASSERT_EQ(GameManager::gameState(), GameState::Menu);
    const GameMode mode = Promoted(AdOverlay::instance->bannerTitle->text);
    ASSERT_NE(mode, GameManager::currentGameMode);
    Silence();
    Press("PlayBannerAd");
    EXPECT_GT(Sounds(), 0) << "the button sound";
    EXPECT_TRUE(WaitForPromotedList());
    EXPECT_EQ(GameManager::currentGameMode, mode);
}

TEST_F(HouseAdsTest, APlayPressedInALevelWaitsUntilThePlayerIsBackOnTheMenu) {
    LaunchAnswered();
    PlayUntilTheInterstitial();
    const GameMode mode = Promoted(AdOverlay::instance->cardTitle->text);
    Silence();
    Press("PlayHouseAd");
    EXPECT_GT(Sounds(), 0) << "the button sound";
    EXPECT_EQ(Card(), HouseAds::Card::None) << "the ad closes";
    Frames(2);
    ASSERT_FALSE(ToastTexts().empty());
    EXPECT_NE(ToastTexts().front().find("back on the menu"), std::string::npos) << ToastTexts().front();

    // The level stays in play, also across a pause and back.
    PastTheMenusSettling();
    EXPECT_EQ(GameManager::gameState(), GameState::Playing);
    EXPECT_EQ(GameManager::currentGameMode, GameMode::Copy);
    Press("PauseButton");
    ASSERT_TRUE(WaitForPopup(PopupName::Pause));
    Press("Continue");
    PastTheMenusSettling();
    EXPECT_EQ(GameManager::gameState(), GameState::Playing);

    // Back on the menu, the promoted mode's level list follows.
    Press("PauseButton");
    ASSERT_TRUE(WaitForPopup(PopupName::Pause));
    Press("Menu");
    Frames(2);
    EXPECT_EQ(GameManager::gameState(), GameState::Menu);
    EXPECT_TRUE(WaitForPromotedList());
    EXPECT_EQ(GameManager::currentGameMode, mode);
    PastTheMenusSettling();
    EXPECT_EQ(GameManager::gameState(), GameState::SelectLevel) << "once only";
}

TEST_F(HouseAdsTest, TheBannersPlayOnALevelListGoesThroughTheMenuToThePromotedMode) {
    LaunchAnswered();
    ASSERT_TRUE(WaitForPopup(PopupName::Menu));
    Press("GotoSelectLevel", "0");
    ASSERT_TRUE(WaitForPopup(PopupName::SelectLevel));
    const GameMode mode = Promoted(AdOverlay::instance->bannerTitle->text);
    ASSERT_NE(mode, GameMode::Normal);
    Press("PlayBannerAd");
    Frames(2);
    EXPECT_EQ(GameManager::gameState(), GameState::Menu);
    EXPECT_TRUE(WaitForPromotedList());
    EXPECT_EQ(GameManager::currentGameMode, mode);
}

TEST_F(HouseAdsTest, APlayerWhoPicksAListHimselfDropsTheWaitingPromotion) {
    LaunchAnswered();
    ASSERT_TRUE(WaitForPopup(PopupName::Menu));
    Press("GotoSelectLevel", "0");
    ASSERT_TRUE(WaitForPopup(PopupName::SelectLevel));
    Press("PlayBannerAd");
    Frames(2);
    ASSERT_EQ(GameManager::gameState(), GameState::Menu);
    // Before the promotion opens, the player picks Double's list, then comes back.
    Press("GotoSelectLevel", "2");
    ASSERT_TRUE(WaitForPopup(PopupName::SelectLevel));
    ASSERT_EQ(GameManager::gameState(), GameState::SelectLevel);
    PressKey(Key::Escape);
    Frames(2);
    ASSERT_EQ(GameManager::gameState(), GameState::Menu);
    PastTheMenusSettling();
    EXPECT_EQ(GameManager::gameState(), GameState::Menu) << "no list opens behind the player's back";
    EXPECT_EQ(GameManager::currentGameMode, GameMode::Double);
}

}  // namespace
