// MobileAdsEventExecutor: the frame's tick of the ads network, and the hand-off to the main thread.
#include "platform/ads/MobileAdsEventExecutor.h"

#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

MobileAdsEventExecutor* MobileAdsEventExecutor::current_ = nullptr;

MobileAdsEventExecutor::MobileAdsEventExecutor(Tick tick, Post post) : tick_(std::move(tick)), post_(std::move(post)) {
    current_ = this;
}

MobileAdsEventExecutor::~MobileAdsEventExecutor() {
    if (current_ == this) current_ = nullptr;
}

void MobileAdsEventExecutor::Detach() {
    tick_ = nullptr;
    post_ = nullptr;
    if (current_ == this) current_ = nullptr;
}

void MobileAdsEventExecutor::ExecuteInUpdate(std::function<void()> action) {
    if (!current_ || !current_->post_) {
        Log::Warning("ads: no ads network is running; ExecuteInUpdate dropped");
        return;
    }
    current_->post_(std::move(action));
}

void MobileAdsEventExecutor::Update() {
    // Real time: the network and its cards run outside the game, whatever its time scale.
    if (tick_) tick_(engine().time().unscaledDeltaTime());
}
