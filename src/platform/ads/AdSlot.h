// What the network knows of one ad, shared between the ad object and the network's work in
// flight, so a completion that arrives after the ad was dropped finds it gone. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ads/AdTypes.h"

// What the network tells the ad of a slot, on the main thread; Ad answers by raising its events.
// An ad is told only the events of its kind (a banner never opens).
class AdListener {
public:
    virtual void AdLoaded() = 0;
    virtual void AdFailedToLoad(const AdError& error) = 0;
    virtual void AdOpening() {}
    virtual void AdClosed() {}
    virtual void RewardEarned(const Reward&) {}

protected:
    ~AdListener() = default;
};

struct AdSlot {
    AdKind kind = AdKind::Banner;
    std::string adUnitId;
    AdSize size;
    AdPosition position = AdPosition::Bottom;
    AdListener* owner = nullptr;  // the ad; none once it is destroyed
    bool loaded = false;
    bool loading = false;
    bool hidden = false;      // banner: hidden by the game
    uint64_t generation = 0;  // a new load makes the answers of older ones stale
};
