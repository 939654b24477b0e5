// Stars as the player earns and sees them: a win in the level's least bends without a hint
// is perfect; the board counts the bends on its history; the win card says how the win did;
// the level list and the menu show the stars; the store keeps them across a restart.
#include <algorithm>
#include <functional>

#include "data/Stars.h"
#include "flow/MainSceneFixture.h"
#include "platform/json/RecordJson.h"

namespace {

// Level 2: 0-2 onto 10 wins in one bend (its par); 0-2 onto 5, then 5-2 onto 10, in two.
// Level 3: the same board without a par. Level 1 is the tutorial's and stays out of the way.
const std::pair<const char*, const char*> kLevels[] = {
    {"NormalMode/Level_01.json",
     R"({"goal_line":[[6,2],[2,8],[8,14],[14,18],[18,22],[22,16],[16,10],[10,6]],"init_line":[[6,8],[8,18],[16,18],[6,16]],"tips":[[6,8,2],[8,18,14],[16,18,22],[6,16,10]],"least_bends":4})"},
    {"NormalMode/Level_02.json", R"({"goal_line":[[0,10],[10,2]],"init_line":[[0,2]],"tips":[[0,2,10]],"least_bends":1})"},
    {"NormalMode/Level_03.json", R"({"goal_line":[[0,10],[10,2]],"init_line":[[0,2]],"tips":[[0,2,10]]})"},
    {"CopyMode/Level_01.json", R"({"goal_line":[[0,10],[10,2]],"init_line":[[0,2]],"tips":[[0,2,10]],"least_bends":1})"},
    {"DoubleMode/Level_01.json",
     R"({"goal_line":[[6,12],[12,8],[16,12],[12,18]],"init_line":[[6,8]],"tips":[[6,8,12]],"init_line_2":[[16,18]],"tips_2":[[16,18,12]],"least_bends":2})"},
};

class Stars : public MainSceneFixture {
protected:
    Stars() {
        for (const auto& [file, json] : kLevels) assets.Write(std::string("LevelData/") + file, json);
        CopyShippedAsset("Language/English.json");
        UseTempAssets();
    }
    // Back on the menu from wherever the last case left the game, and into a level.
    void EnterNormal(int level) {
        GameManager::gameState(GameState::Menu);
        Seconds(1.0f);
        Enter(0, level);
    }
    void UndoByButton() {
        Press("Undo");
        Frames(70);
    }
    void Restart() {
        Press("RestartLevel");
        Frames(120);
    }
    // Until the win card is up.
    void AwaitWin() {
        ASSERT_TRUE(WaitForState(GameState::Win, 400)) << "no win";
        Seconds(1.0f);
    }
    DataSaveModule Stored() {
        DataSaveModule record;
        EXPECT_TRUE(FromJson(engine.prefs().GetString("Data", ""), record));
        return record;
    }
};

TEST_F(Stars, AWinScoresTheBendsOnTheBoardsHistoryAgainstThePar) {
    SavedRecord(R"({"normalLevelMax":3,"hintCount":9})");
    BootToMenu();
    struct Case {
        const char* what;
        std::function<void()> play;
        const char* score;
        bool star;
    };
    const Case cases[] = {
        {"in the par", [&] { Bend(0, 2, 10); }, "Perfect — 1 bend", true},
        {"a bend over", [&] { Bend(0, 2, 5), Bend(5, 2, 10); }, "2 bends · best 1", false},
        {"the detour taken back by undo", [&] { Bend(0, 2, 5), UndoByButton(), Bend(0, 2, 10); }, "Perfect — 1 bend", true},
        {"undone and redone", [&] { Bend(0, 2, 5), UndoByButton(), Press("Redo"), Frames(5), Bend(5, 2, 10); },
         "2 bends · best 1", false},
        {"the detour restarted", [&] { Bend(0, 2, 5), Restart(), Bend(0, 2, 10); }, "Perfect — 1 bend", true},
        {"with a hint", [&] { Press("Hint"), Frames(30), Bend(0, 2, 10); }, "1 bend · hint used", false},
        {"a hint, then a restart", [&] { Press("Hint"), Frames(30), Restart(), Bend(0, 2, 10); }, "1 bend · hint used",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameManager::dataSave.normalStars.clear();
        GameManager::SaveData();
        EnterNormal(2);
        c.play();
        AwaitWin();
        EXPECT_EQ(Text("tScore"), c.score);
        EXPECT_EQ(engine.FindObject("WinStar")->activeSelf(), c.star);
        EXPECT_EQ(engine.FindObject("WinStarMissed")->activeSelf(), !c.star);
        EXPECT_EQ(Stored().normalStars, c.star ? std::vector<int32_t>{2} : std::vector<int32_t>{});
        EXPECT_EQ(Stored().normalLevelMax, 3) << "a replay keeps the frontier";
    }
}

TEST_F(Stars, TheBoardCountsTheBendsAndALevelWithoutAParShowsNone) {
    SavedRecord(R"({"normalLevelMax":4})");
    BootToMenu();
    EnterNormal(2);
    EXPECT_EQ(Text("tBends"), "0 bends");
    EXPECT_EQ(Text("tBest"), "best 1");
    Bend(0, 2, 5);
    EXPECT_EQ(Text("tBends"), "1 bend");
    UndoByButton();
    EXPECT_EQ(Text("tBends"), "0 bends");
    Press("Redo");
    Frames(5);
    EXPECT_EQ(Text("tBends"), "1 bend");
    Bend(5, 2, 10);
    EXPECT_EQ(Text("tBends"), "2 bends");

    EnterNormal(3);
    EXPECT_EQ(Text("tBest"), "");
    Bend(0, 2, 10);
    AwaitWin();
    EXPECT_EQ(Text("tScore"), "1 bend");
    EXPECT_FALSE(engine.FindObject("WinStar")->activeSelf());
    EXPECT_TRUE(Stored().normalStars.empty()) << "no par, no star";
}

TEST_F(Stars, AStarIsKeptAcrossARestartAndShownInTheListAndOnTheMenu) {
    SavedRecord(R"({"normalLevelMax":3,"copyStars":[1]})");
    BootToMenu();
    EXPECT_EQ(Text("ModeNormalStars"), "0/3");
    EXPECT_EQ(Text("ModeCopyStars"), "1/1");
    EnterNormal(2);
    Bend(0, 2, 10);
    AwaitWin();
    EXPECT_EQ(Stored().normalStars, std::vector<int32_t>{2});

    // The game starts again from what the store keeps.
    GameManager::dataSave = DataSaveModule{};
    engine.LoadScene(1);
    Seconds(2.0f);
    EXPECT_EQ(Text("ModeNormalStars"), "1/3");
    EXPECT_EQ(Text("ModeCopyStars"), "1/1");
    Press("GotoSelectLevel", "0");
    Seconds(1.0f);
    const auto starred = [&](int level) { return engine.FindObject("Level" + std::to_string(level) + "Star")->activeSelf(); };
    EXPECT_FALSE(starred(1));
    EXPECT_TRUE(starred(2));
    EXPECT_FALSE(starred(3));
}

}  // namespace
