// The real main scene on the null backend with an in-memory settings store, stepped at
// 1/60 s, with presses at the world positions of controls (found by their handler tags) and
// keys, as a player gives them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "audio/AudioManager.h"
#include "flow/PopupManager.h"
#include "flow/WinPopupControl.h"
#include "looks/BackgroundControl.h"
#include "looks/GameCanvas.h"
#include "looks/GameConfig.h"
#include "platform/audio/AudioSource.h"
#include "platform/prefs/SettingsStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"

class MainSceneFixture : public GameFixture {
protected:
    MainSceneFixture() { ResetColours(); }
    ~MainSceneFixture() override { ResetColours(); }

    static void ResetColours() {
        GameConfig::mainColor = {0, 0, 1, 1};
        GameConfig::mainColor2 = {0, 1, 0, 1};
    }

    // Saves a record (and marks the first run done) before the scene is built.
    void SavedRecord(const std::string& json) {
        engine.prefs().SetString("Data", json);
        engine.prefs().SetInt("First", 1);
    }

    void Boot() {
        AnswerConsent();
        BootMain();
    }
    // Boots and lets the menu slide in and the counters settle.
    void BootToMenu() {
        Boot();
        Seconds(1.0f);
    }

    // From the menu through the mode's and the level's buttons, until the card has slid in
    // and the segments have grown.
    void Enter(int mode, int level) {
        Press("GotoSelectLevel", std::to_string(mode));
        EXPECT_TRUE(WaitForPopup(PopupName::SelectLevel));
        Press("OnClick", std::to_string(level));
        EXPECT_TRUE(WaitUntilInPlay());
        EXPECT_TRUE(WaitUntilLaidOut());
    }

    WinPopupControl& WinPopup() const { return *Screen(PopupName::Win)->GetComponent<WinPopupControl>(); }
    std::string Text(const std::string& objectName) const {
        GameObject* object = engine.FindObject(objectName);
        auto* text = object ? object->GetComponent<::Text>() : nullptr;
        return text ? text->text : "<no text " + objectName + ">";
    }
    int SoundsPlaying() const { return AudioManager::instance->AS_SOUND->oneShotsPlaying(); }
    // Lets every sound end, so a later press can be heard (or not).
    void Silence() {
        for (int i = 0; i < 600 && SoundsPlaying() > 0; ++i) Frames(1);
    }
};
