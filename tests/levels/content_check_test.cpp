// The start-up check of the packaged content, and the game's exit when it fails.
#include <gtest/gtest.h>

#include <functional>

#include "app/DotbendProcess.h"
#include "levels/ContentCheck.h"
#include "support/GameDataFixture.h"

namespace fs = std::filesystem;

namespace {

// The built game's assets (levels, texts and fonts), copied so that a case can break them.
class ContentCheck : public GameDataFixture {
protected:
    ContentCheck() { fs::copy(fs::path(DOTBEND_BINARY_DIR) / "assets", assets.path(), fs::copy_options::recursive); }

    std::string Check() {
        GameManager::LevelDataDict.clear();
        LanguageManager::languageDict.clear();
        return CheckContent().value_or("");
    }
};

const char* kLevel = R"({"goal_line":[[0,1],[1,6]],"init_line":[[0,6]],"tips":[[0,6,1]]})";

// Runs the game for a few frames with `args` and a data folder of its own; its exit status
// and what it wrote to standard error.
std::pair<int, std::string> RunGame(std::vector<std::string> args) {
    TempFolder work;
    args.insert(args.begin(), {"--headless", "--frames", "5", "--data-dir", (work.path() / "data").string()});
    const ProcessResult r = DotbendProcess::Run(args, work);
    return {r.status, r.err};
}

}  // namespace

TEST_F(ContentCheck, TheBuiltContentIsSound) {
    EXPECT_EQ(Check(), "");
    for (GameMode mode : {GameMode::Normal, GameMode::Copy, GameMode::Double})
        EXPECT_TRUE(GameManager::LevelDataDict.at(mode).count(1)) << int(mode);
    EXPECT_TRUE(LanguageManager::languageDict.count(Language::English));
    // The board's own load later in the same run finds everything in place.
    EXPECT_EQ(CheckContent().value_or(""), "");
}

// A level file that turns up after the levels were read (the folder changing while the game
// starts) is named as a fault of the content, not a crash.
TEST_F(ContentCheck, ALevelFileAddedAfterTheLevelsWereReadIsNamed) {
    ASSERT_EQ(Check(), "");
    assets.Write("LevelData/NormalMode/Level_61.json", kLevel);
    EXPECT_EQ(CheckContent().value_or(""),
              "LevelData/NormalMode/Level_61.json: was not there when the levels were read: the folder changed meanwhile");
}

// Each case breaks one thing in a sound copy; the check names the file and the fault.
TEST_F(ContentCheck, EachFaultNamesTheFileAndWhatIsWrong) {
    const fs::path root = assets.path();
    auto write = [&](const std::string& relative, const std::string& text) {
        return [=, this] { assets.Write(relative, text); };
    };
    auto remove = [&](const std::string& relative) { return [=] { fs::remove_all(root / relative); }; };
    const std::string normal = "LevelData/NormalMode/";
    struct Case {
        std::function<void()> breakIt;
        std::string fault;
    };
    const Case cases[] = {
        {write("LevelData/CopyMode/Level_01.json", R"({"goal_line":[[1,2]],"init_line":[[3,30]],"tips":[]})"),
         "LevelData/CopyMode/Level_01.json: init_line[0] [3, 30]: 30 is no dot id (0 to 24)"},
        {[&] { fs::create_directory(root / normal / "Level_61.json"); }, normal + "Level_61.json: is a folder, not a level file"},
        {[&] { fs::create_symlink(root / "nowhere.json", root / normal / "Level_61.json"); },
         normal + "Level_61.json: is a link that leads nowhere"},
        {remove(normal + "Level_07.json"), normal + "Level_08.json: is level 8, but level 7 is missing"},
        {[&] { for (const auto& e : fs::directory_iterator(root / normal)) fs::remove(e.path()); },
         normal + ": holds no level files"},
        {remove("LevelData/DoubleMode"), "LevelData/DoubleMode/: the folder is missing"},
        {write(normal + "Level_02.json", R"({"goal_line":[[0,1]],"init_line":[[6,6]],"tips":[]})"),
         normal + "Level_02.json: init_line[0] [6, 6] joins dot 6 to itself"},
        {write(normal + "Level_02.json", R"({"goal_line":[[0,1],[2,3],[1,0]],"init_line":[[6,7]],"tips":[]})"),
         normal + "Level_02.json: goal_line[2] [1, 0] repeats goal_line[0]"},
        {write(normal + "Level_02.json", R"({"goal_line":[],"init_line":[[6,7]],"tips":[]})"),
         normal + "Level_02.json: goal_line is empty"},
        {write(normal + "Level_02.json", R"({"goal_line":[[0,1]],"init_line":[],"tips":[]})"),
         normal + "Level_02.json: init_line is empty"},
        {write(normal + "Level_02.json", R"({"goal_line":[[0,1]],"init_line":[[6,7]],"tips":[[6,7,7]]})"),
         normal + "Level_02.json: tips[0] [6, 7, 7] does not bend"},
        {write(normal + "Level_02.json", R"({"goal_line":[[0,1]],"init_line":[[6,7]],"tips":[],"init_line_2":[[1,2]]})"),
         normal + "Level_02.json: init_line_2 belongs to Double mode"},
        // The hint scripts, replayed through the board's rules.
        {write(normal + "Level_02.json", R"({"goal_line":[[0,1],[1,6]],"init_line":[[0,6]],"tips":[[0,6,1],[0,6,2]]})"),
         normal + "Level_02.json: tips[1] [0, 6, 2]: no segment 0-6 is on the board at that step"},
        {write(normal + "Level_02.json", R"({"goal_line":[[0,1]],"init_line":[[0,2],[5,11],[10,12]],"tips":[[10,12,6]]})"),
         normal + "Level_02.json: tips[0] [10, 12, 6]: the bend is refused, a new leg crosses a segment of its set"},
        {write(normal + "Level_02.json", R"({"goal_line":[[0,1]],"init_line":[[0,6]],"tips":[[0,6,1]]})"),
         normal + "Level_02.json: the hint scripts end on a board that is not won"},
        {write(normal + "Level_02.json", R"({"goal_line":[[0,1]],"init_line":[[0,6]],"tips":[]})"),
         normal + "Level_02.json: the hint scripts end on a board that is not won"},
        {write("LevelData/DoubleMode/Level_02.json",
               R"({"goal_line":[[0,1],[1,6],[20,21],[21,16]],"init_line":[[0,6]],"tips":[[0,6,1]],"init_line_2":[[20,16]],"tips_2":[[0,6,1]]})"),
         "LevelData/DoubleMode/Level_02.json: tips_2[0] [0, 6, 1]: no segment 0-6 is on the board at that step"},
        {write("Language/English.json", R"({"text":["Continue"]})"), "Language/English.json: member \"key\" is missing"},
        {write("Language/English.json", R"({"key":["Continue"],"text":["Go on"]})"),
         "Language/English.json: has no text for the key \"normal_step_1\""},
        {remove("Language"), "Language/: the folder is missing"},
        {remove("fonts/Quicksand-Bold.ttf"), "fonts/Quicksand-Bold.ttf: is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        fs::remove_all(root);
        fs::copy(fs::path(DOTBEND_BINARY_DIR) / "assets", root, fs::copy_options::recursive);
        c.breakIt();
        EXPECT_EQ(Check().substr(0, c.fault.size()), c.fault);
    }
}

// English must be complete; a translation may lag behind it, as long as it says which of its
// texts show in English: once, all the keys in one line.
TEST_F(ContentCheck, ATranslationMayLackKeysWithOneWarningNamingThem) {
    assets.Write("Language/German.json", R"({"key":["ok","coin_price.one"],"text":["OK","{n} Münze"]})");
    EXPECT_EQ(Check(), "");
    size_t warnings = 0;
    std::string text;
    for (const auto& line : log.all())
        if (line.level == LogLevel::Warning && line.text.find("German.json") != std::string::npos) ++warnings, text = line.text;
    EXPECT_EQ(warnings, 1u);
    EXPECT_NE(text.find("Language/German.json has no text for"), std::string::npos) << text;
    EXPECT_NE(text.find("shown in English instead: Continue, normal_step_1,"), std::string::npos) << text;
    EXPECT_NE(text.find("coin_price.other"), std::string::npos) << text;
    EXPECT_EQ(text.find("coin_price.one"), std::string::npos) << text;
    EXPECT_EQ(text.find(", ok,"), std::string::npos) << text;
}

TEST(GameStart, BrokenContentEndsTheStartWithStatus4AndTheMessage) {
    TempFolder work;
    const fs::path assets = work.path() / "assets";
    fs::copy(fs::path(DOTBEND_BINARY_DIR) / "assets", assets, fs::copy_options::recursive);
    work.Write("assets/LevelData/NormalMode/Level_02.json", R"({"goal_line":[[1,2]],"init_line":[[5,6]],"tips":[[1,2]]})");
    auto [status, err] = RunGame({"--assets", assets.string()});
    EXPECT_EQ(status, 4);
    EXPECT_NE(err.find("LevelData/NormalMode/Level_02.json: tips[0] [1, 2] has 2 ids; it needs 3"), std::string::npos) << err;

    // A hint step the board refuses: the file and the step are named.
    work.Write("assets/LevelData/NormalMode/Level_02.json",
               R"({"goal_line":[[0,1]],"init_line":[[0,2],[5,11],[10,12]],"tips":[[0,2,6],[10,12,6]]})");
    std::tie(status, err) = RunGame({"--assets", assets.string()});
    EXPECT_EQ(status, 4);
    EXPECT_NE(err.find("LevelData/NormalMode/Level_02.json: tips[1] [10, 12, 6]: the bend is refused"), std::string::npos)
        << err;

    work.Write("assets/LevelData/NormalMode/Level_02.json", kLevel);
    EXPECT_EQ(RunGame({"--assets", assets.string()}).first, 0);
    EXPECT_EQ(RunGame({}).first, 0);  // the packaged assets beside the game

    // No assets at all, an empty folder, or the source tree's, which holds no font.
    fs::create_directory(work.path() / "empty");
    const std::pair<std::string, std::string> folders[] = {
        {(work.path() / "missing").string(), "the assets folder is missing"},
        {(work.path() / "empty").string(), "the assets folder is empty"},
        {std::string(DOTBEND_SOURCE_DIR) + "/assets", "fonts/Quicksand-Medium.ttf: is missing"},
    };
    for (const auto& [folder, fault] : folders) {
        auto [code, message] = RunGame({"--assets", folder});
        EXPECT_EQ(code, 4) << folder;
        EXPECT_NE(message.find(fault), std::string::npos) << message;
    }
}
