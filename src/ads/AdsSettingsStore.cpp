/*
 * Lays what the store holds over a default-constructed AdsSettings, passing each field's current
 * value as the fallback for its key. Strings are taken as they stand, while the switches and the
 * numbers other than the seed go through one range check. The store is read and not written, so a
 * rejected value stays in it and is logged again at the next read.
 */
#include "ads/AdsSettingsStore.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/prefs/SettingsStore.h"

namespace {
// Both bounds are allowed. A value outside them is replaced by the fallback, not clamped: 150 for
// ads.fillPercent gives the default, not 100.
int ReadInt(const SettingsStore& store, const std::string& key, int fallback, int low, int high) {
    const int value = store.GetInt(key, fallback);
    if (value >= low && value <= high) return value;
    Log::Warning("ads settings: " + key + " = " + std::to_string(value) + " is outside " + std::to_string(low) +
                 ".." + std::to_string(high) + "; using " + std::to_string(fallback));
    return fallback;
}

// A stored 2 does not count as on; it is logged and the fallback is used.
bool ReadSwitch(const SettingsStore& store, const std::string& key, bool fallback) {
    return ReadInt(store, key, fallback ? 1 : 0, 0, 1) == 1;
}
}  // namespace

AdsSettings ReadAdsSettings(const SettingsStore& store) {
    AdsSettings s;
    s.bannerUnitId = store.GetString("ads.idBanner", s.bannerUnitId);
    s.interstitialUnitId = store.GetString("ads.idInterstitial", s.interstitialUnitId);
    s.rewardedUnitId = store.GetString("ads.idReward", s.rewardedUnitId);
    s.privacyPolicyUrl = store.GetString("ads.privacyPolicyUrl", s.privacyPolicyUrl);
    s.bannerAdEnabled = ReadSwitch(store, "ads.bannerAdEnabled", s.bannerAdEnabled);
    s.interstitialAdEnabled = ReadSwitch(store, "ads.interstitialAdEnabled", s.interstitialAdEnabled);
    s.rewardedAdEnabled = ReadSwitch(store, "ads.rewardedAdEnabled", s.rewardedAdEnabled);

    AdSimulation& sim = s.simulation;
    // Stored as a whole percentage, used as a fraction. Adding 0.5 rounds the default, since 0.29
    // * 100 can land just under 29 and the cast would cut it to 28.
    sim.fillRate = ReadInt(store, "ads.fillPercent", int(sim.fillRate * 100 + 0.5), 0, 100) / 100.0;
    sim.networkError = ReadSwitch(store, "ads.networkError", sim.networkError);
    sim.initFrames = ReadInt(store, "ads.initFrames", sim.initFrames, 1, 100000);
    sim.loadFrames = ReadInt(store, "ads.loadFrames", sim.loadFrames, 1, 100000);
    sim.rewardedSeconds = float(ReadInt(store, "ads.rewardedSeconds", int(sim.rewardedSeconds), 0, 600));
    // Any int is a valid seed. Going through uint32_t first stops sign extension: -1 becomes
    // 4294967295.
    sim.seed = uint64_t(uint32_t(store.GetInt("ads.seed", int32_t(sim.seed))));
    return s;
}
