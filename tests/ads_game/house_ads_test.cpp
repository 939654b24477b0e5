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
    void Silence() {
        for (int i = 0; i < 600 && Sounds() > 0; ++i) Frames(1);
    }
    // Copy mode's first level (no tutorial) on the board, built three times: the third build
    // shows the interstitial.
    void PlayUntilTheInterstitial() {
        GameManager::currentGameMode = GameMode::Copy;
        GameManager::currentLevel = 1;
        GameManager::gameState(GameState::Playing);
        Frames(200);
        Press("RestartLevel");
        Frames(2);
        Press("RestartLevel");
        ASSERT_EQ(Card(), HouseAds::Card::Interstitial);
        Frames(1);
    }
};

TEST_F(HouseAdsTest, TheBannersPlayOnTheMenuOpensThePromotedModesLevelList) {
    LaunchAnswered();
    Frames(60);
    ASSERT_EQ(GameManager::gameState(), GameState::Menu);
    const GameMode mode = Promoted(AdOverlay::instance->bannerTitle->text);
    ASSERT_NE(mode, GameManager::currentGameMode);
    Silence();
    Press("PlayBannerAd");
    EXPECT_GT(Sounds(), 0) << "the button sound";
    Frames(60);
    EXPECT_EQ(GameManager::gameState(), GameState::SelectLevel);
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
    Frames(120);
    EXPECT_EQ(GameManager::gameState(), GameState::Playing);
    EXPECT_EQ(GameManager::currentGameMode, GameMode::Copy);
    Press("PauseButton");
    Frames(60);
    Press("Continue");
    Frames(120);
    EXPECT_EQ(GameManager::gameState(), GameState::Playing);

    // Back on the menu, the promoted mode's level list follows.
    Press("PauseButton");
    Frames(60);
    Press("Menu");
    Frames(2);
    EXPECT_EQ(GameManager::gameState(), GameState::Menu);
    Frames(60);
    EXPECT_EQ(GameManager::gameState(), GameState::SelectLevel);
    EXPECT_EQ(GameManager::currentGameMode, mode);
    Frames(120);
    EXPECT_EQ(GameManager::gameState(), GameState::SelectLevel) << "once only";
}

TEST_F(HouseAdsTest, TheBannersPlayOnALevelListGoesThroughTheMenuToThePromotedMode) {
    LaunchAnswered();
    Frames(60);
    Press("GotoSelectLevel", "0");
    Frames(60);
    const GameMode mode = Promoted(AdOverlay::instance->bannerTitle->text);
    ASSERT_NE(mode, GameMode::Normal);
    Press("PlayBannerAd");
    Frames(2);
    EXPECT_EQ(GameManager::gameState(), GameState::Menu);
    Frames(60);
    EXPECT_EQ(GameManager::gameState(), GameState::SelectLevel);
    EXPECT_EQ(GameManager::currentGameMode, mode);
}

TEST_F(HouseAdsTest, APlayerWhoPicksAListHimselfDropsTheWaitingPromotion) {
    LaunchAnswered();
    Frames(60);
    Press("GotoSelectLevel", "0");
    Frames(60);
    Press("PlayBannerAd");
    Frames(2);
    ASSERT_EQ(GameManager::gameState(), GameState::Menu);
    // Before the promotion opens, the player picks Double's list, then comes back.
    Press("GotoSelectLevel", "2");
    Frames(60);
    ASSERT_EQ(GameManager::gameState(), GameState::SelectLevel);
    PressKey(Key::Escape);
    Frames(2);
    ASSERT_EQ(GameManager::gameState(), GameState::Menu);
    Frames(120);
    EXPECT_EQ(GameManager::gameState(), GameState::Menu) << "no list opens behind the player's back";
    EXPECT_EQ(GameManager::currentGameMode, GameMode::Double);
}

}  // namespace
