// What the network knows of one ad, shared between the ad object and the network's work in
// flight, so a completion that arrives after the ad was dropped finds it gone. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ads/AdTypes.h"

class Ad;

struct AdSlot {
    AdKind kind = AdKind::Banner;
    std::string adUnitId;
    AdSize size;
    AdPosition position = AdPosition::Bottom;
    Ad* owner = nullptr;  // none once the ad is destroyed
    bool loaded = false;
    bool loading = false;
    bool hidden = false;      // banner: hidden by the game
    uint64_t generation = 0;  // a new load makes the answers of older ones stale
};
