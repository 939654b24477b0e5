// The SDK's entry points: initialisation with a completion, and the main-thread executor
// that hands work from the SDK's callbacks to the engine's frame update.
#pragma once

#include <functional>

#include "platform/ads/AdTypes.h"
#include "platform/core/Component.h"

class AdNetwork;

class MobileAds {
public:
    // The completion runs on the main thread once the network is ready. Calling again
    // after that is answered on the next frame.
    static void Initialize(std::function<void(const InitializationStatus&)> completion);
};

// Kept across scene loads by the network that made it; once a frame it ticks the network,
// which runs what was handed to the main thread.
class MobileAdsEventExecutor final : public Component {
public:
    explicit MobileAdsEventExecutor(AdNetwork& network) : network_(&network) {}

    // From any thread: runs `action` on the main thread during the next frame update.
    static void ExecuteInUpdate(std::function<void()> action);

    void Detach() { network_ = nullptr; }

protected:
    void Update() override;

private:
    AdNetwork* network_;
};
