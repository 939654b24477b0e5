// The "ads" and "toasts" parts of the state dump follow what the player sees.
#include "AdsGameFixture.h"

#include <nlohmann/json.hpp>

#include "ads/AdsState.h"

namespace {

// Walks one game from its first launch through the consent answer to a shown and a refused reward
// ad, and reads the dump afresh after each step, since the JSON taken earlier does not change with
// the game.
TEST_F(AdsGameTest, TheDumpFollowsTheConsentTheAdsAndTheToasts) {
    Launch();
    Frames(2);
    auto ads = AdsStateJson();
    EXPECT_EQ(ads["consent"], -1);
    EXPECT_EQ(ads["popup"], true);
    EXPECT_EQ(ads["initialized"], false);
    EXPECT_TRUE(ads["requests"].empty());
    EXPECT_TRUE(ads["banner"].is_null());

    Press("Cancle");
    Frames(20);
    ads = AdsStateJson();
    EXPECT_EQ(ads["consent"], 1);
    EXPECT_EQ(ads["popup"], false);
    EXPECT_EQ(ads["initialized"], true);
    EXPECT_EQ(ads["rewardReady"], true);
    EXPECT_EQ(ads["banner"]["width"], 320);
    ASSERT_EQ(ads["requests"].size(), 3u);
    EXPECT_EQ(ads["requests"][0]["kind"], AdKindName(AdKind::Banner));
    EXPECT_EQ(ads["requests"][0]["npa"], "1");
    EXPECT_EQ(ads["requests"][0]["childDirected"], false);

    // The reward ad is ready here, so the first call opens its card. Closing it leaves the next
    // one loading, so the second call gives a toast instead.
    AdManager::Instance->ShowRewardAd();
    Frames(1);
    EXPECT_EQ(AdsStateJson()["fullScreen"]["card"], "rewarded");
    Press("CloseAd");
    Frames(2);
    AdManager::Instance->ShowRewardAd();  // the next one is still loading
    Frames(1);
    const auto toasts = ToastsStateJson();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0]["text"], "Reward based video ad is not ready yet");
    EXPECT_EQ(toasts[0]["duration"], "short");
}

}  // namespace
