// The full-screen house ad's card: opening it, its countdown and closing it.
#include "platform/ads/HouseAds.h"

#include <algorithm>
#include <utility>

bool HouseAds::Open(Card card, std::string adUnitId, float countdownSeconds) {
    if (showing() || card == Card::None) return false;
    view_ = {card, std::move(adUnitId), card == Card::Rewarded ? std::max(0.0f, countdownSeconds) : 0, false};
    return true;
}

bool HouseAds::Tick(float dt) {
    if (view_.card != Card::Rewarded || view_.rewardEarned) return false;
    // Frame times summed in floats fall a hair short of whole seconds; a countdown within
    // a tenth of a millisecond of its end has ended.
    view_.countdown = view_.countdown - dt;
    if (view_.countdown > 1e-4f) return false;
    view_.countdown = 0;
    view_.rewardEarned = true;
    return true;
}

HouseAds::Card HouseAds::Close() {
    return std::exchange(view_, View{}).card;
}

const char* HouseAdCardName(HouseAds::Card card) {
    switch (card) {
        case HouseAds::Card::None: return "none";
        case HouseAds::Card::Interstitial: return "interstitial";
        case HouseAds::Card::Rewarded: return "rewarded";
    }
    return "?";
}
