// MobileAds.Initialize and the main-thread executor of the SDK's callbacks.
#include "platform/ads/MobileAds.h"

#include "platform/ads/AdNetwork.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> completion) {
    AdNetwork* network = AdNetwork::Current();
    if (!network) {
        Log::Warning("ads: no ads network is running; Initialize ignored");
        return;
    }
    network->Initialize(std::move(completion));
}

void MobileAdsEventExecutor::ExecuteInUpdate(std::function<void()> action) {
    AdNetwork* network = AdNetwork::Current();
    if (!network) {
        Log::Warning("ads: no ads network is running; ExecuteInUpdate dropped");
        return;
    }
    network->PostToMainThread(std::move(action));
}

void MobileAdsEventExecutor::Update() {
    // Real time: the network and its cards run outside the game, whatever its time scale.
    if (network_) network_->Tick(engine().time().unscaledDeltaTime());
}
