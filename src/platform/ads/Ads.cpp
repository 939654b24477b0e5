// Banner, interstitial and rewarded ads: loading, showing and raising their events on the main
// thread.
#include "platform/ads/Ads.h"

#include "platform/ads/AdNetwork.h"
#include "platform/core/Log.h"

namespace {
// Null tells the caller to drop the call; `what` only names it in the warning.
AdNetwork* NetworkFor(const char* what) {
    AdNetwork* network = AdNetwork::Current();
    if (!network) Log::Warning(std::string("ads: no ads network is running; ") + what + " ignored");
    return network;
}
}  // namespace

Ad::Ad(AdKind kind, std::string adUnitId, AdSize size, AdPosition position)
    : slot_(std::make_shared<AdSlot>()) {
    slot_->kind = kind;
    slot_->adUnitId = std::move(adUnitId);
    slot_->size = size;
    slot_->position = position;
    slot_->owner = this;
}

Ad::~Ad() { Destroy(); }

void Ad::LoadAd(const AdRequest& request) {
    if (destroyed()) {
        Log::Warning(std::string("ads: LoadAd on a destroyed ") + AdKindName(kind()) + " ad ignored");
        return;
    }
    if (AdNetwork* network = NetworkFor("LoadAd")) network->Load(slot_, request);
}

// A second call returns at once, so the destructor adds nothing after an explicit Destroy. The
// network is looked up without NetworkFor, so an ad that outlives it goes without a warning.
void Ad::Destroy() {
    if (destroyed()) return;
    if (AdNetwork* network = AdNetwork::Current()) network->Forget(slot_);
    // The network may still hold this slot, so the pointer must not outlast the ad.
    slot_->owner = nullptr;
    slot_->loaded = false;
    slot_->loading = false;
}

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : Ad(AdKind::Banner, std::move(adUnitId), size, position) {
    // Tried once, at construction: with no network running the banner is not added here, and
    // nothing is logged.
    if (AdNetwork* network = AdNetwork::Current()) network->AddBanner(slot_);
}

// Only flips a flag on the shared slot, so it works before a load and needs no network.
void BannerView::Show() { slot_->hidden = false; }
void BannerView::Hide() { slot_->hidden = true; }

void FullScreenAd::Show() {
    if (destroyed()) {
        Log::Warning(std::string("ads: Show on a destroyed ") + AdKindName(kind()) + " ad ignored");
        return;
    }
    if (AdNetwork* network = NetworkFor("Show")) network->Show(slot_);
}

InterstitialAd::InterstitialAd(std::string adUnitId) : FullScreenAd(AdKind::Interstitial, std::move(adUnitId)) {}

RewardedAd::RewardedAd(std::string adUnitId) : FullScreenAd(AdKind::Rewarded, std::move(adUnitId)) {}
