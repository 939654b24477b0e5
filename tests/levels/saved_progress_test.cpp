// The saved progress record under "Data": first run, reading, lvMax, and damaged text.
#include <gtest/gtest.h>

#include "platform/json/RecordJson.h"
#include "platform/prefs/FileSettingsStore.h"
#include "support/GameDataFixture.h"

namespace {

// ToJson leaves out star lists, share lists and daily puzzles while they are empty, so a fresh
// record holds just these members. The three hints come from FirstRun; a record that is merely
// loaded without the member has 0.
const char* kFirstRunText =
    R"({"normalLevelMax":1,"copyLevelMax":1,"doubleLevelMax":1,"hintCount":3,"coinCount":0,"language":0,"isSoundOn":true,"isMusicOn":true})";

// Counts flushes, to show that every change is saved at once.
class CountingStore : public MemorySettingsStore {
public:
    // Does not call the base class. What was set can be read back from memory at once, so the
    // tests only need to know how often a flush was asked for.
    void Save() override { ++saves; }
    int saves = 0;
};

// Runs the game's saving against a store in memory that counts its flushes. The tests set up the
// stored text through `store`, call the GameManager functions, and then look at the record in
// memory and at the stored text.
class SavedProgress : public GameDataFixture {
protected:
    SavedProgress() {
        auto s = std::make_unique<CountingStore>();
        // The pointer has to be taken before the move, after which `s` is empty and the engine
        // owns the store.
        store = s.get();
        engine.UsePrefs(std::move(s));
    }
    // Loads `text` as the stored record, which must be found damaged: kept as it was under
    // "Data.damaged" with one warning.
    void LoadDamaged(const std::string& text) {
        // The sink catches the warnings of this load alone, so they can be counted. They do not
        // reach the fixture's log, which is why a test can still expect FirstWarning() to be empty
        // after calling this.
        Log::Sink local;
        local.echoToStderr(false);
        // Text kept from an earlier case would hold the slot, and this case's text would be put
        // under another key.
        store->DeleteKey("Data.damaged");
        store->SetString("Data", text);
        GameManager::LoadDataSave();
        EXPECT_EQ(store->GetString("Data.damaged"), text);
        // One warning, however many members are damaged. ASSERT guards the index below, but it
        // leaves only this helper: the calling test carries on with its own checks.
        ASSERT_EQ(local.all().size(), 1u);
        EXPECT_EQ(local.all()[0].level, LogLevel::Warning);
    }
    // Not owned. It is valid only while the engine holds this store, so a test that calls UsePrefs
    // again must point it at the new one.
    CountingStore* store;
};

}  // namespace

TEST_F(SavedProgress, FirstRunStoresTheExactText) {
    GameManager::LoadDataSave();
    EXPECT_FALSE(store->HasKey("Data"));  // loading writes nothing
    GameManager::FirstRun();
    EXPECT_EQ(store->GetString("Data"), kFirstRunText);
    EXPECT_EQ(store->GetInt("First"), 1);
    // One flush covers both the record and the flag.
    EXPECT_EQ(store->saves, 1);
    GameManager::FirstRun();  // not the first run any more
    EXPECT_EQ(store->saves, 1);
}

// A stored record without the flag still counts as a first run. FirstRun then sets the hints to 3
// and both switches on, and leaves the frontiers and coins as they were loaded. The Double
// frontier is missing from the text and gets its default of 1.
TEST_F(SavedProgress, FirstRunFlagNotTheRecordGrantsTheStartingHints) {
    store->SetString("Data", R"({"normalLevelMax":7,"copyLevelMax":2,"hintCount":0,"coinCount":40,"isSoundOn":false,"isMusicOn":false})");
    GameManager::LoadDataSave();
    GameManager::FirstRun();
    const DataSaveModule& d = GameManager::dataSave;
    EXPECT_EQ(d.hintCount, 3);
    EXPECT_TRUE(d.isSoundOn);
    EXPECT_TRUE(d.isMusicOn);
    EXPECT_EQ(d.normalLevelMax, 7);
    EXPECT_EQ(d.copyLevelMax, 2);
    EXPECT_EQ(d.doubleLevelMax, 1);
    EXPECT_EQ(d.coinCount, 40);
}

TEST_F(SavedProgress, MembersAreReadByNameWithDefaultsForTheRest) {
    struct Case {
        const char* text;
        int32_t normal, hints, coins;
        bool sound;
    };
    // An empty text is the same as no record, and a member the game does not know is passed over;
    // neither counts as damage, so no warning is expected. Hints default to 0 here because
    // FirstRun is not called.
    const Case cases[] = {
        {R"({"coinCount":50})", 1, 0, 50, true},
        {"", 1, 0, 0, true},
        {R"({"isSoundOn":false,"extra":{"x":1},"normalLevelMax":12})", 12, 0, 0, false},
        {kFirstRunText, 1, 3, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        store->SetString("Data", c.text);
        GameManager::LoadDataSave();
        const DataSaveModule& d = GameManager::dataSave;
        EXPECT_EQ(d.normalLevelMax, c.normal);
        EXPECT_EQ(d.copyLevelMax, 1);
        EXPECT_EQ(d.hintCount, c.hints);
        EXPECT_EQ(d.coinCount, c.coins);
        EXPECT_EQ(d.language, Language::English);
        EXPECT_EQ(d.isSoundOn, c.sound);
        EXPECT_TRUE(d.isMusicOn);
        EXPECT_EQ(FirstWarning(), "");
    }
}

// With no argument lvMax reads the frontier that belongs to currentGameMode; with one it stores
// the value there and saves.
TEST_F(SavedProgress, LvMaxIsTheFrontierOfTheCurrentMode) {
    GameManager::dataSave.normalLevelMax = 4;
    GameManager::dataSave.copyLevelMax = 2;
    GameManager::dataSave.doubleLevelMax = 9;
    struct Case {
        GameMode mode;
        int32_t read;
        // A pointer to member, so that one loop can change and check a different field for each
        // mode.
        int32_t DataSaveModule::*field;
    };
    const Case cases[] = {{GameMode::Normal, 4, &DataSaveModule::normalLevelMax},
                          {GameMode::Copy, 2, &DataSaveModule::copyLevelMax},
                          {GameMode::Double, 9, &DataSaveModule::doubleLevelMax}};
    for (const Case& c : cases) {
        GameManager::currentGameMode = c.mode;
        EXPECT_EQ(GameManager::lvMax(), c.read);
        // A copy from before the write. Changing the one expected field in it and comparing the
        // whole text shows that the write left the other frontiers alone: for Normal, 4 becomes 14
        // while 2 and 9 stay.
        DataSaveModule before = GameManager::dataSave;
        int saves = store->saves;
        GameManager::lvMax(c.read + 10);
        EXPECT_EQ(GameManager::lvMax(), c.read + 10);
        // Exactly one flush per change, so progress does not wait for a later save.
        EXPECT_EQ(store->saves, saves + 1);
        before.*c.field = c.read + 10;
        EXPECT_EQ(ToJson(GameManager::dataSave), ToJson(before));
        EXPECT_EQ(store->GetString("Data"), ToJson(before));
        GameManager::dataSave = before;
        // Puts the field back to its starting value. The check after the loop relies on the Double
        // frontier being 9 again.
        GameManager::dataSave.*c.field = c.read;
    }
    // An unknown mode reads the Double frontier and stores nothing, but still saves.
    GameManager::currentGameMode = GameMode(7);
    EXPECT_EQ(GameManager::lvMax(), 9);
    std::string text = ToJson(GameManager::dataSave);
    GameManager::lvMax(30);
    // The text is the one taken before the call, so the 30 reached none of the three frontiers.
    EXPECT_EQ(store->GetString("Data"), text);
}

TEST_F(SavedProgress, DamagedTextIsKeptAsideAndWhatCanBeReadIsUsed) {
    struct Case {
        const char* text;
        int32_t normal, coins;
        bool sound;
    };
    // Text that does not parse gives nothing, not even the members before the break: the cut
    // record loses its frontier of 5. In text that parses, a member of the wrong kind falls back
    // to its default alone. The coins in quotes become 0 and the sound given as 0 becomes on,
    // while the frontier stays 5. A fraction such as 5.5 is not rounded but gives the default 1.
    const Case cases[] = {
        {"not json at all", 1, 0, true},
        {R"({"normalLevelMax":5,"coinCo)", 1, 0, true},
        {R"([5,6])", 1, 0, true},
        {R"({"normalLevelMax":5,"coinCount":"20","isSoundOn":0})", 5, 0, true},
        {R"({"normalLevelMax":5.5,"coinCount":20,"isSoundOn":false,"language":"English"})", 1, 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LoadDamaged(c.text);
        const DataSaveModule& d = GameManager::dataSave;
        EXPECT_EQ(d.normalLevelMax, c.normal);
        EXPECT_EQ(d.coinCount, c.coins);
        EXPECT_EQ(d.isSoundOn, c.sound);
        EXPECT_EQ(store->GetString("Data"), c.text);  // untouched until the next save
    }
    // Older damaged text is never overwritten by newer.
    store->SetString("Data", "second damage");
    GameManager::LoadDataSave();
    // The slot still holds the text of the last case above, so the new damage goes to the next
    // numbered key.
    EXPECT_EQ(store->GetString("Data.damaged"), cases[4].text);
    EXPECT_EQ(store->GetString("Data.damaged.2"), "second damage");
    // The same damage found again is not stored twice.
    GameManager::LoadDataSave();
    // Loading does not change "Data", so without this check every start before the next save would
    // add another copy.
    EXPECT_FALSE(store->HasKey("Data.damaged.3"));
}

TEST(SavedProgressOnDisk, EveryChangeIsOnDiskAtOnce) {
    TempFolder dir;
    Log::Sink log;
    log.echoToStderr(false);
    Engine engine;
    auto file = dir.path() / "settings.json";
    engine.UsePrefs(std::make_unique<FileSettingsStore>(file));
    // The record is static and outlives the test, so it is set to its defaults here and again at
    // the end, where the next test would otherwise inherit the 10 coins.
    GameManager::dataSave = DataSaveModule{};
    GameManager::LoadDataSave();
    GameManager::FirstRun();
    GameManager::dataSave.coinCount = 10;
    GameManager::SaveData();
    // A second store reads the file while the first is still open: nothing waits for quitting.
    FileSettingsStore disk(file);
    EXPECT_EQ(disk.GetString("Data"),
              R"({"normalLevelMax":1,"copyLevelMax":1,"doubleLevelMax":1,"hintCount":3,"coinCount":10,"language":0,"isSoundOn":true,"isMusicOn":true})");
    EXPECT_EQ(disk.GetInt("First"), 1);
    GameManager::dataSave = DataSaveModule{};
}

TEST_F(SavedProgress, ImpossibleValuesAreClampedWithOneWarningAndTheTextKept) {
    // Normal has three levels here, so its frontier can be at most 4; the others are not loaded.
    for (int32_t n : {1, 2, 3}) GameManager::LevelDataDict[GameMode::Normal][n] = std::make_shared<LevelModule>();
    struct Case {
        const char* text;
        int32_t normal, copy, hints, coins;
    };
    // Balances are raised to 0 and frontiers to 1. The upper limit of a frontier is one past the
    // number of loaded levels, so Normal stops at 4, whether the text says 5 or 2147483647. Copy
    // has no levels loaded and so no known limit, and its 2147483647 stays. The first two records
    // have two bad values each and still give one warning.
    const Case cases[] = {
        {R"({"coinCount":-5,"hintCount":-2147483648})", 1, 1, 0, 0},
        {R"({"normalLevelMax":0,"copyLevelMax":-7})", 1, 1, 0, 0},
        {R"({"normalLevelMax":2147483647,"coinCount":12})", 4, 1, 0, 12},
        {R"({"normalLevelMax":5,"copyLevelMax":2147483647})", 4, 2147483647, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LoadDamaged(c.text);
        const DataSaveModule& d = GameManager::dataSave;
        EXPECT_EQ(d.normalLevelMax, c.normal);
        EXPECT_EQ(d.copyLevelMax, c.copy);
        EXPECT_EQ(d.hintCount, c.hints);
        EXPECT_EQ(d.coinCount, c.coins);
    }
    // The last level's win puts the frontier one past it, which is no damage.
    store->SetString("Data", R"({"normalLevelMax":4,"hintCount":2147483647})");
    // The last case left its text here, and the check below is that this load adds none.
    store->DeleteKey("Data.damaged");
    GameManager::LoadDataSave();
    EXPECT_EQ(GameManager::dataSave.normalLevelMax, 4);
    EXPECT_FALSE(store->HasKey("Data.damaged"));
    EXPECT_EQ(FirstWarning(), "");
    // The level table is static too. Left filled, it would hold the Normal frontier to 4 in later
    // tests.
    GameManager::LevelDataDict.clear();
}

// Stars are checked against the loaded levels of their mode, which is why three Normal levels are
// set up first.
TEST_F(SavedProgress, StarsReadAsTheyWereSavedAndADamagedListGoesAloneWithAWarning) {
    for (int32_t n : {1, 2, 3}) GameManager::LevelDataDict[GameMode::Normal][n] = std::make_shared<LevelModule>();
    // A record from before stars: no stars, and everything else as it was.
    store->SetString("Data", R"({"normalLevelMax":3,"coinCount":12,"hintCount":2})");
    GameManager::LoadDataSave();
    EXPECT_TRUE(GameManager::dataSave.normalStars.empty() && GameManager::dataSave.copyStars.empty() &&
                GameManager::dataSave.doubleStars.empty());
    EXPECT_EQ(GameManager::dataSave.normalLevelMax, 3);
    EXPECT_EQ(FirstWarning(), "");
    store->SetString("Data", R"({"normalLevelMax":3,"normalStars":[1,3],"copyStars":[2]})");
    GameManager::LoadDataSave();
    EXPECT_EQ(GameManager::dataSave.normalStars, (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(GameManager::dataSave.copyStars, std::vector<int32_t>{2}) << "Copy's levels are not loaded here";

    struct Case {
        const char* text;
        std::vector<int32_t> normal;
    };
    // A list of the wrong kind, or with one element of the wrong kind, is dropped whole. A list of
    // numbers is mended instead: from [3,0,1,9,1], 0 and 9 go because no such level is loaded, the
    // second 1 goes as a repeat, and the rest is sorted to [1,3].
    const Case cases[] = {
        {R"({"normalLevelMax":3,"coinCount":12,"normalStars":"1,2"})", {}},
        {R"({"normalLevelMax":3,"coinCount":12,"normalStars":[1,"2"]})", {}},
        {R"({"normalLevelMax":3,"coinCount":12,"normalStars":[3,0,1,9,1]})", {1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LoadDamaged(c.text);
        EXPECT_EQ(GameManager::dataSave.normalStars, c.normal);
        // The damage stays within the list: the frontier and coins beside it are read as usual.
        EXPECT_EQ(GameManager::dataSave.normalLevelMax, 3);
        EXPECT_EQ(GameManager::dataSave.coinCount, 12);
    }
    GameManager::LevelDataDict.clear();
}

// The sum is held between 0 and 2147483647. 2147483640 + 10 would not fit an int32_t, where
// overflow is undefined, and gives the top value; 3 - 100 gives 0 and not a debt.
TEST(SavedBalances, AdditionsStopAtTheTopOfTheRange) {
    EXPECT_EQ(AddSaturating(5, 10), 15);
    EXPECT_EQ(AddSaturating(2147483640, 10), 2147483647);
    EXPECT_EQ(AddSaturating(2147483647, 1), 2147483647);
    EXPECT_EQ(AddSaturating(3, -100), 0);
}

// A flag stored as text still counts as set. Taken as missing, it would start a first run and
// replace the 17 hints with 3. The flag is rewritten as the number 1, and the text it had is kept
// under "First.damaged".
TEST_F(SavedProgress, AFirstFlagOfTheWrongKindNeverGivesTheHintsBack) {
    const std::string record = R"({"normalLevelMax":9,"hintCount":17,"coinCount":250})";
    store->SetString("Data", record);
    store->SetString("First", "1");
    GameManager::LoadDataSave();
    GameManager::FirstRun();
    EXPECT_EQ(GameManager::dataSave.hintCount, 17);
    EXPECT_EQ(store->GetInt("First"), 1);
    EXPECT_EQ(store->GetString("First.damaged"), "1");
    EXPECT_NE(FirstWarning().find("\"First\""), std::string::npos);
}

TEST_F(SavedProgress, ANumberUnderDataIsKeptAsDamage) {
    store->SetInt("Data", 5);
    GameManager::LoadDataSave();
    // The number is kept as its text, so it can be told later what stood there.
    EXPECT_EQ(store->GetString("Data.damaged"), "5");
    EXPECT_NE(FirstWarning().find("saved progress"), std::string::npos);
}

// The file store and the game together: damaged values in settings.json never lower progress
// and are kept as they were.
TEST(SavedProgressOnDisk, WrongKindsInTheFileAreKeptAndNeverLowerProgress) {
    struct Case {
        const char* name;
        std::string content;
        int32_t hints, normal;
    };
    // The backslashes are meant literally: in settings.json the record is a string inside JSON, so
    // its quotes must be escaped.
    const std::string record = R"({\"normalLevelMax\":9,\"hintCount\":17})";
    // A flag of 1.0 or "1" still counts as set, so the hints stay 17. Of two "Data" members the
    // later one is used, which gives 2 hints and the default frontier. An object in place of the
    // text is no record, so the defaults apply, and as the flag is set no starting hints are
    // granted.
    const Case cases[] = {
        {"a fractional First", R"({"First":1.0,"Data":")" + record + R"("})", 17, 9},
        {"a First in quotes", R"({"First":"1","Data":")" + record + R"("})", 17, 9},
        {"Data given twice", R"({"First":1,"Data":")" + record + R"(","Data":"{\"hintCount\":2}"})", 2, 1},
        {"an object as Data", R"({"First":1,"Data":{"hintCount":40}})", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        auto file = dir.Write("settings.json", c.content);
        Log::Sink log;
        log.echoToStderr(false);
        {
            Engine engine;
            auto store = std::make_unique<FileSettingsStore>(file);
            // Taken before the move so that the store can be asked for its kept copy. It is only
            // valid inside this block, where the engine lives.
            FileSettingsStore* disk = store.get();
            engine.UsePrefs(std::move(store));
            GameManager::LoadDataSave();
            GameManager::FirstRun();
            // Forces a write even where loading and FirstRun changed nothing, since the checks
            // below are about what a save replaces.
            GameManager::SaveData();
            EXPECT_EQ(GameManager::dataSave.hintCount, c.hints);
            EXPECT_EQ(GameManager::dataSave.normalLevelMax, c.normal);
            // What the save replaced is still to be found, byte for byte.
            if (!disk->keptCopy().empty()) EXPECT_EQ(TempFolder::Read(disk->keptCopy()), c.content);
            else EXPECT_TRUE(disk->HasKey("First.damaged"));
        }
        EXPECT_FALSE(log.all().empty());
        GameManager::dataSave = DataSaveModule{};
    }
}

// The game manager's start writes the record only when it changed: on the first run and when
// damaged text had to be mended; a record read as it stands, switches off included, is
// applied without a write (each one waits for the disk, in the menu's first frame).
TEST_F(SavedProgress, TheStartWritesOnlyARecordItChanged) {
    // Holds the members a plain save writes, with both switches off, so a start that turned them
    // on or rewrote the record would be noticed.
    const std::string kept = R"({"normalLevelMax":7,"copyLevelMax":2,"doubleLevelMax":1,"hintCount":0,"coinCount":40,"language":0,"isSoundOn":false,"isMusicOn":false})";
    struct Case {
        const char* what;
        bool first;        // the first-run flag is stored
        std::string data;  // the stored record
        int saves;
        bool switchesOn;
    } cases[] = {
        {"a record as it stands", true, kept, 0, false},
        {"the first run", false, "", 1, true},
        {"damaged text", true, "{not json", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The game's data is static, so without this a case would start from the record the case
        // before it loaded.
        ResetGameData();
        auto s = std::make_unique<CountingStore>();
        // Must follow the new store: the one from the fixture is given up when UsePrefs replaces
        // it below.
        store = s.get();
        if (c.first) store->SetInt("First", 1);
        if (!c.data.empty()) store->SetString("Data", c.data);
        engine.UsePrefs(std::move(s));
        Log::Sink quiet;
        quiet.echoToStderr(false);
        GameObject* managers = engine.CreateObject("Managers");
        // The component does the loading and the first-run step itself; the test calls neither and
        // only lets a frame pass.
        managers->AddComponent<GameManager>();
        Frames(1);
        // The damaged case has its flag set, so its one write is the mended record and not a first
        // run.
        EXPECT_EQ(store->saves, c.saves);
        EXPECT_EQ(GameManager::dataSave.isMusicOn, c.switchesOn);
        EXPECT_EQ(GameManager::dataSave.isSoundOn, c.switchesOn);
        if (c.saves == 0) {
            EXPECT_EQ(store->GetString("Data"), c.data);
        }
        if (c.data == "{not json") {
            EXPECT_EQ(store->GetString("Data.damaged"), c.data);
        }
        // Removes the manager, with a frame for it to take effect, so that the next case does not
        // run with two of them.
        engine.Destroy(managers);
        Frames(1);
    }
}

// A newer version's members of the record stay in the file through this version's saves.
TEST(SavedProgressOnDisk, MembersOfTheRecordThisVersionDoesNotKnowAreKept) {
    TempFolder dir;
    Log::Sink log;
    log.echoToStderr(false);
    auto file = dir.Write("settings.json", R"({"First":1,"Data":"{\"coinCount\":20,\"stars\":{\"1\":3}}"})");
    {
        Engine engine;
        engine.UsePrefs(std::make_unique<FileSettingsStore>(file));
        GameManager::LoadDataSave();
        GameManager::dataSave.coinCount += 10;
        GameManager::SaveData();
        // The second save must start from what the first one wrote. Measured against the 20 coins
        // of the first load, the change of 10 would be added again and give 40 instead of 30.
        GameManager::SaveData();
    }
    EXPECT_EQ(FileSettingsStore(file).GetString("Data"),
              R"({"normalLevelMax":1,"copyLevelMax":1,"doubleLevelMax":1,"hintCount":0,"coinCount":30,"language":0,"isSoundOn":true,"isMusicOn":true,"stars":{"1":3}})");
    EXPECT_EQ(GameManager::dataSave.coinCount, 30);
    GameManager::dataSave = DataSaveModule{};
}

TEST_F(SavedProgress, DailyPuzzlesAreReadWhereTheyAreAndMendedWhereDamaged) {
    // A record with days solved loads them and saves back the same text.
    const std::string played = std::string(kFirstRunText).substr(0, std::string(kFirstRunText).size() - 1) +
                               R"(,"daily":{"solved":[20270104,20270105],"streak":2,"best":4}})";
    store->SetString("Data", played);
    GameManager::LoadDataSave();
    // A best of 4 above the run of 2 is no damage, since it may come from an earlier run; it is
    // kept without a warning.
    EXPECT_EQ(GameManager::dataSave.daily, (DailyProgress{{20270104, 20270105}, 2, 4}));
    EXPECT_EQ(ToJson(GameManager::dataSave), played);
    EXPECT_EQ(FirstWarning(), "");

    struct Case {
        const char* text;
        std::optional<DailyProgress> daily;
        int32_t coins;
    };
    // If the list of days cannot be read, the whole daily member is dropped, its streak included.
    // If it can, the days are mended and the numbers follow them: 30 February goes, the repeat
    // goes, and 5 and 6 January remain. That is a run of 2, so the streak drops from 9 to 2 and
    // the best rises from 1 to 2.
    const Case cases[] = {
        // Not a record of days: the rest is read, the daily puzzles start afresh.
        {R"({"coinCount":7,"daily":{"solved":"yesterday","streak":1}})", std::nullopt, 7},
        {R"({"coinCount":7,"daily":[20270104]})", std::nullopt, 7},
        // Days out of order, repeated or impossible, and a streak that does not follow from them.
        {R"({"coinCount":7,"daily":{"solved":[20270106,20270105,20270105,20270230],"streak":9,"best":1}})",
         DailyProgress{{20270105, 20270106}, 2, 2}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LoadDamaged(c.text);
        EXPECT_EQ(GameManager::dataSave.daily, c.daily);
        EXPECT_EQ(GameManager::dataSave.coinCount, c.coins);
    }
}
