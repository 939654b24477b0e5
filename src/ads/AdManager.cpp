#include "ads/AdManager.h"

AdManager* AdManager::Instance = nullptr;

void AdManager::Awake() { Instance = this; }

void AdManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// Until the ads network is wired in, no advert is ever loaded.
void AdManager::ShowInterstitialAd() {}

bool AdManager::IsRewardAdLoaded() const { return false; }

void AdManager::ShowRewardAd() {}
