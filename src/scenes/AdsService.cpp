#include "scenes/AdsService.h"

#include "ads/AdManager.h"
#include "ads/AdsSettingsStore.h"
#include "platform/core/Engine.h"
#include "scenes/AdOverlays.h"
#include "scenes/ConsentPopup.h"

void BuildAdsService(Engine& engine) {
    RegisterConsentPopup(engine);
    const AdsSettings settings = ReadAdsSettings(engine.prefs());
    // A reloaded scene's copy destroys itself at creation; the first one keeps its ads.
    auto* ads = engine.CreateObject("AdManager")->AddComponent<AdManager>();
    ads->idBanner = settings.bannerUnitId;
    ads->idInterstitial = settings.interstitialUnitId;
    ads->idReward = settings.rewardedUnitId;
    ads->bannerAdEnabled = settings.bannerAdEnabled;
    ads->interstitialAdEnabled = settings.interstitialAdEnabled;
    ads->rewardedAdEnabled = settings.rewardedAdEnabled;
    ads->privacyPolicyUrl = settings.privacyPolicyUrl;
    BuildAdOverlays(engine);
}
