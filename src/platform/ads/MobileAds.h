// The SDK's entry points: initialisation with a completion, and (MobileAdsEventExecutor) the
// main-thread executor that hands work from the SDK's callbacks to the engine's frame update.
#pragma once

#include <functional>

#include "platform/ads/AdTypes.h"
#include "platform/ads/MobileAdsEventExecutor.h"

class MobileAds {
public:
    // The completion runs on the main thread once the network is ready. Calling again
    // after that is answered on the next frame.
    static void Initialize(std::function<void(const InitializationStatus&)> completion);
};
