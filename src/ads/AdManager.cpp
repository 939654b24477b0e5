// The ads service: asks for consent before any ad, then keeps a banner, an interstitial and a
// rewarded ad loading with the answer in every request.
#include "ads/AdManager.h"

#include <utility>

#include "platform/ads/MobileAds.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/prefs/SettingsStore.h"
#include "platform/web/WebAddress.h"
#include "texts/LanguageManager.h"

AdManager* AdManager::Instance = nullptr;

namespace {
constexpr int kNoAnswer = -1;
constexpr int kAccepted = 0;
constexpr int kDeclined = 1;

// The SDK may raise an ad's events on its own thread, and the reward changes the saved
// progress: the handler runs on the main thread in the next frame update, and not at all
// once the service is gone.
template <class Args>
std::function<void(const Args&)> OnMainThread(Ref<AdManager> self, void (AdManager::*handler)(const Args&)) {
    return [self, handler](const Args& args) {
        MobileAdsEventExecutor::ExecuteInUpdate([self, handler, args] {
            if (AdManager* manager = self.get()) (manager->*handler)(args);
        });
    };
}
}  // namespace

void AdManager::Awake() {
    // The first service stays the only one, also when a reloaded scene brings its own copy.
    if (Instance) {
        engine().Destroy(gameObject());
        return;
    }
    gameObject()->dontDestroyOnLoad = true;
    currentActivity = HostPlayer.currentActivity();
    if (currentActivity) context = currentActivity->getApplicationContext();
    Instance = this;
    engine().OnSceneLoaded(*this, [this](int) { OnSceneLoaded(); });
}

void AdManager::OnDestroy() {
    if (Instance != this) return;
    DestroyBannerAd();
    DestroyInterstitialAd();
    Instance = nullptr;
}

int AdManager::Consent(int defaultValue) const { return engine().prefs().GetInt(kConsentKey, defaultValue); }

void AdManager::OnSceneLoaded() {
    const int consent = Consent(kNoAnswer);
    if (consent != kNoAnswer && consent != kAccepted && consent != kDeclined)
        Log::Warning("ads: the stored consent answer " + std::to_string(consent) + " is neither 0 nor 1; asking again");
    if (consent != kAccepted && consent != kDeclined) {
        RaiseConsentPopup();
        return;
    }
    if (_firstInit) {
        InitAd();
        return;
    }
    ShowBanner();
}

void AdManager::RaiseConsentPopup() {
    GameObject* popup = GDPR.get();
    if (!popup) {
        popup = engine().Instantiate("CanvasGDPR");
        if (!popup) {
            // Without the popup there is no way to answer: the game must not freeze.
            Log::Error("ads: the consent popup template \"CanvasGDPR\" is missing; no ads are shown");
            return;
        }
        GDPR = Ref<GameObject>(popup, popup->life());
    }
    popup->SetActive(true);
    engine().time().timeScale(0);
}

void AdManager::InitAd() {
    Ref<AdManager> self = RefTo(this);
    MobileAds::Initialize([self](const InitializationStatus&) {
        MobileAdsEventExecutor::ExecuteInUpdate([self] {
            AdManager* manager = self.get();
            // Asked again meanwhile: nothing is requested until the new answer, which
            // initialises anew.
            if (!manager || manager->Consent(kNoAnswer) == kNoAnswer) return;
            manager->ShowBanner();
            manager->RequestRewardAd();
            manager->RequestInterstitialAd();
            manager->_firstInit = false;
        });
    });
}

AdRequest AdManager::CreateAdRequest() const {
    return AdRequest::Builder()
        .TagForChildDirectedTreatment(false)
        // Only an explicit accept allows personalised ads.
        .AddExtra(kConsentKey, std::to_string(Consent(kDeclined) == kAccepted ? kAccepted : kDeclined))
        .Build();
}

void AdManager::ShowBanner() {
    if (!bannerAdEnabled) return;
    DestroyBannerAd();
    AdBanner = std::make_unique<BannerView>(idBanner, AdSize::Banner, AdPosition::Bottom);
    AdBanner->LoadAd(CreateAdRequest());
}

// ---------------------------------------------------------------- interstitial

void AdManager::RequestInterstitialAd() {
    AdInterstitial = std::make_unique<InterstitialAd>(idInterstitial);
    AdInterstitial->OnAdClosed += OnMainThread(RefTo(this), &AdManager::HandleInterstitialAdClosed);
    AdInterstitial->LoadAd(CreateAdRequest());
}

void AdManager::ShowInterstitialAd() {
    if (!interstitialAdEnabled || !AdInterstitial || !AdInterstitial->IsLoaded() || IsFullScreenAdShowing()) return;
    AdInterstitial->Show();
    interstitialShowing_ = true;
}

void AdManager::HandleInterstitialAdClosed(const AdEventArgs&) {
    interstitialShowing_ = false;
    DestroyInterstitialAd();
    RequestInterstitialAd();
}

// ---------------------------------------------------------------- rewarded

void AdManager::RequestRewardAd() {
    rewardShowing_ = false;  // a rewarded ad dropped while up takes its card with it
    AdReward = std::make_unique<RewardedAd>(idReward);
    AdReward->OnAdClosed += OnMainThread(RefTo(this), &AdManager::HandleOnRewardedAdClosed);
    AdReward->OnUserEarnedReward += OnMainThread(RefTo(this), &AdManager::HandleOnRewardedAdWatched);
    AdReward->LoadAd(CreateAdRequest());
}

void AdManager::ShowRewardAd() {
    if (!rewardedAdEnabled) return;
    if (AdReward && AdReward->IsLoaded()) {
        if (IsFullScreenAdShowing()) return;
        AdReward->Show();
        rewardShowing_ = true;
        rewardEarned_ = false;
        return;
    }
    RequestRewardAd();
    const std::string notReady = LanguageManager::GetText(LanguageKey::reward_not_ready);
    ShowToast(notReady.empty() ? kRewardNotReady : notReady);
}

void AdManager::HandleOnRewardedAdClosed(const AdEventArgs&) { RequestRewardAd(); }

void AdManager::HandleOnRewardedAdWatched(const Reward&) {
    rewardEarned_ = true;
    // Taken out before the call, so an action that sets a new one cannot free itself mid-call.
    auto action = std::exchange(RewardAction, nullptr);
    if (action) action();
}

bool AdManager::IsRewardAdLoaded() const { return rewardedAdEnabled && IsCanShowRewardAD(); }

bool AdManager::IsCanShowRewardAD() const { return AdReward && AdReward->IsLoaded(); }

bool AdManager::IsCoveringGame() const {
    const GameObject* popup = GDPR.get();
    return (popup && popup->activeInHierarchy()) || IsFullScreenAdShowing();
}

// ---------------------------------------------------------------- asking again

void AdManager::ClickAD() {
    DropConsentedAds();
    StoreConsent(kNoAnswer);
    DestroyBannerAd();
    DestroyInterstitialAd();
    if (Consent(kNoAnswer) == kNoAnswer) RaiseConsentPopup();
    _firstInit = true;
}

void AdManager::AdsButtonPressed() {
    DropConsentedAds();
    StoreConsent(kNoAnswer);
    LoadLevel(1);
}

void AdManager::DropConsentedAds() {
    // An ad loaded for a player who allowed personalised ads must not be shown once the
    // permission is taken back; ads asked for without it may stay.
    if (Consent(kNoAnswer) != kAccepted) return;
    DestroyBannerAd();
    DestroyInterstitialAd();
    DestroyRewardAd();
    _firstInit = true;
}

void AdManager::LoadLevel(int levelIndex) {
    Engine& engine = Engine::Current();
    // Below 0, past the last scene, or a gap in the build's indices: no such scene.
    if (!engine.IsValidScene(levelIndex)) {
        Log::Warning(kInvalidScene);
        return;
    }
    engine.LoadScene(levelIndex);
}

// ---------------------------------------------------------------- the consent popup's answers

void AdManager::OnUserClickAccept() { Answer(kAccepted); }

void AdManager::OnUserClickCancel() { Answer(kDeclined); }

void AdManager::StoreConsent(int consent) {
    // Saved at once: the player's choice must not depend on the game being quit in good order.
    engine().prefs().SetInt(kConsentKey, consent);
    engine().prefs().Save();
}

void AdManager::Answer(int consent) {
    StoreConsent(consent);
    if (GameObject* popup = GDPR.get()) popup->SetActive(false);
    engine().time().timeScale(1);
    if (_firstInit) InitAd();
    if (GameObject* popup = GDPR.get()) engine().Destroy(popup);
}

void AdManager::OnUserClickPrivacyPolicy() {
    if (privacyPolicyUrl.empty()) {
        Log::Warning("ads: no privacy-policy address is set and no policy card to show");
        return;
    }
    if (currentActivity)
        currentActivity->OpenWebPage(privacyPolicyUrl);
    else
        OpenWebAddress(privacyPolicyUrl);
}

void AdManager::ShowToast(const std::string& message) {
    if (!currentActivity) {
        Log::Warning("ads: no Android activity; toast not shown: " + message);
        return;
    }
    Ref<AdManager> self = RefTo(this);
    currentActivity->runOnUiThread([self, message] {
        AdManager* manager = self.get();
        if (!manager) return;
        manager->toast = android::Toast::makeText(manager->context, message, android::Toast::LENGTH_SHORT);
        manager->toast.show();
    });
}

// ---------------------------------------------------------------- tear-down

void AdManager::DestroyBannerAd() {
    if (!AdBanner) return;
    AdBanner->Destroy();
    AdBanner.reset();
}

void AdManager::DestroyInterstitialAd() {
    interstitialShowing_ = false;  // an interstitial destroyed while up takes its card with it
    if (!AdInterstitial) return;
    AdInterstitial->Destroy();
    AdInterstitial.reset();
}

void AdManager::DestroyRewardAd() {
    rewardShowing_ = false;
    if (!AdReward) return;
    AdReward->Destroy();
    AdReward.reset();
}

void AdManager::Destroy() { engine().Destroy(gameObject()); }
