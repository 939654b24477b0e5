// The ads the game creates: a banner view, an interstitial and a rewarded ad, each for an ad
// unit id, loaded with a request. Their events are raised on the main thread only, during the
// frame update, whatever thread the network answers on. Use them on the main thread.
#pragma once

#include <memory>
#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/AdSlot.h"
#include "platform/ads/AdTypes.h"

class Ad : public AdListener {
public:
    Ad(const Ad&) = delete;
    Ad& operator=(const Ad&) = delete;
    // Dropping an ad destroys it: its events in flight are not delivered.
    virtual ~Ad();

    const std::string& adUnitId() const { return slot_->adUnitId; }
    AdKind kind() const { return slot_->kind; }
    // Starts a load; a load still in flight is superseded.
    void LoadAd(const AdRequest& request);
    bool IsLoaded() const { return slot_->loaded; }
    void Destroy();
    bool destroyed() const { return slot_->owner == nullptr; }

    AdEvent<AdEventArgs> OnAdLoaded;
    AdEvent<AdFailedToLoadEventArgs> OnAdFailedToLoad;

protected:
    Ad(AdKind kind, std::string adUnitId, AdSize size = {}, AdPosition position = AdPosition::Bottom);

    std::shared_ptr<AdSlot> slot_;

private:
    void AdLoaded() override { OnAdLoaded.Raise({}); }
    void AdFailedToLoad(const AdError& error) override { OnAdFailedToLoad.Raise({error}); }
};

// Shown when loaded (unless hidden), where its position says.
class BannerView final : public Ad {
public:
    BannerView(std::string adUnitId, AdSize size, AdPosition position);

    void Show();
    void Hide();
    AdSize size() const { return slot_->size; }
    AdPosition position() const { return slot_->position; }
};

// A full-screen ad: shown once per load, it covers the game until the user closes it.
class FullScreenAd : public Ad {
public:
    // Does nothing (with a warning) unless loaded and no other full-screen ad is up.
    void Show();

    AdEvent<AdEventArgs> OnAdOpening;
    AdEvent<AdEventArgs> OnAdClosed;

protected:
    using Ad::Ad;

private:
    void AdOpening() override { OnAdOpening.Raise({}); }
    void AdClosed() override { OnAdClosed.Raise({}); }
};

class InterstitialAd final : public FullScreenAd {
public:
    explicit InterstitialAd(std::string adUnitId);
};

// Earns its reward when the user watches it to the end; closed early, it earns nothing.
class RewardedAd final : public FullScreenAd {
public:
    explicit RewardedAd(std::string adUnitId);

    AdEvent<Reward> OnUserEarnedReward;

private:
    void RewardEarned(const Reward& reward) override { OnUserEarnedReward.Raise(reward); }
};
