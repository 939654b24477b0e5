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
    view_.countdown = std::max(0.0f, view_.countdown - dt);
    if (view_.countdown > 0) return false;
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
