// The real main scene on the null backend with an in-memory settings store and a temporary
// assets folder holding the game's text table and small levels of the board tests' own.
// Frames step at 1/60 s; the player's finger is injected at world positions.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "audio/AudioManager.h"
#include "board/GameControl.h"
#include "board/Line.h"
#include "board/PointCell.h"
#include "looks/GameConfig.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/PointerInjection.h"
#include "platform/prefs/SettingsStore.h"
#include "platform/render/SpriteRenderer.h"
#include "support/GameFixture.h"

// The levels of the tests, by mode folder and file name.
inline const std::vector<std::pair<std::string, std::string>> kBoardTestLevels = {
    // The shipped level 1 layouts the tutorials rely on.
    {"NormalMode/Level_01.json",
     R"({"goal_line":[[6,2],[2,8],[8,14],[14,18],[18,22],[22,16],[16,10],[10,6]],"init_line":[[6,8],[8,18],[16,18],[6,16]],"tips":[[6,8,2],[8,18,14],[16,18,22],[6,16,10]]})"},
    // One bend (6-8 onto 2) wins; 11-13 lies across the way down.
    {"NormalMode/Level_02.json", R"({"goal_line":[[6,2],[2,8],[11,13]],"init_line":[[6,8],[11,13]],"tips":[[6,8,2]]})"},
    // Five separate segments, a goal out of reach, three hint steps and two more in tips_2.
    {"NormalMode/Level_03.json",
     R"({"goal_line":[[0,1]],"init_line":[[0,2],[10,12],[20,22],[4,14],[19,24]],"tips":[[0,2,6],[10,12,16],[20,22,21]],"tips_2":[[4,14,8],[19,24,18]]})"},
    // No hint steps at all.
    {"NormalMode/Level_04.json", R"({"goal_line":[[0,1]],"init_line":[[0,2]],"tips":[]})"},
    // 3-4 bent onto 11 lays 3-11 along 7-15 (a partial overlap on one line, allowed).
    {"NormalMode/Level_05.json", R"({"goal_line":[[0,1]],"init_line":[[3,4],[7,15]],"tips":[[3,4,11]]})"},
    // Overlapping touch areas: 2-12's middle is dot 7, where 7-9 (made later) ends; 2-11 lies
    // inside 20-2.
    {"NormalMode/Level_06.json",
     R"({"goal_line":[[0,1]],"init_line":[[2,12],[7,9],[20,2],[2,11]],"tips":[]})"},
    // 11-13 lies inside 10-14 with the same middle, where a press picks 11-13.
    {"NormalMode/Level_07.json", R"({"goal_line":[[10,2],[2,14],[11,13]],"init_line":[[10,14],[11,13]],"tips":[[10,14,2]]})"},
    // 0-24 bent onto 4 leaves 4-24, which a bend of 0-4 onto 24 would lay a leg on.
    {"NormalMode/Level_08.json", R"({"goal_line":[[0,1]],"init_line":[[0,24]],"tips":[[0,24,4]]})"},
    // The shipped Normal 2: 22-2 runs through dot 12, where 8-12 and 6-12 end.
    {"NormalMode/Level_09.json",
     R"({"goal_line":[[2,22],[6,10],[8,14],[10,14]],"init_line":[[22,2],[8,12],[6,12]],"tips":[[6,12,10],[8,12,14]]})"},
    // 12-14 bent onto 20 lays 12-20 along 16-8: a partial overlap on a diagonal, allowed.
    {"NormalMode/Level_10.json", R"({"goal_line":[[0,1]],"init_line":[[16,8],[12,14]],"tips":[[12,14,20]]})"},
    // Two hint steps; 10-12 dropped on dot 6 (the first step's target) is refused, its leg
    // 10-6 crossing 5-11, while 5-11 bends onto 6 freely.
    {"NormalMode/Level_11.json",
     R"({"goal_line":[[0,1]],"init_line":[[0,2],[10,12],[5,11]],"tips":[[0,2,6],[10,12,16]]})"},
    // A Copy level with a second set: every mode builds init_line_2 when present.
    {"CopyMode/Level_01.json", R"({"goal_line":[[6,12],[12,8]],"init_line":[[6,8]],"tips":[[6,8,12]],"init_line_2":[[16,18]]})"},
    {"DoubleMode/Level_01.json",
     R"({"goal_line":[[6,12],[12,8],[16,12],[12,18]],"init_line":[[6,8]],"tips":[[6,8,12]],"init_line_2":[[16,18]],"tips_2":[[16,18,12]]})"},
    {"DoubleMode/Level_02.json",
     R"({"goal_line":[[6,12],[12,8],[16,12],[12,18]],"init_line":[[6,8]],"tips":[[6,8,12]],"init_line_2":[[16,18]],"tips_2":[[16,18,12]]})"},
    // Both sets can bend onto dot 12 without winning.
    {"DoubleMode/Level_03.json",
     R"({"goal_line":[[0,1]],"init_line":[[6,8]],"tips":[[6,8,12]],"init_line_2":[[16,18]],"tips_2":[[16,18,12]]})"},
};

class BoardFixture : public GameFixture {
protected:
    BoardFixture() {
        for (const auto& [file, json] : kBoardTestLevels) assets.Write("LevelData/" + file, json);
        CopyShippedAsset("Language/English.json");
        UseTempAssets();
        AnswerConsent();
        BootMain();
        EXPECT_TRUE(WaitForPopup(PopupName::Menu));
    }

    // Starts a level as the game does: the mode and level, the state Playing, the 1-s fade
    // and the gameplay screen's show hook, which starts the new level.
    void StartLevel(GameMode mode, int level) {
        GameManager::currentGameMode = mode;
        GameManager::currentLevel = level;
        GameManager::gameState(GameState::Playing);
        EXPECT_TRUE(WaitUntil(CardSliding, 120, "the fade into play and the card's slide in"));
    }
    // Starts a level and waits for the card's slide and the segments' growth.
    void Enter(GameMode mode, int level) {
        StartLevel(mode, level);
        EXPECT_TRUE(WaitUntilLaidOut());
    }

    using GameFixture::Shown;
    bool Shown(int id) { return dot(id).point->enabled(); }

    Line* FindLine(int a, int b) {
        for (Line* line : board().listLine)
            if (std::minmax(line->pc1->id, line->pc2->id) == std::minmax(a, b)) return line;
        return nullptr;
    }
    bool SoundPlaying() { return AudioManager::instance->AS_SOUND->isPlaying(); }
    // Until the sounds have ended, so that the next one can be told apart.
    [[nodiscard]] ::testing::AssertionResult WaitUntilQuiet(int limit = 300) {
        return WaitUntil([this] { return !SoundPlaying(); }, limit, "the sounds to end");
    }
    int32_t InterstitialCount() { return engine.prefs().GetInt("Count", 0); }
};
