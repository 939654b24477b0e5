// The language: from the system on the first run, then the player's pick in the pause popup,
// kept in the saved record.
#include <gtest/gtest.h>

#include <map>

#include "flow/MainSceneFixture.h"
#include "platform/locale/SystemLanguages.h"
#include "platform/prefs/SettingsStore.h"
#include "texts/LanguageMatch.h"

namespace {

// Checks the language choice at two levels: table tests hand SystemLanguages a made-up environment
// and MatchLanguage a list of tags, then scene tests run the main scene and read its labels. The
// scene tests set engine.systemLanguages before booting, because the language is settled during
// the start. A choice is checked through LanguageManager, through the words on the labels and
// through the JSON kept under the "Data" preference.
TEST(SystemLanguages, ComeFromLanguageThenTheMessagesLocale) {
    struct Case {
        std::map<std::string, std::string> env;
        std::vector<std::string> tags;
    };
    // LANGUAGE's colon list comes first and the locale's own tag after it; for the locale, LC_ALL
    // outranks LC_MESSAGES, which outranks LANG. The encoding and the "@" modifier are cut off and
    // "_" becomes "-", so "pt_BR.UTF-8@latin" gives "pt-BR". "C" and "POSIX" name no language and
    // give an empty list.
    const Case cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, {"de-DE"}},
        {{{"LANGUAGE", "ja:en_GB"}, {"LANG", "fr_FR.UTF-8"}}, {"ja", "en-GB", "fr-FR"}},
        {{{"LC_ALL", "ru_RU.UTF-8"}, {"LC_MESSAGES", "pl_PL"}, {"LANG", "en_US"}}, {"ru-RU"}},
        {{{"LC_MESSAGES", "pt_BR.UTF-8@latin"}, {"LANG", "en_US"}}, {"pt-BR"}},
        {{{"LANG", "C.UTF-8"}}, {}},
        {{{"LC_ALL", "POSIX"}}, {}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        // Stands in for getenv: an unset variable gives null, not an empty string.
        auto env = [&c](const char* name) -> const char* {
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(SystemLanguages(env), c.tags) << (c.env.empty() ? "" : c.env.begin()->second);
    }
}

TEST(LanguageMatch, TakesTheFirstShippedLanguage) {
    struct Case {
        std::vector<std::string> tags;
        std::optional<Language> language;
    };
    // Tags are tried in order, ignoring case, and the region may differ: "sv-SE" matches nothing,
    // so "fr-CA" gives French. Chinese also depends on the script: "zh-TW" is passed over for
    // "ja", and "zh-Hant" alone gives no language.
    const Case cases[] = {
        {{"de-AT"}, Language::German},
        {{"sv-SE", "fr-CA", "en"}, Language::French},
        {{"pt-PT"}, Language::PortugueseBrazil},
        {{"pt"}, Language::PortugueseBrazil},
        {{"zh-CN"}, Language::ChineseSimplified},
        {{"zh-Hans-HK"}, Language::ChineseSimplified},
        {{"zh-TW", "ja"}, Language::Japanese},
        {{"zh-Hant"}, std::nullopt},
        {{"KO-kr"}, Language::Korean},
        {{"ar-EG", "he"}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchLanguage(c.tags), c.language) << (c.tags.empty() ? "" : c.tags.front());
}

using LanguageChoice = MainSceneFixture;

TEST_F(LanguageChoice, TheFirstRunTakesTheSystemsLanguage) {
    // Arabic has no match, so the second tag wins, ahead of the English one behind it.
    engine.systemLanguages({"ar-EG", "ru-RU", "en-US"});
    Boot();
    Seconds(1.5f);
    EXPECT_EQ(LanguageManager::CurrentLanguage(), Language::Russian);
    EXPECT_NE(engine.prefs().GetString("Data", "").find("\"language\":9"), std::string::npos);
    EXPECT_EQ(Text("Subtitle"), "Выберите режим");
}

TEST_F(LanguageChoice, ARecordSavedBeforeKeepsEnglish) {
    // Records saved before there were translations hold 0, English, whatever the system says.
    SavedRecord(R"({"normalLevelMax":3,"copyLevelMax":1,"doubleLevelMax":1,"hintCount":3,"coinCount":0,)"
                R"("language":0,"isSoundOn":true,"isMusicOn":true})");
    engine.systemLanguages({"de-DE"});
    BootToMenu();
    EXPECT_EQ(LanguageManager::CurrentLanguage(), Language::English);
    EXPECT_EQ(Text("Subtitle"), "Choose a mode");
}

TEST_F(LanguageChoice, ThePausePopupsPickerChangesEveryTextAtOnceAndKeepsTheChoice) {
    BootToMenu();
    Press("GotoSelectLevel", "0");
    Seconds(1.0f);
    Press("OnClick", "1");
    Seconds(4.0f);
    GameManager::gameState(GameState::Pause);
    Seconds(1.0f);
    EXPECT_EQ(Text("LanguageName"), "English");
    Press("LanguageNext");
    EXPECT_EQ(Text("LanguageName"), "Deutsch");
    EXPECT_EQ(Text("PauseTitle"), "Pause");
    EXPECT_EQ(Text("MenuLabel"), "Menü");
    // The first step back returns from German to English, the second wraps round to Simplified
    // Chinese.
    Press("LanguagePrevious");
    Press("LanguagePrevious");
    EXPECT_EQ(Text("LanguageName"), "简体中文");
    EXPECT_EQ(Text("PauseTitle"), "已暂停");
    EXPECT_EQ(Text("tLevel"), "关卡 1");           // the board under the popup
    EXPECT_EQ(Text("Notice"), "把上面那条线的中点向上拖到它上方的点。");  // the tutorial's step
    EXPECT_NE(engine.prefs().GetString("Data", "").find("\"language\":12"), std::string::npos);
    EXPECT_EQ(engine.textLanguage(), "zh-Hans");
    Press("Menu");
    Seconds(1.5f);
    EXPECT_EQ(Text("Subtitle"), "选择模式");
    EXPECT_EQ(Text("ModeNormalName"), "普通");
}

}  // namespace
