// The game on the null backend for scene tests: a quiet log, an engine with an in-memory
// settings store, the game's static data reset around each test, frames stepped at 1/60 s,
// and a finger that taps the shown controls by their handler tags and bends segments.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/GameControl.h"
#include "board/Line.h"
#include "board/PointCell.h"
#include "flow/GameManager.h"
#include "flow/PopupManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/PointerInjection.h"
#include "platform/prefs/SettingsStore.h"
#include "platform/resources/ResourceStore.h"
#include "platform/tween/TweenSystem.h"
#include "scenes/HandlerTag.h"
#include "scenes/MainScene.h"
#include "support/TempFolder.h"
#include "support/Waits.h"
#include "texts/LanguageManager.h"

// The frames of 1/60 s that `seconds` of game time take, the last one begun counted whole.
constexpr int FramesIn(double seconds) {
    const double frames = seconds * 60.0;
    const int whole = static_cast<int>(frames);
    return frames - whole > 1e-6 ? whole + 1 : whole;
}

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
        gameData.codeLevel.reset();
        gameData.codeToOpen.clear();
        gameData.dailyLevel.reset();
        gameData.dailyDay = 0;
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
    void AnswerConsent() {
        if (!engine.prefs().HasKey("npa")) engine.prefs().SetInt("npa", 0);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    // Frames after a tap before a press at the same spot is a new first tap, not a second.
    static constexpr int kPastMultiTap = FramesIn(Input::kMultiTapTime) + 1;

    // Steps frames until `done()` holds, at most `limit` frames. For waits whose length the
    // test does not check, so that a change of timing elsewhere leaves them right; the failure
    // names `what` was awaited.
    template <class Condition>
    [[nodiscard]] ::testing::AssertionResult WaitUntil(Condition done, int limit,
                                                       const std::string& what = "the awaited condition") {
        return Waits::StepUntil(engine, done, limit, what);
    }
    // Steps frames until `done()` holds, at most `limit`; how many it took (limit + 1: never).
    // For the tests of how long something takes.
    template <class Condition>
    int FramesUntil(Condition done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return i;
            engine.Step(kFrame);
        }
        return done() ? limit : limit + 1;
    }
    // Until the game is in `state`, for at most `limit` frames.
    [[nodiscard]] ::testing::AssertionResult WaitForState(GameState state, int limit) {
        return WaitUntil([state] { return GameManager::gameState() == state; }, limit,
                         std::string("the state ") + GameStateName(state));
    }
    // Until the game is in play and its fade into play is over.
    [[nodiscard]] ::testing::AssertionResult WaitUntilInPlay(int limit = 120) {
        return WaitUntil([] { return GameManager::gameState() == GameState::Playing && !GameManager::fadingIntoPlay(); },
                         limit, "the fade into play");
    }
    // Until no animation runs (every tween has ended), for at most `limit` frames.
    [[nodiscard]] ::testing::AssertionResult WaitUntilStill(int limit = 600) {
        return WaitUntil([this] { return engine.tweens().count() == 0; }, limit, "every animation to end");
    }

    GameObject* Screen(PopupName name) const {
        const auto* entry = PopupManager::instance ? PopupManager::instance->GetPopupStruct(name) : nullptr;
        return entry ? entry->popupObject : nullptr;
    }
    bool Shown(PopupName name) const {
        GameObject* screen = Screen(name);
        return screen && screen->activeSelf();
    }
    // The screen is shown and has slid into its resting place.
    bool AtRest(PopupName name) const {
        const auto* entry = PopupManager::instance ? PopupManager::instance->GetPopupStruct(name) : nullptr;
        if (!entry || !entry->popupObject || !entry->popupObject->activeSelf()) return false;
        const Vector3 at = entry->popupObject->transform().position();
        return std::abs(at.x - entry->startPos.x) < 1e-3f && std::abs(at.y - entry->startPos.y) < 1e-3f;
    }
    // Until the screen has come in and rests, for at most `limit` frames.
    [[nodiscard]] ::testing::AssertionResult WaitForPopup(PopupName name, int limit = 120) {
        return WaitUntil([this, name] { return AtRest(name); }, limit, std::string("the screen ") + PopupNameName(name));
    }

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

    // A key pressed and let go, a frame each, as a keyboard gives them.
    void PressKey(Key key) {
        engine.input().QueueKey(key, true);
        Frames(1);
        engine.input().QueueKey(key, false);
        Frames(1);
    }
    void PressKeys(std::initializer_list<Key> keys) {
        for (Key key : keys) PressKey(key);
    }

    // The board of the level being played.
    GameControl& board() { return *GameControl::instance; }
    PointCell& dot(int id) { return *board().listPointCell[static_cast<std::size_t>(id)]; }
    Vector2 At(int id) {
        const Vector3 p = dot(id).transform().position();
        return {p.x, p.y};
    }
    Vector2 Middle(int a, int b) { return (At(a) + At(b)) * 0.5f; }
    // Where the finger goes so that the drag point (one unit above it) is on a dot.
    Vector2 Below(int id) { return At(id) - Vector2{0, 1}; }

    // The finger at a world position, each followed by one frame.
    void Press(Vector2 w) {
        PointerInjection::Down(engine, w);
        Frames(1);
    }
    void MoveTo(Vector2 w) {
        PointerInjection::Move(engine, w);
        Frames(1);
    }
    void Lift(Vector2 w) {
        PointerInjection::Up(engine, w);
        Frames(1);
    }
    // Picks segment a-b at its middle, drags the drag point onto `target` and lets go; then
    // waits until the next press is no second tap.
    void Bend(int a, int b, int target) {
        Press(Middle(a, b));
        MoveTo(Middle(a, b) + (Below(target) - Middle(a, b)) * 0.5f);
        MoveTo(Below(target));
        Lift(Below(target));
        Frames(kPastMultiTap);
    }

    static bool CardSliding() { return Waits::CardSliding(); }
    [[nodiscard]] ::testing::AssertionResult WaitUntilCardRests(int limit = 200) {
        return WaitUntil([] { return !CardSliding(); }, limit, "the card's slide to end");
    }
    bool Grown() { return Waits::Grown(board()); }
    bool LaidOut() { return Waits::LaidOut(board()); }
    // Until the card is at rest and its segments have grown.
    [[nodiscard]] ::testing::AssertionResult WaitUntilLaidOut(int limit = 300) {
        return WaitUntil([this] { return LaidOut(); }, limit, "the card's slide and the segments' growth");
    }
    bool Settled() { return Waits::Settled(board()); }
    [[nodiscard]] ::testing::AssertionResult WaitUntilSettled(int limit = 200) {
        return WaitUntil([this] { return Settled(); }, limit, "the segments to come to rest");
    }

    // Two taps below the board, which switch the sets in Double mode.
    void DoubleTap(Vector2 w = {0, -8.8f}) {
        Press(w);
        Lift(w);
        Press(w);
        Lift(w);
        Frames(kPastMultiTap);
    }

    // The segments on the main card as sorted id pairs, optionally of one type.
    std::vector<std::pair<int, int>> Segments(std::optional<LineType> type = std::nullopt) {
        std::vector<std::pair<int, int>> out;
        for (Line* line : board().listLine) {
            if (type && line->lineType() != *type) continue;
            out.push_back(std::minmax(line->pc1->id, line->pc2->id));
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    Log::Sink log;
    TempFolder assets;
    Engine engine;
};
