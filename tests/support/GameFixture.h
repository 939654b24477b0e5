// The game on the null backend for scene tests: a quiet log, an engine with an in-memory
// settings store, the game's static data reset around each test, frames stepped at 1/60 s,
// and a finger that taps the shown controls by their handler tags.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "flow/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/PointerInjection.h"
#include "scenes/HandlerTag.h"
#include "scenes/MainScene.h"
#include "support/TempFolder.h"
#include "texts/LanguageManager.h"

class GameFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    GameFixture() {
        log.echoToStderr(false);
        ResetGameData();
    }
    ~GameFixture() override { ResetGameData(); }

    static void ResetGameData() {
        GameManager::LevelDataDict.clear();
        GameManager::currenLevelModule.reset();
        GameManager::dataSave = DataSaveModule{};
        GameManager::currentGameMode = GameMode::Normal;
        GameManager::currentLevel = 1;
        LanguageManager::languageDict.clear();
    }

    // Game files are read from `assets` instead of the built game's folder.
    void UseTempAssets() { engine.UseResources(std::make_unique<ResourceStore>(assets.path())); }
    // Copies a file of the shipped game into `assets`.
    void CopyShippedAsset(const std::string& relative) {
        assets.Write(relative, TempFolder::Read(std::filesystem::path(DOTBEND_SOURCE_DIR) / "assets" / relative));
    }

    // Registers the real main scene as build index 1 and starts in it.
    void BootMain() {
        engine.RegisterScene(1, "Main", BuildMainScene);
        engine.Boot(1);
    }
    // Stores the consent answer (unless one is stored already), so no popup stops time.
    void AnswerConsent(int npa = 0) {
        if (!engine.prefs().HasKey("npa")) engine.prefs().SetInt("npa", npa);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

    // The shown control bound to `handler` (with `argument`, when given), or null.
    GameObject* Control(const std::string& handler, const std::string& argument = "") const {
        for (const auto& object : engine.objects()) {
            if (object->destroying() || !object->activeInHierarchy()) continue;
            auto* tag = object->GetComponent<HandlerTag>();
            if (tag && tag->handler == handler && (argument.empty() || tag->argument == argument)) return object.get();
        }
        return nullptr;
    }
    // Taps the control bound to `handler` where the player sees it (two frames); fails the
    // test when it is not on screen.
    void Press(const std::string& handler, const std::string& argument = "") {
        GameObject* control = Control(handler, argument);
        ASSERT_NE(control, nullptr) << "no control shown for " << handler << " " << argument;
        const Vector3 at = control->transform().position();
        PointerInjection::Tap(engine, {at.x, at.y}, kFrame);
    }

    Log::Sink log;
    TempFolder assets;
    Engine engine;
};
