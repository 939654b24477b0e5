// The start-up check of the packaged content, and the game's exit when it fails.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>

#include "levels/ContentCheck.h"
#include "support/GameDataFixture.h"

namespace {

class ContentCheck : public GameDataFixture {};

// Runs the game with `args` and a data folder of its own; its exit status and what it wrote
// to standard error.
std::pair<int, std::string> RunGame(const std::string& args) {
    TempFolder data;
    std::string command = std::string(DOTBEND_BINARY_DIR) + "/dotbend --headless --frames 5 --data-dir " + data.path().string() + " " +
                          args + " 2>&1 >/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buf[256];
    while (size_t n = fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

}  // namespace

TEST_F(ContentCheck, ThePackagedContentIsSound) {
    engine.UseResources(std::make_unique<ResourceStore>(std::filesystem::path(DOTBEND_SOURCE_DIR) / "assets"));
    EXPECT_EQ(CheckContent().value_or(""), "");
    for (GameMode mode : {GameMode::Normal, GameMode::Copy, GameMode::Double})
        EXPECT_TRUE(GameManager::LevelDataDict.at(mode).count(1)) << int(mode);
    EXPECT_TRUE(LanguageManager::languageDict.count(Language::English));
    // The board's own load later in the same run finds everything in place.
    EXPECT_EQ(CheckContent().value_or(""), "");
}

TEST_F(ContentCheck, ReturnsTheFirstFault) {
    assets.Write("LevelData/CopyMode/Level_01.json", R"({"goal_line":[[1,2]],"init_line":[[3,30]],"tips":[]})");
    EXPECT_EQ(CheckContent().value_or(""), "LevelData/CopyMode/Level_01.json: init_line[0] [3, 30]: 30 is no dot id (0 to 24)");
}

TEST(GameStart, BrokenContentEndsTheStartWithStatus4AndTheMessage) {
    TempFolder assets;
    assets.Write("Language/English.json", R"({"key":[],"text":[]})");
    assets.Write("LevelData/NormalMode/Level_01.json", R"({"goal_line":[[1,2]],"init_line":[],"tips":[[1,2]]})");
    auto [status, err] = RunGame("--assets " + assets.path().string());
    EXPECT_EQ(status, 4);
    EXPECT_NE(err.find("LevelData/NormalMode/Level_01.json: tips[0] [1, 2] has 2 ids; it needs 3"), std::string::npos) << err;

    assets.Write("LevelData/NormalMode/Level_01.json", R"({"goal_line":[[1,2]],"init_line":[],"tips":[[1,2,3]]})");
    EXPECT_EQ(RunGame("--assets " + assets.path().string()).first, 0);
    EXPECT_EQ(RunGame("").first, 0);  // the packaged assets beside the game
}
