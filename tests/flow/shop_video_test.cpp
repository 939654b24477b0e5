// The hint shop's video button with the desktop ads network: a watched video gives one hint
// and returns to play; one closed early gives nothing and leaves the shop up.
#include "ads_game/AdsGameFixture.h"
#include "flow/PopupManager.h"
#include "platform/prefs/SettingsStore.h"

namespace {

// Plays the rewarded video from the shop popup on the ads simulation and checks hint count, game
// state and popup after each outcome. The tests reach the shop through OpenShop, which has to pass
// through play first, and remember the hint count so that only the change matters. One lets the
// countdown run out, the other closes the card a third of the way in.
class ShopVideo : public AdsGameTest {
protected:
    void OpenShop() {
        LaunchAnswered();
        GameManager::gameState(GameState::Playing);
        ASSERT_TRUE(WaitUntilInPlay());
        GameManager::gameState(GameState::Shopping);
        ASSERT_TRUE(WaitForPopup(PopupName::Shop));
    }
    bool ShopShown() const { return PopupManager::instance->GetPopupStruct(PopupName::Shop)->popupObject->activeSelf(); }
};

TEST_F(ShopVideo, AWatchedVideoGivesOneHintSavesAndReturnsToPlay) {
    OpenShop();
    const int hints = GameManager::dataSave.hintCount;
    ASSERT_TRUE(AdManager::Instance->IsRewardAdLoaded());
    Press("ShowVideo");
    EXPECT_EQ(Card(), HouseAds::Card::Rewarded);
    EXPECT_EQ(GameManager::gameState(), GameState::Shopping);
    // The reward arrives while the card is still open, so the save and the return to play are
    // checked before CloseAd; 15 frames are allowed beyond the countdown.
    EXPECT_TRUE(WaitUntil([hints] { return GameManager::dataSave.hintCount == hints + 1; },
                          FramesIn(network.simulation().rewardedSeconds) + 15, "the video's hint"));
    EXPECT_NE(engine.prefs().GetString("Data").find("\"hintCount\":" + std::to_string(hints + 1)), std::string::npos);
    EXPECT_EQ(GameManager::gameState(), GameState::Playing);
    Press("CloseAd");
    EXPECT_TRUE(WaitUntil([this] { return !ShopShown(); }, 120, "the shop to go"));
}

TEST_F(ShopVideo, AVideoClosedEarlyGivesNothingAndLeavesTheShopShown) {
    OpenShop();
    const int hints = GameManager::dataSave.hintCount;
    Press("ShowVideo");
    const int countdown = FramesIn(network.simulation().rewardedSeconds);
    Frames(countdown / 3);
    Press("CloseAd");
    // With the third already played, this reaches about four thirds of the countdown, so a late
    // reward would show.
    Frames(countdown);  // past the countdown's end
    EXPECT_EQ(GameManager::dataSave.hintCount, hints);
    EXPECT_EQ(GameManager::gameState(), GameState::Shopping);
    EXPECT_TRUE(ShopShown());
}

}  // namespace
