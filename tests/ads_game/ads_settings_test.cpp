// The ads settings read from the settings store: the defaults, set values, and values out of
// range that are logged and replaced by the default.
#include <gtest/gtest.h>

#include "ads/AdsSettingsStore.h"
#include "platform/core/Log.h"
#include "platform/prefs/SettingsStore.h"

namespace {

// Reads ads settings out of an in-memory store through ReadAdsSettings and compares them with a
// default-built AdsSettings or with the values just set. Each test fills its own store before the
// single read, so no test sees another's values. Keys that are missing or out of range fall back
// to the defaults, and only the out-of-range ones are checked for a log line.
TEST(AdsSettingsStore, AnEmptyStoreGivesTheDefaults) {
    MemorySettingsStore store;
    const AdsSettings read = ReadAdsSettings(store);
    const AdsSettings defaults;
    EXPECT_EQ(read.bannerUnitId, defaults.bannerUnitId);
    EXPECT_EQ(read.rewardedUnitId, defaults.rewardedUnitId);
    EXPECT_TRUE(read.bannerAdEnabled && read.interstitialAdEnabled && read.rewardedAdEnabled);
    EXPECT_EQ(read.privacyPolicyUrl, "");
    EXPECT_EQ(read.simulation.fillRate, 1.0);
    EXPECT_EQ(read.simulation.initFrames, defaults.simulation.initFrames);
    EXPECT_EQ(read.simulation.loadFrames, defaults.simulation.loadFrames);
    EXPECT_EQ(read.simulation.rewardedSeconds, defaults.simulation.rewardedSeconds);
}

TEST(AdsSettingsStore, SetValuesAreRead) {
    MemorySettingsStore store;
    store.SetString("ads.idInterstitial", "pub-1/inter");
    store.SetString("ads.privacyPolicyUrl", "https://dotbend.example/privacy");
    store.SetInt("ads.interstitialAdEnabled", 0);
    // The store holds a whole percentage while the simulation takes a fraction, so 25 is read as
    // 25 / 100 = 0.25.
    store.SetInt("ads.fillPercent", 25);
    store.SetInt("ads.networkError", 1);
    store.SetInt("ads.loadFrames", 7);
    store.SetInt("ads.rewardedSeconds", 3);
    const AdsSettings read = ReadAdsSettings(store);
    EXPECT_EQ(read.interstitialUnitId, "pub-1/inter");
    EXPECT_EQ(read.privacyPolicyUrl, "https://dotbend.example/privacy");
    EXPECT_FALSE(read.interstitialAdEnabled);
    // A key that was not set keeps its default even when its neighbours are set, so switching the
    // interstitial off leaves the banner on.
    EXPECT_TRUE(read.bannerAdEnabled);
    EXPECT_DOUBLE_EQ(read.simulation.fillRate, 0.25);
    EXPECT_TRUE(read.simulation.networkError);
    EXPECT_EQ(read.simulation.loadFrames, 7);
    EXPECT_EQ(read.simulation.rewardedSeconds, 3);
}

TEST(AdsSettingsStore, ValuesOutOfRangeAreLoggedAndTheDefaultKept) {
    Log::Sink log;
    log.echoToStderr(false);
    MemorySettingsStore store;
    store.SetInt("ads.bannerAdEnabled", 2);
    store.SetInt("ads.fillPercent", 150);
    store.SetInt("ads.initFrames", 0);
    const AdsSettings read = ReadAdsSettings(store);
    EXPECT_TRUE(read.bannerAdEnabled);
    EXPECT_EQ(read.simulation.fillRate, 1.0);
    EXPECT_EQ(read.simulation.initFrames, AdSimulation{}.initFrames);
    EXPECT_TRUE(log.Contains("ads settings: ads.fillPercent = 150 is outside 0..100; using 100"));
    int warnings = 0;
    for (const auto& line : log.all()) warnings += line.level == LogLevel::Warning;
    // One warning for each bad value: 2 for a switch, 150 for a percentage and 0 for a frame
    // count. A value replaced silently, or warned about twice, would change the total.
    EXPECT_EQ(warnings, 3);
}

}  // namespace
