// A corpus of truncated and garbled inputs through the three readers of packaged and saved
// text: the level loader, the saved progress record and the text table. Each either reads
// or reports a ContentError (the saved record: a warning); none may crash or throw anything else.
#include <gtest/gtest.h>

#include <random>

#include "levels/ContentError.h"
#include "levels/LoadDataControl.h"
#include "platform/json/RecordJson.h"
#include "platform/prefs/SettingsStore.h"
#include "support/GameDataFixture.h"

namespace {

// Breaks `valid` in three ways: prefixes of it, copies with one to four random edits, and a few
// hand-picked oddities. An edited copy can still be sound, such as one digit swapped for another,
// so the callers accept either outcome for a text. The seed settles the edits, as std::mt19937
// gives the same sequence on every platform, and a failing text comes up again on the next run.
std::vector<std::string> Corpus(const std::string& valid, unsigned seed) {
    std::vector<std::string> corpus;
    // Spaces the cuts out in a long text: 900 bytes are cut every 3. Under 300 bytes the division
    // gives 0, and without the lower bound of 1 the loop would never end.
    size_t step = std::max<size_t>(1, valid.size() / 300);
    for (size_t n = 0; n < valid.size(); n += step) corpus.push_back(valid.substr(0, n));
    std::mt19937 rng(seed);
    const std::string noise = "{}[]\",:-.eE0123456789\\ x\x00\xFF\xC3";
    for (int i = 0; i < 300; ++i) {
        std::string s = valid;
        int edits = 1 + int(rng() % 4);
        for (int e = 0; e < edits; ++e) {
            size_t at = rng() % s.size();
            switch (rng() % 3) {
                case 0: s[at] = noise[rng() % noise.size()]; break;
                case 1: s.erase(at, 1 + rng() % 8); break;
                default: s.insert(at, 1, noise[rng() % noise.size()]); break;
            }
            // The edits can erase the whole text, and the next one would then take a remainder by
            // zero when it picks its place.
            if (s.empty()) s = "{";
        }
        corpus.push_back(s);
    }
    for (const char* odd : {"", "null", "0", "\"\"", "{}", "[]", "{\"goal_line\":null}", "\xEF\xBB\xBF{}"})
        corpus.push_back(odd);
    // Nesting deep enough to strain a reader that recurses once per bracket.
    corpus.push_back(std::string(5000, '[') + std::string(5000, ']'));
    corpus.push_back("{\"key\":[" + std::string(3000, '[') + "]}");
    // A number of 400 digits is beyond even a double, whose largest value has 309.
    corpus.push_back("{\"goal_line\":[[" + std::string(400, '9') + ",1]],\"init_line\":[],\"tips\":[]}");
    return corpus;
}

class DamagedInput : public GameDataFixture {};

}  // namespace

TEST_F(DamagedInput, LevelFilesReadOrFailWithAContentError) {
    std::string valid = TempFolder::Read(std::filesystem::path(DOTBEND_SOURCE_DIR) / "assets/LevelData/DoubleMode/Level_01.json");
    ASSERT_FALSE(valid.empty());
    int failed = 0;
    for (const std::string& text : Corpus(valid, 1)) {
        // Empties the shared table, so that at() below can find only what this text loaded and not
        // the level from the text before.
        GameManager::LevelDataDict.clear();
        try {
            LoadDataControl::InitLevelData(GameMode::Double, 1, text);
            LoadDataControl::ValidateLevel(*GameManager::LevelDataDict.at(GameMode::Double).at(1),
                                          LoadDataControl::LevelPath(GameMode::Double, 1));
        } catch (const ContentError& e) {
            ++failed;
            EXPECT_NE(std::string(e.what()).find("LevelData/DoubleMode/Level_01: "), std::string::npos) << e.what();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "unexpected " << e.what() << " for: " << text;
        }
    }
    // Without this floor the test would also pass if the loader took every text without complaint.
    EXPECT_GT(failed, 100);
}

TEST_F(DamagedInput, SavedProgressNeverThrowsAndKeepsTheText) {
    const std::string valid =
        R"({"normalLevelMax":14,"copyLevelMax":3,"doubleLevelMax":2,"hintCount":3,"coinCount":120,"language":0,"isSoundOn":false,"isMusicOn":true})";
    for (const std::string& text : Corpus(valid, 2)) {
        Log::Sink local;
        local.echoToStderr(false);
        SettingsStore& prefs = engine.prefs();
        // The loader leaves older damaged text in its slot and puts newer text under another key,
        // so the slot must be free for the comparison below.
        prefs.DeleteKey("Data.damaged");
        prefs.SetString("Data", text);
        EXPECT_NO_THROW(GameManager::LoadDataSave()) << text;
        if (!local.all().empty()) {
            EXPECT_EQ(prefs.GetString("Data.damaged"), text);
        }
        // Saving afterwards always writes a readable record.
        GameManager::SaveData();
        DataSaveModule back;
        EXPECT_TRUE(FromJson(prefs.GetString("Data"), back));
    }
}

TEST_F(DamagedInput, TextTablesLoadOrFailWithAContentError) {
    std::string valid = TempFolder::Read(std::filesystem::path(DOTBEND_SOURCE_DIR) / "assets/Language/English.json");
    ASSERT_FALSE(valid.empty());
    int failed = 0;
    for (const std::string& text : Corpus(valid, 3)) {
        // LoadLanguage reads the file from the assets folder, so the text goes into the fixture's
        // copy first; the level loader above is handed the text itself.
        assets.Write("Language/English.json", text);
        try {
            LoadDataControl::LoadLanguage();
        } catch (const ContentError& e) {
            ++failed;
            EXPECT_NE(std::string(e.what()).find("Language/English.json: "), std::string::npos) << e.what();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "unexpected " << e.what() << " for: " << text;
        }
    }
    EXPECT_GT(failed, 100);
}
