// The level loader: level numbers from file names, the five lists, the table, and every way
// a level file can be broken.
#include <gtest/gtest.h>

#include "levels/ContentCheck.h"
#include "levels/ContentError.h"
#include "levels/LoadDataControl.h"
#include "support/GameDataFixture.h"

namespace {

// A valid level: two goal segments of two ids, one init segment and one hint step of three. Tests
// about file names and the table reuse it, so a failure there does not come from the content.
const char* kSquare = R"({"goal_line":[[6,2],[2,8]],"init_line":[[6,8]],"tips":[[6,8,2]]})";

class LevelFiles : public GameDataFixture {
protected:
    // The folder and the file name are joined as they are, so LevelFolder has to supply the
    // trailing slash.
    void WriteLevel(GameMode mode, const std::string& fileName, const std::string& text) {
        assets.Write(LoadDataControl::LevelFolder(mode) + fileName, text);
    }
    // at() throws when the mode has no entry, so a test that calls this also checks that the load
    // made one, even for a mode with no level files.
    const auto& Levels(GameMode mode) { return GameManager::LevelDataDict.at(mode); }
    // The message of the ContentError that loading `mode` throws, or "" when none.
    std::string LoadError(GameMode mode) {
        // Only ContentError becomes text. An exception of another type escapes and fails the
        // calling test.
        try {
            LoadDataControl::LoadAllLevel(mode);
        } catch (const ContentError& e) {
            return e.what();
        }
        return "";
    }
};

// Goes through the real table: the text is filed as Copy level 1 and the record is returned by
// value, so the result outlives a reset of the table.
LevelModule Read(const std::string& json) {
    LoadDataControl::InitLevelData(GameMode::Copy, 1, json);
    return *GameManager::LevelDataDict.at(GameMode::Copy).at(1);
}

}  // namespace

TEST_F(LevelFiles, LevelNumbersComeFromAllDigitsOfTheName) {
    // The digits of the whole name are joined before conversion: "Level2_05.txt" gives "205", so
    // level 205 and not 5, while "Level_01.json" gives 1.
    for (const char* name : {"Level_01.json", "Level_02.json", "Level_10.json", "Level2_05.txt"})
        WriteLevel(GameMode::Normal, name, kSquare);
    LoadDataControl::LoadAllLevel(GameMode::Normal);
    std::vector<int> numbers;
    for (const auto& [level, record] : Levels(GameMode::Normal)) numbers.push_back(level);
    // The comparison depends on order, so it also checks that the table is walked by ascending
    // number.
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 10, 205}));
    EXPECT_EQ(Levels(GameMode::Normal).at(10)->goal_line, (LevelEntries{{6, 2}, {2, 8}}));
}

TEST_F(LevelFiles, MembersConvertAsTheBoardReadsThem) {
    struct Case {
        const char* json;
        LevelEntries goal, init, tips;
        // An absent optional member stays nullopt, while one that is present but is no list, such
        // as "tips_2":7, becomes an empty list.
        std::optional<LevelEntries> init2, tips2;
    };
    // InitLevelData only converts. A member that is no array reads as an empty list, and an item
    // that is no array as an empty entry, so "goal_line":[3,8] gives two empty entries. Entry
    // lengths pass unchecked here, whereas LoadAllLevel refuses an init_line entry of 0 ids.
    const Case cases[] = {
        {R"({"goal_line":[],"init_line":[],"tips":[]})", {}, {}, {}, std::nullopt, std::nullopt},
        {R"({"tips":5,"init_line":"x","goal_line":{"a":[1,2]}})", {}, {}, {}, std::nullopt, std::nullopt},
        {R"({"goal_line":[3,8],"init_line":[[6,8]],"tips":[]})", {{}, {}}, {{6, 8}}, {}, std::nullopt, std::nullopt},
        {R"({"goal_line":[[3,8,13]],"init_line":[[-0,24]],"tips":[[1,2,3,4]],"init_line_2":[],"tips_2":[]})",
         {{3, 8, 13}}, {{0, 24}}, {{1, 2, 3, 4}}, LevelEntries{}, LevelEntries{}},
        {R"({"name":"x","goal_line":[[1,2]],"init_line":[],"tips":[],"init_line_2":[[16,18]],"tips_2":7})",
         {{1, 2}}, {}, {}, LevelEntries{{16, 18}}, LevelEntries{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Read files every case under Copy level 1, so the table has to be emptied first.
        ResetGameData();
        LevelModule m = Read(c.json);
        EXPECT_EQ(m.goal_line, c.goal);
        EXPECT_EQ(m.init_line, c.init);
        EXPECT_EQ(m.tips, c.tips);
        EXPECT_EQ(m.init_line_2, c.init2);
        EXPECT_EQ(m.tips_2, c.tips2);
    }
}

TEST_F(LevelFiles, CurrentRecordIsTheLastOneReadAndTheTableIsLoadedOncePerRun) {
    WriteLevel(GameMode::Normal, "Level_01.json", kSquare);
    WriteLevel(GameMode::Copy, "Level_01.json", kSquare);
    WriteLevel(GameMode::Double, "Level_01.json", kSquare);
    WriteLevel(GameMode::Double, "Level_02.json", R"({"goal_line":[[0,1]],"init_line":[[0,1]],"tips":[]})");
    for (GameMode mode : {GameMode::Normal, GameMode::Copy, GameMode::Double}) LoadDataControl::LoadAllLevel(mode);
    auto last = Levels(GameMode::Double).at(2);
    // This compares pointers: the current record is the very object in the table. Double is loaded
    // last and level 2 is its last file.
    EXPECT_EQ(GameManager::currenLevelModule, last);

    // The main scene's reload makes the board load again: the table stays as it is.
    for (GameMode mode : {GameMode::Normal, GameMode::Copy, GameMode::Double})
        EXPECT_EQ(LoadError(mode), "") << int(mode);
    EXPECT_EQ(Levels(GameMode::Double).size(), 2u);
    // Pointer equality shows the second load kept the object instead of reading an equal one.
    // Since `last` still holds it, a new record could not reuse its address.
    EXPECT_EQ(Levels(GameMode::Double).at(2), last);
}

TEST_F(LevelFiles, AnEmptyOrMissingFolderGivesAModeWithoutLevels) {
    LoadDataControl::LoadAllLevel(GameMode::Copy);
    EXPECT_TRUE(Levels(GameMode::Copy).empty());
}

TEST_F(LevelFiles, EveryBrokenFileStopsTheLoadNamingTheFileAndTheFault) {
    struct Case {
        const char* fileName;
        const char* text;
        const char* fault;  // part of the message
    };
    // Numbers are judged by their source text, so 1e1 is refused although it equals 10. 2147483648
    // is one more than an int32_t holds, and eleven nines exceed it too. "Level_1.json" clashes
    // with "Level_01.json" because both names give 1.
    const Case cases[] = {
        {"Level_03.png", "", "not a text resource"},
        {"Level_x.json", kSquare, "no digits"},
        {"Level_99999999999.json", kSquare, "no 32-bit level number"},
        {"Level_1.json", kSquare, "gives level 1, which LevelData/NormalMode/Level_01.json gives already"},
        {"Level_03.json", R"({"init_line":[],"tips":[]})", "\"goal_line\" is missing"},
        {"Level_03.json", R"({"goal_line":[],"tips":[]})", "\"init_line\" is missing"},
        {"Level_03.json", R"({"goal_line":[],"init_line":[]})", "\"tips\" is missing"},
        {"Level_03.json", R"([[1,2]])", "no JSON object"},
        {"Level_03.json", R"({"goal_line":[[1.5,2]],"init_line":[],"tips":[]})", "goal_line[0][0] is 1.5"},
        {"Level_03.json", R"({"goal_line":[],"init_line":[[1,1e1]],"tips":[]})", "init_line[0][1] is 1e1"},
        {"Level_03.json", R"({"goal_line":[],"init_line":[],"tips":[[1,2,"3"]]})", "the string \"3\""},
        {"Level_03.json", R"({"goal_line":[],"init_line":[],"tips":[],"tips_2":[[2147483648,1,1]]})",
         "tips_2[0][0] is 2147483648"},
        {"Level_03.json", R"({"goal_line":[[1,2],)", "invalid JSON"},
        // What the board reads: two ids a segment, three a hint step, ids on the grid.
        {"Level_03.json", R"({"goal_line":[[1,2],[7]],"init_line":[],"tips":[]})", "goal_line[1] [7] has 1 ids"},
        {"Level_03.json", R"({"goal_line":[],"init_line":[[]],"tips":[]})", "init_line[0] [] has 0 ids"},
        {"Level_03.json", R"({"goal_line":[],"init_line":[],"tips":[[6,8]]})", "tips[0] [6, 8] has 2 ids; it needs 3"},
        {"Level_03.json", R"({"goal_line":[[1,25]],"init_line":[],"tips":[]})", "25 is no dot id"},
        {"Level_03.json", R"({"goal_line":[],"init_line":[],"tips":[[-1,2,3]]})", "-1 is no dot id"},
        {"Level_03.json", R"({"goal_line":[],"init_line":[],"tips":[],"init_line_2":[[3]]})", "init_line_2[0] [3]"},
        {"Level_03.json", R"({"goal_line":[],"init_line":[],"tips":[],"tips_2":[[1,2,99]]})", "tips_2[0] [1, 2, 99]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName + std::string(" ") + c.text);
        ResetGameData();
        // Each case gets its own folder and store, or the broken files of earlier cases would
        // still be there and stop the load first.
        TempFolder fresh;
        engine.UseResources(std::make_unique<ResourceStore>(fresh.path()));
        // A good file next to the broken one: it is the other half of the level 1 clash, and the
        // record that must still be in the table after the fault.
        fresh.Write("LevelData/NormalMode/Level_01.json", kSquare);
        fresh.Write(std::string("LevelData/NormalMode/") + c.fileName, c.text);
        std::string error = LoadError(GameMode::Normal);
        EXPECT_NE(error.find(std::string("LevelData/NormalMode/") + c.fileName + ": "), std::string::npos) << error;
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
        // What was read before the fault stays in the table.
        EXPECT_TRUE(Levels(GameMode::Normal).count(1));
    }
}

TEST_F(LevelFiles, LoadLevelDataReadsOneFileOutsideTheTable) {
    WriteLevel(GameMode::Copy, "Level_03.json", R"({"goal_line":[[1,2]],"init_line":[[16,18],[1,2]],"tips":"x"})");
    // The number is padded to two digits: 3 finds "Level_03.json", and the failure for 4 below
    // names "Level_04". The record goes to currenLevelModule only, so LevelDataDict stays empty.
    LoadDataControl::LoadLevelData(GameMode::Copy, 3);
    ASSERT_TRUE(GameManager::currenLevelModule);
    EXPECT_EQ(GameManager::currenLevelModule->init_line, (LevelEntries{{16, 18}, {1, 2}}));
    EXPECT_TRUE(GameManager::currenLevelModule->tips.empty());
    EXPECT_TRUE(GameManager::LevelDataDict.empty());
    EXPECT_TRUE(log.Contains("Init line 0 : 16"));

    try {
        LoadDataControl::LoadLevelData(GameMode::Copy, 4);
        // Without this line a call that returned normally would let the test pass.
        ADD_FAILURE() << "a missing level loaded";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("LevelData/CopyMode/Level_04"), std::string::npos) << e.what();
    }
}
