/*
 * Builds JSON snapshots of the ads service, the ad network and the toasts on screen, reading them
 * without changing anything. The service, the engine, the network and the activity may each be
 * absent, and the fields that depend on them then fall back to -1, false, null or an empty array.
 */
#include "ads/AdsState.h"

#include <nlohmann/json.hpp>

#include "ads/AdManager.h"
#include "platform/ads/AdNetwork.h"
#include "platform/android/ActivityService.h"
#include "platform/android/Toast.h"
#include "platform/core/Engine.h"
#include "platform/prefs/SettingsStore.h"

nlohmann::ordered_json AdsStateJson() {
    nlohmann::ordered_json out;
    const AdManager* ads = AdManager::Instance;
    // -1 stands both for no answer yet and for no engine to ask.
    out["consent"] = Engine::HasCurrent() ? Engine::Current().prefs().GetInt(AdManager::kConsentKey, -1) : -1;
    out["popup"] = ads && ads->GDPR && ads->GDPR->activeInHierarchy();
    // Turns false again when consent is withdrawn, since that sets _firstInit until InitAd has run
    // anew.
    out["initialized"] = ads && !ads->_firstInit;
    out["rewardReady"] = ads && ads->IsRewardAdLoaded();
    out["interstitialReady"] = ads && ads->AdInterstitial && ads->AdInterstitial->IsLoaded();

    const AdNetwork* network = AdNetwork::Current();
    // Set before the early return, so the keys are present even without a network.
    out["banner"] = nullptr;
    out["fullScreen"] = nullptr;
    out["requests"] = nlohmann::ordered_json::array();
    if (!network) return out;
    if (const auto banner = network->banner())
        out["banner"] = {{"adUnitId", banner->adUnitId}, {"width", banner->size.width}, {"height", banner->size.height}};
    if (const HouseAds::View& view = network->fullScreen(); view.card != HouseAds::Card::None) {
        nlohmann::ordered_json card = {{"card", HouseAdCardName(view.card)}, {"adUnitId", view.adUnitId}};
        if (view.card == HouseAds::Card::Rewarded) {
            card["countdown"] = view.countdown;
            card["rewardEarned"] = view.rewardEarned;
        }
        out["fullScreen"] = card;
    }
    for (const RecordedRequest& r : network->requests()) {
        nlohmann::ordered_json request = {{"kind", AdKindName(r.kind)}, {"adUnitId", r.adUnitId}};
        // Text, not a number: AdManager sends "0" after an accept and "1" otherwise, so a stored
        // -1 gives "1"; empty means the request carried no such extra.
        request["npa"] = r.request.Extra(AdManager::kConsentKey).value_or("");
        // Null means the request was never tagged, which differs from an explicit false.
        request["childDirected"] = r.request.childDirected() ? nlohmann::ordered_json(*r.request.childDirected()) : nullptr;
        request["frame"] = r.frame;
        out["requests"].push_back(std::move(request));
    }
    return out;
}

nlohmann::ordered_json ToastsStateJson() {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    const android::ActivityService* activity = android::GamePlayer::currentActivity();
    if (!activity) return out;
    for (const android::ToastEntry& t : activity->toasts())
        out.push_back({{"text", t.text},
                       {"duration", t.duration == android::Toast::LENGTH_LONG ? "long" : "short"},
                       {"remaining", t.remaining}});
    return out;
}
