// The screens of the main scene drawn by the SDL backend, reached as a player reaches them
// (presses at the controls' places); each frame is checked for its card and written as a PNG
// to $DOTBEND_SCREENSHOT_DIR (default: the build folder's screenshots/), for the README.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "FirstBend.h"
#include "PlayHints.h"
#include "board/GameControl.h"
#include "data/CalendarDay.h"
#include "flow/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/SettingsStore.h"
#include "platform/resources/ResourceStore.h"
#include "platform/sdl/SdlBackend.h"
#include "scenes/MainScene.h"
#include "TapControl.h"

namespace {

class ScreensRender : public ::testing::Test {
protected:
    void SetUp() override {
        log.echoToStderr(false);
        GameManager::currentGameMode = GameMode::Normal;
        GameManager::currentLevel = 1;
        SdlWindowConfig config;
        config.width = 540, config.height = 960;
        config.hidden = true;
        config.assetsDir = DOTBEND_BINARY_DIR "/assets";
        std::string error;
        backend = SdlBackend::Create(config, &error);
        ASSERT_TRUE(backend) << error;
        engine = std::make_unique<Engine>(backend.get());
        engine->UseResources(std::make_unique<ResourceStore>(DOTBEND_BINARY_DIR "/assets"));
        // A player some way into Normal mode, with coins for the shop, some levels won perfectly,
        // and the daily puzzle solved on most days this month; it is Thursday 14 January 2027.
        engine->time().today(DayNumber({2027, 1, 14}));
        engine->prefs().SetString("Data", R"({"normalLevelMax":17,"copyLevelMax":4,"doubleLevelMax":1,)"
                                          R"("coinCount":120,"hintCount":2,"isSoundOn":true,"isMusicOn":true,)"
                                          R"("normalStars":[1,2,3,5,6,8,9,11,13,14,16],"copyStars":[1,3],)"
                                          R"("daily":{"solved":[20270102,20270103,20270104,20270105,20270106,)"
                                          R"(20270107,20270109,20270111,20270112,20270113],"streak":3,"best":6}})");
        engine->prefs().SetInt("First", 1);
        engine->prefs().SetInt("npa", 0);  // consent answered
        engine->RegisterScene(1, "Main", BuildMainScene);
        engine->Boot(1);
    }
    // Coarse frames: every move ends on time, and the software renderer draws fewer frames.
    void Seconds(float s) {
        for (int i = 0; i < int(s * 20 + 0.5f); ++i) engine->Step(1.0f / 20);
    }
    void Press(const std::string& handler, const std::string& argument = "") {
        if (!TapControl(*engine, handler, argument)) FAIL() << "no control shown for " << handler;
    }
    // Draws the frame, checks that the centre shows a light card or button, writes the PNG.
    void Shot(const std::string& name) {
        const FrameImage frame = backend->Capture(*engine);
        ASSERT_EQ(frame.width, 540);
        int light = 0;
        for (int y = 300; y < 660; y += 4)
            for (int x = 100; x < 440; x += 4) {
                const uint32_t p = frame.At(x, y);
                light += ((p >> 16) & 255) > 200 && ((p >> 8) & 255) > 200 && (p & 255) > 200;
            }
        EXPECT_GT(light, 200) << name << ": no card drawn in the middle of the screen";
        const char* dir = std::getenv("DOTBEND_SCREENSHOT_DIR");
        const std::filesystem::path folder = dir ? dir : DOTBEND_BINARY_DIR "/screenshots";
        std::filesystem::create_directories(folder);
        std::string error;
        EXPECT_TRUE(backend->SaveScreenshot(*engine, (folder / (name + ".png")).string(), &error)) << error;
    }

    Log::Sink log;
    std::unique_ptr<SdlBackend> backend;
    std::unique_ptr<Engine> engine;
};

TEST_F(ScreensRender, EveryScreenAsThePlayerMeetsIt) {
    Seconds(2.0f);  // the menu in place and its progress counted up
    Shot("menu");
    Press("OpenStatistics");
    Seconds(1.0f);
    Shot("statistics");
    Press("CloseStatistics");
    Seconds(1.0f);

    Press("GotoSelectLevel", "0");
    Seconds(1.0f);
    Press("PrePage");  // from the frontier's page back to the first
    Seconds(0.8f);
    Press("NextPage");
    Seconds(0.8f);
    Shot("level-list");

    Press("OnClick", "17");
    Seconds(4.0f);
    Shot("board");

    // A bend taken back: the redo control shows over the undo button.
    ASSERT_TRUE(BendFirstSegment());
    Seconds(0.5f);
    GameControl::instance->Undo();
    Seconds(1.2f);
    Shot("redo");

    GameManager::gameState(GameState::Pause);
    Seconds(1.0f);
    Shot("pause");
    Press("Continue");
    Seconds(1.2f);

    GameManager::gameState(GameState::Shopping);
    Seconds(1.0f);
    Shot("shop");
    Press("Close");
    Seconds(1.2f);

    // A first win short of perfect: the popup's coins, and its star missed.
    GameControl::instance->RestartLevel();
    Seconds(0.5f);
    ASSERT_TRUE(WinShortOfPerfect());
    Seconds(3.5f);
    ASSERT_EQ(GameManager::gameState(), GameState::Win);
    Shot("win-over-par");

    // The next level won in its par.
    Press("Next");
    Seconds(3.5f);
    ASSERT_TRUE(PlayMoves(HintMoves()));
    Seconds(3.5f);
    ASSERT_EQ(GameManager::gameState(), GameState::Win);
    Shot("win");
}

TEST_F(ScreensRender, TheDailyPuzzleAsThePlayerMeetsIt) {
    Seconds(2.0f);
    Press("GotoDaily");
    Seconds(1.2f);
    Shot("daily");

    Press("PlayDaily");
    Seconds(4.0f);
    Shot("daily-board");

    if (GameControl::instance && GameControl::instance->blackLayer) GameControl::instance->blackLayer->SetActive(true);
    GameManager::gameState(GameState::Win);
    Seconds(1.2f);
    Shot("daily-win");
}

TEST_F(ScreensRender, TheShareScreenAndTheEditor) {
    engine->prefs().SetString("Data", R"({"madeByMe":["8885C10GDM"],"sharedWithMe":["CG8K8HC4K8514PR","ACGNS9B1AJ0J1"]})");
    GameManager::LoadDataSave();
    Seconds(2.0f);
    Press("ShowShare");
    Seconds(1.2f);
    Shot("share");

    Press("MakeLevel");
    Seconds(1.2f);
    // A level drawn by taps: a goal of five strokes, and the one segment it starts from.
    const std::pair<int, int> goal[] = {{7, 12}, {11, 12}, {11, 15}, {13, 17}, {15, 17}};
    for (const auto& [a, b] : goal) {
        Press("TapDot", std::to_string(a));
        Press("TapDot", std::to_string(b));
    }
    Press("PickLayer", "Start");
    Press("TapDot", "7");
    Press("TapDot", "13");
    Press("Check");
    Seconds(0.5f);
    Shot("editor");
}

}  // namespace
