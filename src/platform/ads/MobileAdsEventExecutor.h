// The SDK's main-thread executor: kept across scene loads by the network that made it, once a
// frame it ticks the network, which runs what was handed to the main thread.
#pragma once

#include <functional>

#include "platform/core/Component.h"

class MobileAdsEventExecutor final : public Component {
public:
    using Tick = std::function<void(float realDt)>;
    using Post = std::function<void(std::function<void()>)>;
    MobileAdsEventExecutor(Tick tick, Post post);
    ~MobileAdsEventExecutor() override;

    // From any thread: runs `action` on the main thread during the next frame update.
    static void ExecuteInUpdate(std::function<void()> action);

    // The network is gone: nothing more is ticked or posted.
    void Detach();

protected:
    void Update() override;

private:
    static MobileAdsEventExecutor* current_;
    Tick tick_;
    Post post_;
};
