// Wide windows show the portrait picture with calm bars beside it: along a menu → level list
// → board → menu round trip (counters sliding out, cards sliding through, the blurred lights
// of the menu) no pixel of the bars differs from the mode's bar colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "flow/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/SettingsStore.h"
#include "platform/resources/ResourceStore.h"
#include "platform/sdl/SdlBackend.h"
#include "scenes/MainScene.h"
#include "scenes/Palette.h"
#include "TapControl.h"
#include "TestWindow.h"

namespace {

class Letterbox : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    void SetUp() override {
        log.echoToStderr(false);
        GameManager::currentGameMode = GameMode::Normal;
        GameManager::currentLevel = 1;
        const SdlWindowConfig config = TestWindow(GetParam().first, GetParam().second);
        std::string error;
        backend = SdlBackend::Create(config, &error);
        ASSERT_TRUE(backend) << error;
        engine = std::make_unique<Engine>(backend.get());
        engine->UseResources(std::make_unique<ResourceStore>(config.assetsDir));
        engine->prefs().SetString("Data", R"({"normalLevelMax":1,"copyLevelMax":1,"doubleLevelMax":1,)"
                                          R"("coinCount":0,"hintCount":3,"isSoundOn":true,"isMusicOn":true})");
        engine->prefs().SetInt("First", 1);
        engine->prefs().SetInt("npa", 0);
        engine->RegisterScene(1, "Main", BuildMainScene);
        engine->Boot(1);
    }
    void TearDown() override {
        engine.reset();
        backend.reset();
        GameManager::LevelDataDict.clear();
        GameManager::dataSave = DataSaveModule{};
    }
    void Press(const std::string& handler, const std::string& argument = "") {
        if (!TapControl(*engine, handler, argument)) FAIL() << "no control shown for " << handler;
    }
    // Steps `seconds` of game time, checking the bars of a frame every 0.1 s.
    void Watch(float seconds) {
        for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) {
            engine->Step(1.0f / 60);
            if (i % 6 == 0) CheckBars();
        }
    }
    void CheckBars() {
        const FrameImage frame = backend->Capture(*engine);
        const Color bar = Palette::kBars[size_t(GameManager::currentGameMode)];
        // The picture is 10.8 × 19.2 world units at the largest scale that fits; leave a
        // pixel of its anti-aliased edge out.
        const float scale = std::min(frame.width / 10.8f, frame.height / 19.2f);
        const int left = int(frame.width / 2.0f - 5.4f * scale) - 1;
        const int right = int(frame.width / 2.0f + 5.4f * scale) + 2;
        int stray = 0;
        for (int y = 0; y < frame.height; y += 3)
            for (int x = 0; x < frame.width; x += 3) {
                if (x >= left && x < right) continue;
                const uint32_t p = frame.At(x, y);
                const int r = int(p >> 16 & 255), g = int(p >> 8 & 255), b = int(p & 255);
                stray += std::abs(r - int(bar.r * 255 + 0.5f)) > 2 || std::abs(g - int(bar.g * 255 + 0.5f)) > 2 ||
                         std::abs(b - int(bar.b * 255 + 0.5f)) > 2;
            }
        EXPECT_EQ(stray, 0) << "pixels drawn in the bars at game time " << engine->time().time();
        worst = std::max(worst, stray);
    }

    Log::Sink log;
    std::unique_ptr<SdlBackend> backend;
    std::unique_ptr<Engine> engine;
    int worst = 0;
};

TEST_P(Letterbox, NothingIsDrawnBesideThePortraitPicture) {
    Watch(1.5f);  // the menu slides in under its lights
    Press("GotoSelectLevel", "2");
    Watch(1.2f);
    Press("Back");
    Watch(1.2f);
    Press("GotoSelectLevel", "0");
    Watch(1.2f);
    Press("OnClick", "1");  // the board: counters slide out, the card slides in from the right
    Watch(3.0f);
    GameManager::gameState(GameState::Menu);  // the card slides out through the left
    Watch(1.5f);
    EXPECT_EQ(worst, 0);
}

INSTANTIATE_TEST_SUITE_P(WideWindows, Letterbox, ::testing::Values(std::pair{1600, 900}, std::pair{1000, 562}),
                         [](const auto& info) { return std::to_string(info.param.first) + "x" + std::to_string(info.param.second); });

}  // namespace
