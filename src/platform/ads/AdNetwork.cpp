// The desktop ads network: initialisation, loads, showing and the events, answered on its own
// thread.
#include "platform/ads/AdNetwork.h"

#include <algorithm>
#include <stdexcept>

#include "platform/ads/MobileAdsEventExecutor.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

AdNetwork* AdNetwork::current_ = nullptr;

AdNetwork::AdNetwork(Engine& engine, AdSimulation simulation, AdWorker::Mode worker)
    : simulation_(std::move(simulation)), random_(simulation_.seed), worker_(worker) {
    // Throwing before current_ is set leaves the running network registered, because the
    // destructor does not run for an object whose constructor threw.
    if (current_) throw std::logic_error("only one ads network may run at a time");
    current_ = this;
    GameObject* host = engine.CreateObject("MobileAdsEventExecutor");
    host->dontDestroyOnLoad = true;
    executor_ = RefTo(host->AddComponent<MobileAdsEventExecutor>(
        [this](float realDt) { Tick(realDt); }, [this](std::function<void()> action) { PostToMainThread(std::move(action)); }));
}

AdNetwork::~AdNetwork() {
    if (MobileAdsEventExecutor* executor = executor_.get()) {
        // Both callbacks given to the executor capture this network, so it is detached before its
        // object is destroyed.
        executor->Detach();
        executor->engine().Destroy(executor->gameObject());
    }
    current_ = nullptr;
}

void AdNetwork::Initialize(std::function<void(const InitializationStatus&)> completion) {
    ++initializeCalls_;
    // Once initialised, a further call is answered at once (on the next frame).
    const int frames = initialized_ ? 1 : simulation_.initFrames;
    // The worker only builds the status; initialized_ is set in the posted task, on the main
    // thread, just before the completion runs. A second call made before that still waits the full
    // initFrames.
    Schedule(frames, [this, completion = std::move(completion)] {
        InitializationStatus status{"DesktopHouseAds", true, "desktop house-ad network ready"};
        PostToMainThread([this, completion, status] {
            initialized_ = true;
            if (completion) completion(status);
        });
    });
}

void AdNetwork::Load(const std::shared_ptr<AdSlot>& slot, const AdRequest& request) {
    requests_.push_back({slot->kind, slot->adUnitId, request, frame_});
    // Each load takes a new number, and its answer counts only while the slot still has that
    // number. After two quick loads numbered 1 and 2, the answer to 1 finds 2 and changes nothing.
    const uint64_t generation = ++slot->generation;
    slot->loaded = false;
    slot->loading = true;
    // Both settings are read here, on the main thread, so a later change does not reach a load in
    // flight. The -1 marks an empty ad unit id, which is refused without a random draw.
    const double fillRate = slot->adUnitId.empty() ? -1 : simulation_.fillRate;
    const bool networkError = simulation_.networkError;
    Schedule(simulation_.loadFrames, [this, slot, generation, fillRate, networkError] {
        Outcome outcome = fillRate < 0 ? Outcome{false, {AdErrorCode::InvalidRequest, "Invalid ad unit id"}}
                                       : Decide(fillRate, networkError);
        PostToMainThread([slot, generation, outcome] {
            if (!slot->owner || slot->generation != generation) return;  // destroyed or reloaded
            slot->loading = false;
            slot->loaded = outcome.filled;
            if (outcome.filled)
                slot->owner->AdLoaded();
            else
                slot->owner->AdFailedToLoad(outcome.error);
        });
    });
}

AdNetwork::Outcome AdNetwork::Decide(double fillRate, bool networkError) {
    if (networkError) return {false, {AdErrorCode::NetworkError, "Network error"}};
    // Every load draws once, so the fill pattern depends only on the seed and the load order.
    const double draw = double(random_() >> 11) * 0x1.0p-53;
    // The top 53 bits scaled by 2^-53 give a draw from 0 up to but not including 1, so a fillRate
    // of 1 always fills and 0 never does.
    if (draw < fillRate) return {true, {}};
    return {false, {AdErrorCode::NoFill, "No fill"}};
}

void AdNetwork::Show(const std::shared_ptr<AdSlot>& slot) {
    if (!slot->loaded) {
        Log::Warning(std::string("ads: the ") + AdKindName(slot->kind) + " ad is not loaded; Show ignored");
        return;
    }
    const auto card = slot->kind == AdKind::Rewarded ? HouseAds::Card::Rewarded : HouseAds::Card::Interstitial;
    // A refused Open returns before loaded is cleared, so the ad keeps its load and can be shown
    // later.
    if (!houseAds_.Open(card, slot->adUnitId, simulation_.rewardedSeconds)) {
        Log::Warning("ads: a full-screen ad is already showing; Show ignored");
        return;
    }
    slot->loaded = false;  // one show per load
    showing_ = slot;
    Report(slot, [](AdListener& ad) { ad.AdOpening(); });
}

void AdNetwork::Close() {
    if (!showing_) return;
    houseAds_.Close();
    // showing_ is emptied at once, so a second Close does nothing, while AdClosed reaches the ad
    // in the next Tick. The reported job holds the slot until then.
    Report(std::exchange(showing_, nullptr), [](AdListener& ad) { ad.AdClosed(); });
}

void AdNetwork::AddBanner(const std::shared_ptr<AdSlot>& slot) {
    std::erase_if(banners_, [](const std::weak_ptr<AdSlot>& b) { return b.expired(); });
    banners_.push_back(slot);
}

void AdNetwork::Forget(const std::shared_ptr<AdSlot>& slot) {
    // An ad destroyed while its card is up takes the card with it, without events.
    if (showing_ == slot) {
        houseAds_.Close();
        showing_ = nullptr;
    }
}

std::optional<VisibleBanner> AdNetwork::banner() const {
    // Searches back from the last banner added: with A added before B, a hidden or unloaded B
    // gives way to A.
    for (auto it = banners_.rbegin(); it != banners_.rend(); ++it)
        if (auto slot = it->lock(); slot && slot->owner && slot->loaded && !slot->hidden)
            return VisibleBanner{slot->adUnitId, slot->size, slot->position};
    return std::nullopt;
}

void AdNetwork::Schedule(int frames, std::function<void()> job) {
    // With frame_ at 10, a delay of 3 gives sendAt 12: the job goes out at the end of Tick 12 and
    // its answer runs in Tick 13, the third one. A delay of 1 or less goes to the worker at once.
    const int64_t sendAt = frame_ + std::max(1, frames) - 1;
    if (sendAt <= frame_)
        worker_.Submit(std::move(job));
    else
        pending_.push_back({sendAt, std::move(job)});
}

void AdNetwork::Report(const std::shared_ptr<AdSlot>& slot, std::function<void(AdListener&)> raise) {
    Schedule(1, [this, slot, raise = std::move(raise)] {
        PostToMainThread([slot, raise] {
            // The owner is checked when the task runs, since the ad may be destroyed after the
            // event was reported.
            if (slot->owner) raise(*slot->owner);
        });
    });
}

void AdNetwork::Tick(float realDt) {
    // Advanced first, so a call made by a handler during this Tick counts its delay from the new
    // frame.
    ++frame_;
    // Answers sent last frame are in before the main thread looks: that keeps the frame in
    // which the game sees each answer fixed, however fast the network thread runs.
    worker_.WaitIdle();
    mainThread_.RunPending();
    if (houseAds_.Tick(realDt) && showing_) {
        // The reward is taken from the settings at this moment, not from when the ad was loaded or
        // shown.
        Reward reward{simulation_.rewardType, simulation_.rewardAmount};
        Report(showing_, [reward](AdListener& ad) { ad.RewardEarned(reward); });
    }
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->sendAt <= frame_) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    // Submitted after RunPending and in scheduling order, so no answer slips into this Tick and
    // arrives a frame early.
    for (auto& p : due) worker_.Submit(std::move(p.job));
}
