// The window is remembered between runs in the settings file beside the game's record.
#include <gtest/gtest.h>

#include "app/ScriptFixture.h"

using WindowMemory = ScriptFixture;

namespace {
nlohmann::json Settings(const std::string& dataDir) {
    return DotbendProcess::ReadJson(std::filesystem::path(dataDir) / "settings.json");
}
}  // namespace

TEST_F(WindowMemory, TheNextRunReopensTheLastSizeAndKeepsTheRecordApart) {
    const auto env = DotbendProcess::OffscreenWindow();
    // Past the splash, so the first run has saved the game's record too.
    ProcessResult r = DotbendProcess::Run({"--data-dir", DataDir(), "--frames", "240", "--window", "420x700"}, work, env);
    ASSERT_EQ(r.status, 0) << r.err;
    nlohmann::json settings = Settings(DataDir());
    EXPECT_EQ(settings["window.width"], 420);
    EXPECT_EQ(settings["window.height"], 700);
    EXPECT_EQ(settings["window.fullscreen"], 0);
    ASSERT_TRUE(settings.contains("Data")) << "the game's record is kept as before";
    EXPECT_EQ(settings["Data"].get<std::string>().find("window"), std::string::npos);

    // Without --window the next runs open the first run's size and place, and leave them as
    // they were: nothing creeps from run to run.
    const nlohmann::json first = settings;
    for (int run = 0; run < 2; ++run) {
        r = DotbendProcess::Run({"--data-dir", DataDir(), "--frames", "5"}, work, env);
        ASSERT_EQ(r.status, 0) << r.err;
        settings = Settings(DataDir());
        for (const char* key : {"window.width", "window.height", "window.x", "window.y"})
            EXPECT_EQ(settings[key], first[key]) << key << ", run " << run + 2;
    }
    EXPECT_EQ(settings["window.width"], 420);
    EXPECT_EQ(settings["window.height"], 700);

    r = DotbendProcess::Run({"--data-dir", DataDir(), "--frames", "5", "--fullscreen"}, work, env);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Settings(DataDir())["window.fullscreen"], 1);
    EXPECT_EQ(Settings(DataDir())["window.width"], 420) << "full screen keeps the windowed size for later";
}

TEST_F(WindowMemory, NonsenseInTheStoreFallsBackToTheDefaults) {
    work.Write("data/settings.json",
               R"({"window.width": 5, "window.height": 99999999, "window.x": 123456, "window.y": -98765})");
    const ProcessResult r =
        DotbendProcess::Run({"--data-dir", DataDir(), "--frames", "5"}, work, DotbendProcess::OffscreenWindow());
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json settings = Settings(DataDir());
    // The default 540 × 960, shrunk to fit the offscreen driver's 1024 × 768 screen under a
    // title bar, keeping its shape.
    EXPECT_EQ(settings["window.width"], 414);
    EXPECT_EQ(settings["window.height"], 736);
    EXPECT_LT(std::abs(settings["window.x"].get<int>()), 4000) << "brought back onto a screen";
    EXPECT_LT(std::abs(settings["window.y"].get<int>()), 4000);
}
