// The real main scene on the null backend with the desktop ads network and Android activity,
// stepped at 1/60 s a frame; controls are pressed by their handler tags with real pointer input.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/AdManager.h"
#include "flow/GameManager.h"
#include "platform/ads/AdNetwork.h"
#include "platform/android/Activity.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/PointerInjection.h"
#include "scenes/HandlerTag.h"
#include "scenes/MainScene.h"
#include "texts/LanguageManager.h"

inline AdSimulation QuickAds() {
    AdSimulation s;
    s.initFrames = 5;
    s.loadFrames = 4;
    s.rewardedSeconds = 1;
    return s;
}

class AdsGameTest : public ::testing::Test {
protected:
    AdsGameTest() {
        log.echoToStderr(false);
        ResetGameData();
        activity.programLauncher([this](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return true;
        });
        engine.RegisterScene(0, "Splash", [](Engine& e) { e.CreateObject("Splash"); });
        engine.RegisterScene(1, "Main", BuildMainScene);
    }
    ~AdsGameTest() override { ResetGameData(); }

    static void ResetGameData() {
        GameManager::LevelDataDict.clear();
        GameManager::currenLevelModule.reset();
        GameManager::dataSave = DataSaveModule{};
        GameManager::currentGameMode = GameMode::Normal;
        GameManager::currentLevel = 1;
        LanguageManager::languageDict.clear();
    }

    // Starts the game in the main scene, as the app does.
    void Launch() { engine.Boot(1); }
    // Starts with the consent already answered and waits until ads are initialised and loaded.
    void LaunchAnswered(int consent = 0) {
        engine.prefs().SetInt("npa", consent);
        Launch();
        Frames(20);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0f / 60.0f);
    }

    // The shown control tagged with `handler`, or null.
    GameObject* Control(const std::string& handler) const {
        for (const auto& o : engine.objects()) {
            if (o->destroying() || !o->activeInHierarchy()) continue;
            if (auto* tag = o->GetComponent<HandlerTag>(); tag && tag->handler == handler) return o.get();
        }
        return nullptr;
    }
    // A finger taps the control's centre (two frames).
    void Press(const std::string& handler) {
        GameObject* control = Control(handler);
        ASSERT_NE(control, nullptr) << "no shown control tagged " << handler;
        const Vector3 p = control->transform().position();
        PointerInjection::Tap(engine, {p.x, p.y});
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

    Log::Sink log;
    Engine engine;
    AdNetwork network{engine, QuickAds()};
    android::Activity activity{engine};
    std::vector<std::vector<std::string>> launched;
};
