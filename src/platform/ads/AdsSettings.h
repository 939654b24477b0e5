// What the game sets for its ads: unit ids, switches, the privacy-policy address, and how the
// desktop network behaves. A plain struct the game fills from its settings.
#pragma once

#include <cstdint>
#include <string>

// The desktop network's behaviour. Delays are counted in frames of the main loop, not in
// seconds, so a run with the same seed and input replays exactly.
struct AdSimulation {
    double fillRate = 1.0;      // share of loads that get an ad (0 = never, 1 = always)
    bool networkError = false;  // every load fails as if the device were offline
    int initFrames = 30;        // frames from Initialize to its completion
    int loadFrames = 60;        // frames from LoadAd to loaded or failed
    float rewardedSeconds = 5;  // countdown of the rewarded card before the reward is earned
    std::string rewardType = "Reward";
    double rewardAmount = 1;
    uint64_t seed = 1;  // decides which loads are filled when fillRate is between 0 and 1
};

struct AdsSettings {
    // The publisher's ad units; these defaults are the networks' public sample units.
    std::string bannerUnitId = "ca-app-pub-3940256099942544/6300978111";
    std::string interstitialUnitId = "ca-app-pub-3940256099942544/1033173712";
    std::string rewardedUnitId = "ca-app-pub-3940256099942544/5224354917";
    bool bannerAdEnabled = true;
    bool interstitialAdEnabled = true;
    bool rewardedAdEnabled = true;
    // The publisher's privacy-policy page; only an http or https address is ever opened.
    std::string privacyPolicyUrl;
    AdSimulation simulation;
};
