// Ad timings short enough for tests: the network is ready in a few frames and a rewarded
// video plays for one second.
#pragma once

#include "platform/ads/AdNetwork.h"

inline AdSimulation QuickAds() {
    AdSimulation s;
    s.initFrames = 5;
    s.loadFrames = 4;
    s.rewardedSeconds = 1;
    return s;
}
