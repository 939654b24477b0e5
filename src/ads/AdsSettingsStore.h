// The ads settings as kept in the settings store ("ads." keys), read with the defaults of
// AdsSettings: ad unit ids, the three switches, the privacy-policy address and how the
// desktop network behaves.
#pragma once

#include "platform/ads/AdsSettings.h"

class SettingsStore;

// Keys: ads.idBanner, ads.idInterstitial, ads.idReward, ads.privacyPolicyUrl (strings);
// ads.bannerAdEnabled, ads.interstitialAdEnabled, ads.rewardedAdEnabled, ads.networkError
// (0 or 1); ads.fillPercent (0..100), ads.initFrames, ads.loadFrames (≥ 1),
// ads.rewardedSeconds (≥ 0), ads.seed. A value out of range is logged and the default kept.
AdsSettings ReadAdsSettings(const SettingsStore& store);
