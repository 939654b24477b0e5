// The hint shop's video button with the desktop ads network: a watched video gives one hint
// and returns to play; one closed early gives nothing and leaves the shop up.
#include "ads_game/AdsGameFixture.h"
#include "flow/PopupManager.h"
#include "platform/prefs/SettingsStore.h"

namespace {

class ShopVideo : public AdsGameTest {
protected:
    void OpenShop() {
        LaunchAnswered();
        GameManager::gameState(GameState::Playing);
        Frames(70);
        GameManager::gameState(GameState::Shopping);
        Frames(50);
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
    Frames(75);  // the countdown of the rewarded video
    EXPECT_EQ(GameManager::dataSave.hintCount, hints + 1);
    EXPECT_NE(engine.prefs().GetString("Data").find("\"hintCount\":" + std::to_string(hints + 1)), std::string::npos);
    EXPECT_EQ(GameManager::gameState(), GameState::Playing);
    Press("CloseAd");
    Frames(70);
    EXPECT_FALSE(ShopShown());
}

TEST_F(ShopVideo, AVideoClosedEarlyGivesNothingAndLeavesTheShopShown) {
    OpenShop();
    const int hints = GameManager::dataSave.hintCount;
    Press("ShowVideo");
    Frames(20);
    Press("CloseAd");
    Frames(90);
    EXPECT_EQ(GameManager::dataSave.hintCount, hints);
    EXPECT_EQ(GameManager::gameState(), GameState::Shopping);
    EXPECT_TRUE(ShopShown());
}

}  // namespace
