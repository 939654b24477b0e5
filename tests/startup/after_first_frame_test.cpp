// Start-up work behind the first frame: nothing runs before that frame is drawn, then one job
// a frame, across a scene load; the content check among them, a part a frame, ends the run on
// broken content.
#include <filesystem>
#include <vector>

#include "startup/AfterFirstFrame.h"
#include "startup/ContentCheckJob.h"
#include "support/GameDataFixture.h"

namespace {

// Builds on the temporary assets folder, so a test can replace a level file without touching the
// built game.
class AfterFirstFrameTest : public GameDataFixture {
protected:
    // Each scene leaves one named object, which shows later which scene is loaded.
    AfterFirstFrameTest() {
        engine.RegisterScene(0, "First", [](Engine& e) { e.CreateObject("FirstScene"); });
        engine.RegisterScene(1, "Second", [](Engine& e) { e.CreateObject("SecondScene"); });
    }
};

TEST_F(AfterFirstFrameTest, JobsRunOneAFrameOnceTheFirstFrameIsDrawnAlsoAcrossALoad) {
    std::vector<int> ran;
    AfterFirstFrame& after = AfterFirstFrame::Create(engine);
    // The job number is captured by value, since the loop variable has moved on by the time the
    // jobs run.
    for (int job = 1; job <= 3; ++job) after.Add([&ran, job](Engine&) { ran.push_back(job); });
    engine.Boot(0);
    Frames(1);
    EXPECT_TRUE(ran.empty()) << "the first frame waits for none of them";
    // Loaded with all three jobs still waiting, so the object that holds them has to outlive the
    // scene it was created in.
    engine.LoadScene(1);
    Frames(1);
    EXPECT_EQ(ran, std::vector<int>{1});
    Frames(2);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    // The third job ran in the previous frame; one more frame is allowed for the object to
    // disappear.
    Frames(1);
    EXPECT_EQ(engine.FindObject(AfterFirstFrame::kObjectName), nullptr) << "gone once its work is done";
    EXPECT_NE(engine.FindObject("SecondScene"), nullptr);
}

TEST_F(AfterFirstFrameTest, TheContentCheckFillsTheTablesOrEndsTheRunNamingTheFile) {
    namespace fs = std::filesystem;
    fs::copy(fs::path(DOTBEND_BINARY_DIR) / "assets", assets.path(), fs::copy_options::recursive);
    const struct {
        const char* name;
        const char* level;  // Normal level 2 as written, or null to keep the shipped one
        std::string fault;
    } cases[] = {
        {"sound", nullptr, ""},
        {"broken", R"({"goal_line":[[1,2]],"init_line":[[5,6]],"tips":[[1,2]]})",
         "LevelData/NormalMode/Level_02.json: tips[0] [1, 2] has 2 ids; it needs 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetGameData();
        if (c.level) assets.Write("LevelData/NormalMode/Level_02.json", c.level);
        ContentCheckOutcome outcome;
        AfterFirstFrame& after = AfterFirstFrame::Create(engine);
        for (auto& job : ContentCheckJobs(outcome)) after.Add(std::move(job));
        engine.Boot(0);
        Frames(1);
        EXPECT_FALSE(outcome.ran);
        // A part a frame: Normal's levels first, so its broken level ends the run at once.
        Frames(1);
        EXPECT_EQ(outcome.ran, c.level != nullptr);
        Frames(3);
        ASSERT_TRUE(outcome.ran);
        EXPECT_EQ(outcome.fault.value_or(""), c.fault);
        EXPECT_EQ(engine.quitting(), c.level != nullptr);
        if (!c.level) {
            EXPECT_TRUE(GameManager::LevelDataDict.at(GameMode::Normal).count(1));
        }
    }
}

}  // namespace
