// The desktop ads network: a faithful stand-in for a mobile ads SDK's native side.
// Initialisation and loads are answered on the network's own thread and handed back to the
// main thread, where the game sees them; delays are counted in frames, so runs replay
// exactly. Full-screen ads show as house-ad cards (HouseAds); every request is recorded.
//
// Timing: a call made with a delay of N frames is answered in the Nth Tick after it.
// Tick, once a frame on the main thread: wait for the answers in flight, run everything
// handed to the main thread, advance the rewarded countdown, send out what is due.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/ads/AdRequest.h"
#include "platform/ads/AdSlot.h"
#include "platform/ads/AdTypes.h"
#include "platform/ads/AdWorker.h"
#include "platform/ads/AdsSettings.h"
#include "platform/ads/HouseAds.h"
#include "platform/core/Lifetime.h"
#include "platform/core/TaskQueue.h"

class Engine;
class MobileAdsEventExecutor;

struct RecordedRequest {
    AdKind kind;
    std::string adUnitId;
    AdRequest request;
    int64_t frame;  // the network's frame when the load was asked for
};

struct VisibleBanner {
    std::string adUnitId;
    AdSize size;
    AdPosition position;
};

class AdNetwork {
public:
    // Ticked by an executor object it adds to the engine (kept across scene loads).
    // One network at a time. `worker`: where the network's side runs (its own thread, or
    // the main loop where there are no threads); the game sees the same frames either way.
    AdNetwork(Engine& engine, AdSimulation simulation = {}, AdWorker::Mode worker = AdWorker::kDefaultMode);
    ~AdNetwork();
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    static AdNetwork* Current() { return current_; }

    // ---- the SDK's side (main thread)
    void Initialize(std::function<void(const InitializationStatus&)> completion);
    void Load(const std::shared_ptr<AdSlot>& slot, const AdRequest& request);
    void Show(const std::shared_ptr<AdSlot>& slot);
    void AddBanner(const std::shared_ptr<AdSlot>& slot);
    void Forget(const std::shared_ptr<AdSlot>& slot);
    // Any thread: runs `task` on the main thread during the next Tick.
    void PostToMainThread(std::function<void()> task) { mainThread_.Post(std::move(task)); }

    // ---- the frame (main thread)
    void Tick(float realDt);
    int64_t frame() const { return frame_; }

    // ---- the player's side of the house ads
    // The close control of the full-screen card; ignored when no card is up.
    void Close();
    const HouseAds::View& fullScreen() const { return houseAds_.view(); }
    // The banner on screen: the newest loaded, shown, live banner view.
    std::optional<VisibleBanner> banner() const;

    // ---- for tests and state dumps
    const std::vector<RecordedRequest>& requests() const { return requests_; }
    int initializeCalls() const { return initializeCalls_; }
    bool initialized() const { return initialized_; }
    // Changes apply to calls made from now on.
    AdSimulation& simulation() { return simulation_; }

private:
    struct Outcome {
        bool filled;
        AdError error;
    };
    // Sends `job` to the network's thread after `frames` frames (at least 1).
    void Schedule(int frames, std::function<void()> job);
    // The native side reports an event of the showing ad from its thread; the game gets it
    // on the main thread, if the ad still exists then.
    void Report(const std::shared_ptr<AdSlot>& slot, std::function<void(AdListener&)> raise);
    Outcome Decide(double fillRate, bool networkError);  // network thread only

    // The game calls the SDK as a mobile SDK is called, with no network at hand
    // (MobileAds::Initialize, a new BannerView, LoadAd, Show), so those find the running one here.
    static AdNetwork* current_;

    AdSimulation simulation_;
    TaskQueue mainThread_;
    struct Pending {
        int64_t sendAt;
        std::function<void()> job;
    };
    std::vector<Pending> pending_;  // in scheduling order
    int64_t frame_ = 0;
    bool initialized_ = false;
    int initializeCalls_ = 0;
    std::vector<RecordedRequest> requests_;
    std::vector<std::weak_ptr<AdSlot>> banners_;
    HouseAds houseAds_;
    std::shared_ptr<AdSlot> showing_;
    std::mt19937_64 random_;  // network thread only
    Ref<MobileAdsEventExecutor> executor_;
    AdWorker worker_;  // last: stopped first, while everything its jobs touch still exists
};
