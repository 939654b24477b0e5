// The real main scene on the null backend with the desktop ads network and Android activity,
// stepped at 1/60 s a frame; controls are pressed by their handler tags with real pointer input.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/AdManager.h"
#include "platform/ads/AdNetwork.h"
#include "platform/android/Activity.h"
#include "platform/prefs/SettingsStore.h"
#include "support/GameFixture.h"
#include "support/QuickAds.h"

class AdsGameTest : public GameFixture {
protected:
    AdsGameTest() {
        activity.programLauncher([this](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return true;
        });
        engine.RegisterScene(0, "Splash", [](Engine& e) { e.CreateObject("Splash"); });
        engine.RegisterScene(1, "Main", BuildMainScene);
    }

    // Starts the game in the main scene, as the app does.
    void Launch() { engine.Boot(1); }
    // Starts with the consent already answered and waits until ads are initialised and loaded.
    void LaunchAnswered(int consent = 0) {
        engine.prefs().SetInt("npa", consent);
        Launch();
        EXPECT_TRUE(WaitUntilAdsAnswered());
    }
    // Until the network is initialised and has answered a load of each kind the game asks for
    // (a banner, an interstitial and a rewarded video).
    [[nodiscard]] ::testing::AssertionResult WaitUntilAdsAnswered(size_t since = 0) {
        const auto asked = [this, since] {
            return network.initialized() && network.requests().size() >= since + 3;
        };
        auto result = WaitUntil(asked, 120, "the network's start and the game's three requests");
        if (result) Frames(network.simulation().loadFrames);  // a load is answered this many frames later
        return result;
    }
    // Frames enough for the network to start and answer a load: what does not come by then
    // was never asked for.
    int NetworkRoundTrip() { return network.simulation().initFrames + network.simulation().loadFrames + 1; }

    // How many objects of that name are in the scene and not on their way out.
    int AliveNamed(const std::string& name) const {
        int n = 0;
        for (const auto& o : engine.objects()) n += o->name() == name && !o->destroying();
        return n;
    }
    int Consent() { return engine.prefs().GetInt("npa", -1); }
    bool PopupUp() const { return AdManager::Instance && AdManager::Instance->GDPR && AdManager::Instance->GDPR->activeInHierarchy(); }
    float TimeScale() const { return engine.time().timeScale(); }

    std::vector<RecordedRequest> Requests(AdKind kind) const {
        std::vector<RecordedRequest> out;
        for (const auto& r : network.requests())
            if (r.kind == kind) out.push_back(r);
        return out;
    }
    HouseAds::Card Card() const { return network.fullScreen().card; }
    std::vector<std::string> ToastTexts() const {
        std::vector<std::string> out;
        for (const auto& t : activity.toasts()) out.push_back(t.text);
        return out;
    }

    AdNetwork network{engine, QuickAds()};
    android::Activity activity{engine};
    std::vector<std::vector<std::string>> launched;
};
