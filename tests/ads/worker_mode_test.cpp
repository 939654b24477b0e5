// The network's side run on the main loop (the browser, which has no threads) gives the game
// the very frames and answers that its own thread gives.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdNetwork.h"
#include "platform/ads/Ads.h"
#include "platform/ads/MobileAds.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "support/QuickAds.h"

namespace {

// A run of the ads SDK as the game uses it, each event noted with the frame it came in:
// initialisation, loads that are filled or not (half the fill, so the seed decides), a load
// without an ad unit, a rewarded video watched to its reward, and reloads from the handlers.
std::vector<std::string> Timeline(AdWorker::Mode mode) {
    Log::Sink log;
    log.echoToStderr(false);
    Engine engine;
    engine.RegisterScene(0, "Empty", [](Engine&) {});
    engine.Boot(0);
    AdSimulation simulation = QuickAds();
    simulation.fillRate = 0.5;
    AdNetwork network(engine, simulation, mode);

    std::vector<std::string> events;
    auto note = [&](const std::string& what) { events.push_back(std::to_string(engine.time().frameCount()) + " " + what); };
    const AdRequest request = AdRequest::Builder().AddExtra("npa", "0").Build();
    MobileAds::Initialize([&](const InitializationStatus&) { note("initialised"); });

    InterstitialAd interstitial("unit-i");
    RewardedAd rewarded("unit-r");
    InterstitialAd nameless("");
    interstitial.OnAdLoaded += [&](const AdEventArgs&) { note("interstitial loaded"); };
    interstitial.OnAdFailedToLoad += [&](const AdFailedToLoadEventArgs&) {
        note("interstitial failed");
        interstitial.LoadAd(request);
    };
    rewarded.OnAdLoaded += [&](const AdEventArgs&) {
        note("rewarded loaded");
        rewarded.Show();
    };
    rewarded.OnAdFailedToLoad += [&](const AdFailedToLoadEventArgs&) {
        note("rewarded failed");
        rewarded.LoadAd(request);
    };
    rewarded.OnUserEarnedReward += [&](const Reward& reward) { note("reward " + reward.type); };
    rewarded.OnAdClosed += [&](const AdEventArgs&) { note("rewarded closed"); };
    nameless.OnAdFailedToLoad += [&](const AdFailedToLoadEventArgs& e) { note("nameless failed " + e.error.message); };

    for (int frame = 0; frame < 240; ++frame) {
        if (frame == 6) {
            interstitial.LoadAd(request);
            rewarded.LoadAd(request);
            nameless.LoadAd(request);
        }
        if (frame == 200) network.Close();
        engine.Step(1.0f / 60.0f);
    }
    return events;
}

}  // namespace

TEST(AdWorkerMode, TheMainLoopGivesTheSameFramesAsTheNetworksThread) {
    const std::vector<std::string> onThread = Timeline(AdWorker::Mode::OwnThread);
    const std::vector<std::string> onMainLoop = Timeline(AdWorker::Mode::MainLoop);
    EXPECT_EQ(onMainLoop, onThread);
    // The run says something: every kind of answer came.
    auto has = [&](const std::string& what) {
        for (const auto& e : onMainLoop)
            if (e.find(what) != std::string::npos) return true;
        return false;
    };
    for (const char* what : {"initialised", "interstitial loaded", "rewarded loaded", "reward", "rewarded closed", "nameless failed"})
        EXPECT_TRUE(has(what)) << what;
}
