// MobileAds.Initialize.
#include "platform/ads/MobileAds.h"

#include "platform/ads/AdNetwork.h"
#include "platform/core/Log.h"

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> completion) {
    AdNetwork* network = AdNetwork::Current();
    // With no network the completion is dropped uncalled, so a caller must not count on it in
    // order to go on.
    if (!network) {
        Log::Warning("ads: no ads network is running; Initialize ignored");
        return;
    }
    network->Initialize(std::move(completion));
}
