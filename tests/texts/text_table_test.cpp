// The text table: the keys, loading the tables, picking the language and looking texts up.
#include <gtest/gtest.h>

#include "levels/ContentError.h"
#include "levels/LoadDataControl.h"
#include "platform/json/RecordJson.h"
#include "platform/prefs/SettingsStore.h"
#include "platform/resources/ResourceStore.h"
#include "support/GameDataFixture.h"
#include "texts/PluralRules.h"
#include "texts/TableKeys.h"

namespace {

// Takes small JSON tables written to a temporary assets folder through loading, the choice of
// language and lookup; the packaged English table and the plural rules are checked separately. A
// test writes its tables first, then sets a saved language if it needs one, and calls Start last,
// because the manager settles its language against the tables already loaded. Those tables are
// static state of LanguageManager, so a later load changes what GetText returns without a new
// manager.
class TextTable : public GameDataFixture {
protected:
    // Loads the tables and runs a LanguageManager's creation and start.
    void Start() {
        // The tables go in before the manager exists; the single frame afterwards lets its start
        // run, which takes the language from GameManager::dataSave.
        LoadDataControl::LoadLanguage();
        engine.CreateObject("Texts")->AddComponent<LanguageManager>();
        Frames(1);
    }
    // Gives the message of a ContentError, or an empty string when the load goes through. An
    // exception of another type is not caught here and fails the test.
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

// Pins numbers as well as names: a key inserted in the middle would shift the values after it and
// show up here. The value kLanguageKeyCount itself lies past the last key and must give an empty
// name.
TEST(LanguageKeys, ValuesAndIdentifiersAreFixed) {
    EXPECT_EQ(int(LanguageKey::Continue), 0);
    EXPECT_EQ(int(LanguageKey::double_step_1), 11);
    EXPECT_EQ(int(LanguageKey::level), 37);
    EXPECT_EQ(int(LanguageKey::hint_label), 50);
    EXPECT_EQ(int(LanguageKey::hint_label_sp), 51);
    EXPECT_EQ(LanguageKeyName(LanguageKey::normal_step_1), "normal_step_1");
    EXPECT_EQ(LanguageKeyName(LanguageKey::earn_money), "earn_money");
    EXPECT_EQ(LanguageKeyName(LanguageKey::hint_label_sp), "hint_label_sp");
    EXPECT_EQ(LanguageKeyName(LanguageKey(kLanguageKeyCount)), "");
}

TEST_F(TextTable, LookupTakesTheFirstExactMatch) {
    LanguageDataModule table;
    // The doubled key must give "first", the earlier entry. "Normal_step_2" differs from the key's
    // name only by its capital, which is enough for the lookup of normal_step_2 to come back
    // empty.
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
    // Key values run without gaps from 0, so the cast reaches each key in turn.
    for (int k = 0; k < kLanguageKeyCount; ++k) EXPECT_EQ(LanguageManager::GetText(LanguageKey(k)), "");
}

TEST_F(TextTable, ASavedLanguageWithoutATableFallsBackToEnglish) {
    assets.Write("Language/English.json", R"({"key":["ok"],"text":["OK"]})");
    // Set before Start, since the manager reads the saved language as it starts. No table is
    // written for this value, so the start warns and uses English.
    GameManager::dataSave.language = Language(3);
    Start();
    EXPECT_EQ(LanguageManager::GetText(LanguageKey::ok), "OK");
    EXPECT_NE(FirstWarning().find("using English"), std::string::npos) << FirstWarning();
}

TEST_F(TextTable, ReloadingTheTablesKeepsTheCurrentLanguage) {
    assets.Write("Language/English.json", R"({"key":["ok"],"text":["OK"]})");
    Start();
    // Overwrites the same file and loads again with no second Start: the running manager must find
    // the new text, not one remembered from the first load.
    assets.Write("Language/English.json", R"({"key":["ok"],"text":["Fine"]})");
    LoadDataControl::LoadLanguage();
    EXPECT_EQ(LanguageManager::GetText(LanguageKey::ok), "Fine");
}

TEST_F(TextTable, WithoutAnyTableTextsAreEmpty) {
    // With no table file written, the load must still go through without throwing, and lookup
    // gives an empty string.
    Start();
    EXPECT_EQ(LanguageManager::GetText(LanguageKey::ok), "");
}

TEST_F(TextTable, PackagingFaultsStopTheLoadNamingTheFile) {
    struct Case {
        const char* fileName;
        const char* text;
        const char* fault;
    };
    // Each row is a file that must be refused and a piece of the message expected. The name before
    // the extension has to equal a language's name, capitals included, while the extension is not
    // part of it; English.txt therefore clashes with English.json. The row with "not a JSON
    // object" lacks its closing brace.
    const Case cases[] = {
        {"english.json", R"({"key":[],"text":[]})", "\"english\" is no language"},
        {"Elvish.json", R"({"key":[],"text":[]})", "\"Elvish\" is no language"},
        {"English.txt", R"({"key":[],"text":[]})", "a second table for English"},
        {"English.json", R"({"key":["ok","no"],"text":["OK"]})", "has 2 keys but only 1 texts"},
        {"English.json", R"({"key":"ok","text":[]})", "\"key\" has the wrong type"},
        {"English.json", R"({"key":[],"text":[1]})", "\"text\" has the wrong type"},
        {"English.json", R"({"key":[],"text":[])", "not a JSON object"},
        {"English.png", "", "not a text resource"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        // Each row gets its own folder, so that a bad file from an earlier row cannot cause the
        // error a later row is checked for.
        TempFolder fresh;
        engine.UseResources(std::make_unique<ResourceStore>(fresh.path()));
        // Only the clash of two tables needs a good English.json beside the file under test. The
        // row is recognised by the word "second" in its fault, so a new row using that word gets
        // the extra file too.
        if (std::string(c.fault).find("second") != std::string::npos)
            fresh.Write("Language/English.json", R"({"key":[],"text":[]})");
        fresh.Write(std::string("Language/") + c.fileName, c.text);
        std::string error = LoadError();
        // The file and the fault are looked for separately, so a failure tells which of the two
        // the message lacks. For the second row the first part is "Language/Elvish.json: ".
        EXPECT_NE(error.find(std::string("Language/") + c.fileName + ": "), std::string::npos) << error;
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }
}

// The packaged English table has a text for every key, once each.
using EnglishTable = GameFixture;

TEST_F(EnglishTable, HoldsATextForEveryKey) {
    // Reads the assets of the source tree in place of the fixture's resources, so the real table
    // is checked.
    engine.UseResources(std::make_unique<ResourceStore>(std::filesystem::path(DOTBEND_SOURCE_DIR) / "assets"));
    LoadDataControl::LoadLanguage();
    // No manager is started here; the table is taken straight from the loaded dictionary, and at()
    // throws if English was not loaded.
    const LanguageDataModule& english = LanguageManager::languageDict.at(Language::English);
    EXPECT_EQ(english.key.size(), english.text.size());
    for (const std::string& name : RequiredKeyStrings(Language::English)) {
        // A count catches both faults: 0 for a missing key and 2 for a doubled one, which a lookup
        // would hide by taking the first entry.
        EXPECT_EQ(std::count(english.key.begin(), english.key.end(), name), 1) << name;
        const std::string* text = FindText(english, name);
        EXPECT_TRUE(text && !text->empty()) << name;
    }
    EXPECT_EQ(*FindText(english, "level"), "Level ");  // the level number follows directly
    EXPECT_NE(FindText(english, "normal_step_2")->find("top line up"), std::string::npos);
}

// A translation that lags behind the English table shows English where it has no text,
// key by key, and never a blank label.
TEST_F(TextTable, AMissingTranslationFallsBackToEnglishKeyByKey) {
    assets.Write("Language/English.json", R"({"key":["ok","no","share"],"text":["OK","No","Share"]})");
    assets.Write("Language/German.json", R"({"key":["ok"],"text":["Gut"]})");
    GameManager::dataSave.language = Language::German;
    Start();
    // Borrowing single texts from English does not switch the language: it stays German while "no"
    // and "share" come from the English table.
    EXPECT_EQ(LanguageManager::CurrentLanguage(), Language::German);
    EXPECT_EQ(LanguageManager::GetText(LanguageKey::ok), "Gut");
    EXPECT_EQ(LanguageManager::GetText(LanguageKey::no), "No");
    EXPECT_EQ(LanguageManager::GetText(LanguageKey::share), "Share");
    EXPECT_EQ(LanguageManager::GetText(LanguageKey::quit), "");  // in neither table
}

TEST_F(TextTable, ATableStartingWithAByteOrderMarkIsRead) {
    // The three bytes of the mark stand in an ordinary literal joined to the raw one, because
    // escapes are not read inside a raw string.
    assets.Write("Language/English.json", "\xEF\xBB\xBF" R"({"key":["ok"],"text":["OK"]})");
    Start();
    EXPECT_EQ(LanguageManager::GetText(LanguageKey::ok), "OK");
}

// Counts take the form of their plural category in the current language, "{n}" the number.
TEST_F(TextTable, ACountTakesItsLanguagesPluralForm) {
    assets.Write("Language/English.json",
                 R"({"key":["coin_price.one","coin_price.other"],"text":["{n} coin","{n} coins"]})");
    assets.Write("Language/Russian.json",
                 R"({"key":["coin_price.one","coin_price.few","coin_price.many","coin_price.other"],)"
                 R"("text":["{n} монета","{n} монеты","{n} монет","{n} монеты"]})");
    assets.Write("Language/Polish.json", R"({"key":["coin_price.one"],"text":["{n} moneta"]})");
    Start();
    EXPECT_EQ(LanguageManager::GetPlural(LanguageKey::coin_price, 1), "1 coin");
    EXPECT_EQ(LanguageManager::GetPlural(LanguageKey::coin_price, 100), "100 coins");
    LanguageManager::instance->SetLanguage(Language::Russian);
    // In Russian the last digit decides, except for numbers ending in 11 to 14: 21 takes the form
    // of 1 and 24 that of 3, but 11, 12 and 111 take the form of 5 and 100.
    const std::pair<int, const char*> russian[] = {{1, "1 монета"},    {21, "21 монета"},  {3, "3 монеты"},
                                                   {24, "24 монеты"},  {11, "11 монет"},   {12, "12 монет"},
                                                   {100, "100 монет"}, {111, "111 монет"}, {5, "5 монет"}};
    for (const auto& [n, text] : russian) EXPECT_EQ(LanguageManager::GetPlural(LanguageKey::coin_price, n), text) << n;
    // A form the table lacks falls back to its "other", then to English.
    LanguageManager::instance->SetLanguage(Language::Polish);
    EXPECT_EQ(LanguageManager::GetPlural(LanguageKey::coin_price, 1), "1 moneta");
    // 5 is "many" in Polish, and the Polish table has neither that form nor "other", so the
    // English "other" form is used with the same number.
    EXPECT_EQ(LanguageManager::GetPlural(LanguageKey::coin_price, 5), "5 coins");
}

TEST(PluralRules, FollowTheCldrCategoriesOfEachLanguage) {
    using C = PluralCategory;
    struct Case {
        Language language;
        int64_t n;
        C category;
    };
    // The rows sit where languages part: 0 is "one" in French but "other" in English and Spanish,
    // and 21 is "one" in Russian but "many" in Polish. Whole millions are "many" in French and
    // Italian. Japanese, Korean and Chinese give "other" even for 1.
    const Case cases[] = {
        {Language::English, 0, C::other},        {Language::English, 1, C::one},
        {Language::German, 2, C::other},         {Language::French, 0, C::one},
        {Language::French, 1, C::one},           {Language::French, 2, C::other},
        {Language::French, 1000000, C::many},    {Language::PortugueseBrazil, 0, C::one},
        {Language::Spanish, 0, C::other},        {Language::Spanish, 1, C::one},
        {Language::Italian, 2000000, C::many},   {Language::Polish, 1, C::one},
        {Language::Polish, 22, C::few},          {Language::Polish, 12, C::many},
        {Language::Polish, 21, C::many},         {Language::Polish, 0, C::many},
        {Language::Russian, 21, C::one},         {Language::Russian, 11, C::many},
        {Language::Russian, 102, C::few},        {Language::Russian, 114, C::many},
        {Language::Turkish, 1, C::one},          {Language::Turkish, 2, C::other},
        {Language::Japanese, 1, C::other},       {Language::Korean, 1, C::other},
        {Language::ChineseSimplified, 1, C::other},
    };
    // Comparing the categories' names rather than their values makes a failure print words such as
    // "few" and "many".
    for (const Case& c : cases)
        EXPECT_EQ(PluralCategoryName(PluralCategoryOf(c.language, c.n)), PluralCategoryName(c.category))
            << LanguageName(c.language) << " " << c.n;
}

// The player's choice is kept in the saved record and read back at the next start.
TEST_F(TextTable, APickedLanguageIsSavedAndTakenAtTheNextStart) {
    assets.Write("Language/English.json", R"({"key":["ok"],"text":["OK"]})");
    assets.Write("Language/Japanese.json", R"({"key":["ok"],"text":["OK（はい）"]})");
    Start();
    LanguageManager::instance->SetLanguage(Language::Japanese);
    EXPECT_EQ(LanguageManager::GetText(LanguageKey::ok), "OK（はい）");
    // No frame runs between the pick and this check, so SetLanguage itself has to write the
    // record; Japanese is stored as the number 10.
    EXPECT_NE(engine.prefs().GetString("Data", "").find("\"language\":10"), std::string::npos)
        << engine.prefs().GetString("Data", "");
    EXPECT_EQ(engine.textLanguage(), "ja");
    // A language without a table is refused, and the current one stays.
    LanguageManager::instance->SetLanguage(Language::Korean);
    EXPECT_EQ(LanguageManager::CurrentLanguage(), Language::Japanese);
}
