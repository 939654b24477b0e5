// The text table: the keys, loading the tables, picking the language and looking texts up.
#include <gtest/gtest.h>

#include "levels/ContentError.h"
#include "levels/LoadDataControl.h"
#include "platform/json/RecordJson.h"
#include "support/GameDataFixture.h"

namespace {

class TextTable : public GameDataFixture {
protected:
    // Loads the tables and runs a LanguageManager's creation and start.
    void Start() {
        // The tables go in before the manager exists, so they are there when its start runs in the
        // frame below.
        LoadDataControl::LoadLanguage();
        engine.CreateObject("Texts")->AddComponent<LanguageManager>();
        Frames(1);
    }
    // Returns the message of a ContentError, or "" when the load succeeds. Any other exception
    // passes through and fails the test.
    std::string LoadError() {
        try {
            LoadDataControl::LoadLanguage();
        } catch (const ContentError& e) {
            return e.what();
        }
        return "";
    }
};

}  // namespace

// Pins sample numbers along the enum: a key inserted in the middle would shift those after it and
// fail here.
TEST(LanguageKeys, ValuesAndIdentifiersAreFixed) {
    EXPECT_EQ(int(LanguageKey::Continue), 0);
    EXPECT_EQ(int(LanguageKey::double_step_1), 11);
    EXPECT_EQ(int(LanguageKey::level), 37);
    EXPECT_EQ(int(LanguageKey::hint_label), 50);
    EXPECT_EQ(int(LanguageKey::hint_label_sp), 51);
    EXPECT_EQ(LanguageKeyName(LanguageKey::normal_step_1), "normal_step_1");
    EXPECT_EQ(LanguageKeyName(LanguageKey::earn_money), "earn_money");
    EXPECT_EQ(LanguageKeyName(LanguageKey::hint_label_sp), "hint_label_sp");
    // The count is one past the last key, and such a value has an empty name instead of failing.
    EXPECT_EQ(LanguageKeyName(LanguageKey(kLanguageKeyCount)), "");
}

TEST_F(TextTable, LookupTakesTheFirstExactMatch) {
    LanguageDataModule table;
    // The repeated key must give "first". "Normal_step_2" differs from the real key only by its
    // capital, so that lookup finds nothing, just like quit, which is absent. The blank at the end
    // of "Level " has to survive loading.
    table.key = {"normal_step_1", "normal_step_1", "Normal_step_2", "level"};
    table.text = {"first", "second", "wrong case", "Level "};
    assets.Write("Language/English.json", ToJson(table));
    Start();
    EXPECT_EQ(LanguageManager::GetText(LanguageKey::normal_step_1), "first");
    EXPECT_EQ(LanguageManager::GetText(LanguageKey::normal_step_2), "");
    EXPECT_EQ(LanguageManager::GetText(LanguageKey::level), "Level ");
    EXPECT_EQ(LanguageManager::GetText(LanguageKey::quit), "");
}

TEST_F(TextTable, AnEmptyTableGivesEmptyTexts) {
    assets.Write("Language/English.json", R"({"key":[],"text":[]})");
    Start();
    // Every key is tried, since a missing entry must give an empty text whichever key it is.
    for (int k = 0; k < kLanguageKeyCount; ++k) EXPECT_EQ(LanguageManager::GetText(LanguageKey(k)), "");
}

TEST_F(TextTable, ASavedLanguageWithoutATableFallsBackToEnglish) {
    assets.Write("Language/English.json", R"({"key":["ok"],"text":["OK"]})");
    // Set before Start, as the manager picks the language from the saved data. Only an English
    // file exists in the folder, so this choice has no table.
    GameManager::dataSave.language = Language(3);
    Start();
    EXPECT_EQ(LanguageManager::GetText(LanguageKey::ok), "OK");
    EXPECT_NE(FirstWarning().find("using English"), std::string::npos) << FirstWarning();
}

TEST_F(TextTable, ReloadingTheTablesKeepsTheCurrentLanguage) {
    assets.Write("Language/English.json", R"({"key":["ok"],"text":["OK"]})");
    Start();
    assets.Write("Language/English.json", R"({"key":["ok"],"text":["Fine"]})");
    // There is no second Start: the running manager must show the new text, so a lookup may not
    // keep using what the first load read.
    LoadDataControl::LoadLanguage();
    EXPECT_EQ(LanguageManager::GetText(LanguageKey::ok), "Fine");
}

// The temporary folder holds no language files at all; the load must accept that without throwing.
TEST_F(TextTable, WithoutAnyTableTextsAreEmpty) {
    Start();
    EXPECT_EQ(LanguageManager::GetText(LanguageKey::ok), "");
}

TEST_F(TextTable, PackagingFaultsStopTheLoadNamingTheFile) {
    struct Case {
        const char* fileName;
        const char* text;
        const char* fault;
    };
    // File names are matched exactly, so "english" is refused. "English.txt" counts as a table for
    // English too, which is why it clashes with the JSON one. The row with "not a JSON object"
    // lacks its closing brace.
    const Case cases[] = {
        {"english.json", R"({"key":[],"text":[]})", "\"english\" is no language"},
        {"French.json", R"({"key":[],"text":[]})", "\"French\" is no language"},
        {"English.txt", R"({"key":[],"text":[]})", "a second table for English"},
        {"English.json", R"({"key":["ok","no"],"text":["OK"]})", "has 2 keys but only 1 texts"},
        {"English.json", R"({"key":"ok","text":[]})", "\"key\" has the wrong type"},
        {"English.json", R"({"key":[],"text":[1]})", "\"text\" has the wrong type"},
        {"English.json", R"({"key":[],"text":[])", "not a JSON object"},
        {"English.png", "", "not a text resource"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        // A new folder for each row keeps one row's faulty file from causing the next row's error.
        TempFolder fresh;
        engine.UseResources(std::make_unique<ResourceStore>(fresh.path()));
        // Only the duplicate row has "second" in its fault, and it needs a valid English table to
        // clash with. Rewording that fault means changing this test too.
        if (std::string(c.fault).find("second") != std::string::npos)
            fresh.Write("Language/English.json", R"({"key":[],"text":[]})");
        fresh.Write(std::string("Language/") + c.fileName, c.text);
        std::string error = LoadError();
        // The path and the fault are looked for separately, so the wording between them may
        // change.
        EXPECT_NE(error.find(std::string("Language/") + c.fileName + ": "), std::string::npos) << error;
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }
}

// The packaged English table has a text for every key, once each.
using EnglishTable = GameFixture;

TEST_F(EnglishTable, HoldsATextForEveryKey) {
    // Reads the assets in the source tree; this has to be set before the load.
    engine.UseResources(std::make_unique<ResourceStore>(std::filesystem::path(DOTBEND_SOURCE_DIR) / "assets"));
    LoadDataControl::LoadLanguage();
    const LanguageDataModule& english = LanguageManager::languageDict.at(Language::English);
    EXPECT_EQ(english.key.size(), english.text.size());
    for (auto name : kLanguageKeyNames) {
        // A missing key counts 0 and a repeated one 2 or more. As lookup takes the first match,
        // the text of a repeat would never be shown.
        EXPECT_EQ(std::count(english.key.begin(), english.key.end(), name), 1) << name;
        auto at = std::find(english.key.begin(), english.key.end(), name) - english.key.begin();
        // For a missing key the index equals the number of keys, so this check keeps the read
        // inside the list when both lists are equally long.
        if (size_t(at) < english.text.size()) {
            EXPECT_FALSE(english.text[at].empty()) << name;
        }
    }
    auto text = [&](std::string_view key) {
        return english.text[std::find(english.key.begin(), english.key.end(), key) - english.key.begin()];
    };
    EXPECT_EQ(text("level"), "Level ");  // the level number follows directly
    // Checks a phrase, not the whole sentence, so the rest of the tutorial text can be reworded
    // freely.
    EXPECT_NE(text("normal_step_2").find("top line up"), std::string::npos);
}
