#include "scenes/AdsService.h"

#include "ads/AdManager.h"
#include "ads/AdsSettingsStore.h"
#include "platform/core/Engine.h"
#include "scenes/AdOverlays.h"
#include "scenes/ConsentPopup.h"

void BuildAdsService(Engine& engine) {
    RegisterConsentPopup(engine);
    // A reloaded scene's copy destroys itself at creation; the first one keeps its ads and
    // the settings it was made with.
    auto* ads = engine.CreateObject("AdManager")->AddComponent<AdManager>();
    BuildAdOverlays(engine);
    if (AdManager::Instance) return;
    const AdsSettings settings = ReadAdsSettings(engine.prefs());
    ads->idBanner = settings.bannerUnitId;
    ads->idInterstitial = settings.interstitialUnitId;
    ads->idReward = settings.rewardedUnitId;
    ads->bannerAdEnabled = settings.bannerAdEnabled;
    ads->interstitialAdEnabled = settings.interstitialAdEnabled;
    ads->rewardedAdEnabled = settings.rewardedAdEnabled;
    ads->privacyPolicyUrl = settings.privacyPolicyUrl;
}
