// The real main scene on the null backend with an in-memory settings store, stepped at
// 1/60 s, with presses at the world positions of controls (found by their handler tags) and
// keys, as a player gives them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "audio/AudioManager.h"
#include "flow/BackgroundControl.h"
#include "flow/GameCanvas.h"
#include "flow/GameConfig.h"
#include "flow/GameManager.h"
#include "flow/PopupManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/PointerInjection.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/HandlerTag.h"
#include "scenes/MainScene.h"

class MainSceneFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    MainSceneFixture() {
        log.echoToStderr(false);
        ResetGameData();
    }
    ~MainSceneFixture() override { ResetGameData(); }

    static void ResetGameData() {
        GameManager::LevelDataDict.clear();
        GameManager::currenLevelModule.reset();
        GameManager::dataSave = DataSaveModule{};
        GameManager::currentGameMode = GameMode::Normal;
        GameManager::currentLevel = 1;
        GameConfig::mainColor = {0, 0, 1, 1};
        GameConfig::mainColor2 = {0, 1, 0, 1};
    }

    // Saves a record (and marks the first run done) before the scene is built.
    void SavedRecord(const std::string& json) {
        engine.prefs().SetString("Data", json);
        engine.prefs().SetInt("First", 1);
    }

    void Boot() {
        if (!engine.prefs().HasKey("npa")) engine.prefs().SetInt("npa", 0);  // consent answered: time runs
        engine.RegisterScene(1, "Main", BuildMainScene);
        engine.Boot(1);
    }
    // Boots and lets the menu slide in and the counters settle.
    void BootToMenu() {
        Boot();
        Seconds(1.0f);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }
    void Seconds(float s) { Frames(int(s * 60 + 0.5f)); }

    // The shown control bound to `handler` (with `argument`, when given).
    GameObject* Control(const std::string& handler, const std::string& argument = "") const {
        for (const auto& object : engine.objects()) {
            if (!object->activeInHierarchy()) continue;
            auto* tag = object->GetComponent<HandlerTag>();
            if (tag && tag->handler == handler && (argument.empty() || tag->argument == argument)) return object.get();
        }
        return nullptr;
    }
    // Taps the control bound to `handler` where the player sees it; fails the test when it
    // is not on screen.
    void Press(const std::string& handler, const std::string& argument = "") {
        GameObject* control = Control(handler, argument);
        ASSERT_NE(control, nullptr) << "no control shown for " << handler << " " << argument;
        const Vector3 at = control->transform().position();
        PointerInjection::Tap(engine, {at.x, at.y}, kFrame);
    }
    void PressKey(Key key) {
        engine.input().QueueKey(key, true);
        Frames(1);
        engine.input().QueueKey(key, false);
        Frames(1);
    }

    GameObject* Screen(PopupName name) const {
        const auto* entry = PopupManager::instance ? PopupManager::instance->GetPopupStruct(name) : nullptr;
        return entry ? entry->popupObject : nullptr;
    }
    bool Shown(PopupName name) const {
        GameObject* screen = Screen(name);
        return screen && screen->activeSelf();
    }
    std::string Text(const std::string& objectName) const {
        GameObject* object = engine.FindObject(objectName);
        auto* text = object ? object->GetComponent<::Text>() : nullptr;
        return text ? text->text : "<no text " + objectName + ">";
    }
    bool HasLine(const std::string& line) const {
        for (const auto& l : log.all())
            if (l.text == line) return true;
        return false;
    }
    int SoundsPlaying() const { return AudioManager::instance->AS_SOUND->oneShotsPlaying(); }
    // Lets every sound end, so a later press can be heard (or not).
    void Silence() {
        for (int i = 0; i < 600 && SoundsPlaying() > 0; ++i) Frames(1);
    }

    Log::Sink log;
    Engine engine;
};
