// The ads service: the consent question, the banner, interstitials and rewarded videos, and
// the Android handles its toasts use. One for the whole run, reached as AdManager::Instance.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/Ads.h"
#include "platform/android/ActivityService.h"
#include "platform/android/Toast.h"
#include "platform/core/Component.h"
#include "platform/core/Lifetime.h"

class GameObject;

class AdManager : public Component {
public:
    // Settings-store key of the consent answer: −1 (or absent) none, 0 accepted, 1 declined.
    static constexpr const char* kConsentKey = "npa";
    static constexpr const char* kRewardNotReady = "Reward based video ad is not ready yet";
    static constexpr const char* kInvalidScene = "LEVELLOADER LoadLevel Error: invalid scene specified";

    std::string idBanner;
    std::string idInterstitial;
    std::string idReward;
    android::ActivityService* currentActivity = nullptr;
    android::GamePlayer HostPlayer;
    android::Context context;
    android::Toast toast;
    bool bannerAdEnabled = true;
    bool interstitialAdEnabled = true;
    bool rewardedAdEnabled = true;
    std::unique_ptr<BannerView> AdBanner;
    std::unique_ptr<InterstitialAd> AdInterstitial;
    std::unique_ptr<RewardedAd> AdReward;
    Ref<GameObject> GDPR;
    static AdManager* Instance;
    bool _firstInit = true;
    // Run once when the player has earned the reward of the rewarded ad now shown, then cleared.
    std::function<void()> RewardAction;
    // The publisher's privacy-policy page (a setting); only http and https addresses open.
    std::string privacyPolicyUrl;

    void InitAd();
    AdRequest CreateAdRequest() const;
    void ShowBanner();

    void RequestInterstitialAd();
    void ShowInterstitialAd();
    void HandleInterstitialAdClosed(const AdEventArgs& args);

    void RequestRewardAd();
    void ShowRewardAd();
    void HandleOnRewardedAdClosed(const AdEventArgs& args);
    void HandleOnRewardedAdWatched(const Reward& reward);
    bool IsRewardAdLoaded() const;
    bool IsCanShowRewardAD() const;
    // An interstitial or a rewarded ad covers the game, from its show until its closed event.
    bool IsFullScreenAdShowing() const { return interstitialShowing_ || rewardShowing_; }
    // A rewarded video is up and has not yet earned its reward: a key must not close it.
    bool IsRewardPending() const { return rewardShowing_ && !rewardEarned_; }
    // The consent question or a full-screen ad is over the game: nothing under it takes
    // a key or a touch.
    bool IsCoveringGame() const;

    // Bound to buttons of the scenes: withdraw the consent answer and ask again. Ads loaded
    // with consent go at once, and the answer requests new ones with what it says.
    void ClickAD();
    void AdsButtonPressed();
    static void LoadLevel(int levelIndex);

    // The consent popup's answers (GDPR wires its buttons to these).
    void OnUserClickAccept();
    void OnUserClickCancel();
    void OnUserClickPrivacyPolicy();
    // Whether the publisher's privacy policy has an address; without one the consent popup
    // shows the game's own short policy instead.
    bool HasPrivacyPolicy() const { return !privacyPolicyUrl.empty(); }
    void ShowToast(const std::string& message);

    void DestroyBannerAd();
    void DestroyInterstitialAd();
    void Destroy();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded();
    void RaiseConsentPopup();
    void StoreConsent(int consent);
    void Answer(int consent);
    int Consent(int defaultValue) const;
    void DropConsentedAds();
    void DestroyRewardAd();

    bool interstitialShowing_ = false;
    bool rewardShowing_ = false;
    bool rewardEarned_ = false;
};
