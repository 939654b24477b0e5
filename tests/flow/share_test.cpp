// Levels from share codes as the player meets them: a code given at the start opens its level
// on the board, which is won like any other but pays nothing and moves no frontier; the share
// screen's field takes typed and pasted codes and says why a bad one cannot be played,
// changing nothing; "Made by me" and "Shared with me" keep their codes with the saved record.
#include "board/BoardFixture.h"
#include "flow/ShareControl.h"
#include "tutorial/TutorialControl.h"
#include "platform/json/RecordJson.h"
#include "platform/ui/Text.h"
#include "texts/LanguageManager.h"

namespace {

// Normal: 6-8 bent onto 2 draws the goal, a roof.
const std::string kRoof = "8885C10GDM";
// Double: 6-8 and 16-18 each bent onto 12, one colour each.
const std::string kCross = "CG8K8HC4K8514PR";

class ShareTest : public BoardFixture {
protected:
    ShareControl& share() { return *ShareControl::instance; }
    std::string SavedRecord() { return engine.prefs().GetString("Data", ""); }
    std::string LevelLabel() { return board().tLevel->text; }
    // Opens the share screen from the menu, as its button does.
    void OpenShareScreen() {
        Press("ShowShare");
        ASSERT_TRUE(WaitForState(GameState::Sharing, 10));
        Seconds(1.0f);
    }
    void Type(const std::string& text) {
        engine.input().QueueText(text);
        Frames(1);
    }
    // Opens the code waiting from the start and waits for its level to be laid out.
    void OpenAtStart(const std::string& code) {
        gameData.codeToOpen = code;
        Frames(2);
        ASSERT_EQ(GameManager::gameState(), GameState::Playing);
        Seconds(4.0f);
    }
};

}  // namespace

TEST_F(ShareTest, ACodeGivenAtTheStartIsPlayedAndWonWithoutPayOrFrontier) {
    GameManager::dataSave.coinCount = 40;
    OpenAtStart(kRoof);
    EXPECT_EQ(LevelLabel(), "Shared level");
    EXPECT_EQ(Segments(), (std::vector<std::pair<int, int>>{{6, 8}}));
    EXPECT_FALSE(GameConfig::instance->tutorialControl->haveTutorial) << "level 1's tutorial is for the list's level 1";
    EXPECT_NE(SavedRecord().find("\"sharedWithMe\":[\"" + kRoof + "\"]"), std::string::npos) << SavedRecord();

    Bend(6, 8, 2);
    ASSERT_TRUE(WaitForState(GameState::Win, 200));
    Seconds(1.5f);
    EXPECT_EQ(GameManager::dataSave.normalLevelMax, 1);
    EXPECT_EQ(GameManager::dataSave.coinCount, 40);
    EXPECT_EQ(GameManager::currentLevel, 1);
    Press("Next");
    EXPECT_TRUE(WaitForState(GameState::Menu, 10));

    // A level of the list is the list's again, tutorial and all.
    Press("GotoSelectLevel", "0");
    Seconds(1.2f);
    Press("OnClick", "1");
    Seconds(3.0f);
    EXPECT_EQ(LevelLabel(), "Level 1");
    EXPECT_EQ(Segments().size(), 4u);
}

TEST_F(ShareTest, ADoubleCodeNeedsBothColoursAndGivesNoHintItDoesNotHave) {
    GameManager::dataSave.hintCount = 2;
    OpenAtStart(kCross);
    EXPECT_EQ(GameManager::currentGameMode, GameMode::Double);
    EXPECT_EQ(Segments(LineType::init_line_2), (std::vector<std::pair<int, int>>{{16, 18}}));
    Press("Hint");
    Frames(5);
    EXPECT_EQ(GameManager::dataSave.hintCount, 2) << "no steps, so no hint is spent";
    EXPECT_FALSE(board().isHinting);

    Bend(6, 8, 12);
    Seconds(2.5f);
    EXPECT_EQ(GameManager::gameState(), GameState::Playing) << "one colour alone does not win";
    PressKey(Key::S);
    Bend(16, 18, 12);
    EXPECT_TRUE(WaitForState(GameState::Win, 200));
    EXPECT_EQ(GameManager::dataSave.doubleLevelMax, 1);
}

TEST_F(ShareTest, TheFieldRefusesBadCodesWithTheirReasonAndChangesNothing) {
    OpenShareScreen();
    const std::string before = SavedRecord();
    struct Case {
        std::string typed;
        std::string message;
    };
    const Case cases[] = {
        {"", "Type or paste a code first."},
        {kRoof.substr(0, 9), "This code is damaged: check each letter and digit."},
        {kRoof.substr(0, 5), "A code has 8 to 24 letters and digits."},
        {"8885U10GDM", "“U” is never part of a code."},
        {kRoof + kRoof + kRoof, "A code has 8 to 24 letters and digits."},
        {"CG8K8HC4K8514PX", "This code is damaged: check each letter and digit."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        while (!share().field().empty()) PressKey(Key::Backspace);
        Type(c.typed);
        Press("Play");
        Frames(2);
        EXPECT_EQ(share().message(), c.message);
        EXPECT_EQ(share().tMessage->text, c.message);
        EXPECT_EQ(GameManager::gameState(), GameState::Sharing);
        EXPECT_FALSE(gameData.codeLevel);
    }
    EXPECT_EQ(SavedRecord(), before) << "a refused code is kept nowhere";

    // Typing again clears the reason; a code typed loosely plays.
    while (!share().field().empty()) PressKey(Key::Backspace);
    Type("8885-c1og-dm");
    EXPECT_EQ(share().message(), "");
    Press("Play");
    EXPECT_TRUE(WaitForState(GameState::Playing, 5));
    EXPECT_EQ(gameData.codeLevel->code, kRoof) << "kept in the form the game writes";
}

TEST_F(ShareTest, ABadLinkShowsTheShareScreenWithItsCodeAndReason) {
    OpenAtStart(kRoof);  // one code in the list already
    GameManager::gameState(GameState::Menu);
    Seconds(1.2f);
    const std::string before = SavedRecord();
    gameData.codeToOpen = "8885C10GDN";
    Frames(2);
    EXPECT_EQ(GameManager::gameState(), GameState::Sharing);
    EXPECT_EQ(share().field(), "8885C10GDN");
    EXPECT_EQ(share().message(), "This code is damaged: check each letter and digit.");
    EXPECT_EQ(SavedRecord(), before);
    EXPECT_EQ(GameManager::dataSave.sharedWithMe, std::vector<std::string>{kRoof});
}

TEST_F(ShareTest, TheListsShowTheNewestCodesAndPlayThem) {
    GameManager::dataSave.madeByMe = {kCross};
    GameManager::dataSave.sharedWithMe = {kRoof};
    OpenShareScreen();
    EXPECT_EQ(share().tMade[0]->text, "Double · " + kCross);
    EXPECT_FALSE(share().madeRows[1]->activeSelf());
    EXPECT_EQ(share().tShared[0]->text, "Normal · " + kRoof);
    EXPECT_FALSE(share().tMadeNone->gameObject()->activeSelf());

    // A code of my own is not shared with me when I open it.
    Press("PlayListed", "Made1");
    ASSERT_TRUE(WaitForState(GameState::Playing, 5));
    EXPECT_EQ(gameData.codeLevel->code, kCross);
    EXPECT_EQ(GameManager::dataSave.sharedWithMe, std::vector<std::string>{kRoof});

    // Escape leaves the share screen as its back button does.
    Seconds(2.0f);
    GameManager::gameState(GameState::Menu);
    Seconds(1.2f);
    OpenShareScreen();
    PressKey(Key::Escape);
    EXPECT_EQ(GameManager::gameState(), GameState::Menu);
}

TEST_F(ShareTest, SavedListsLoadAsSavedAndBadEntriesAreDropped) {
    engine.prefs().SetString("Data", R"({"normalLevelMax":3,"madeByMe":[")" + kCross + R"(","nonsense"],"sharedWithMe":[")" +
                                         kRoof + R"(",")" + kRoof + R"("]})");
    ASSERT_TRUE(GameManager::LoadDataSave());
    EXPECT_EQ(GameManager::dataSave.madeByMe, std::vector<std::string>{kCross});
    EXPECT_EQ(GameManager::dataSave.sharedWithMe, std::vector<std::string>{kRoof});
    EXPECT_EQ(GameManager::dataSave.normalLevelMax, 3);

    // A record saved before the lists existed loads unchanged and is written back unchanged.
    const std::string old =
        R"({"normalLevelMax":2,"copyLevelMax":1,"doubleLevelMax":1,"hintCount":3,"coinCount":0,"language":0,"isSoundOn":true,"isMusicOn":true})";
    engine.prefs().SetString("Data", old);
    EXPECT_FALSE(GameManager::LoadDataSave());
    EXPECT_TRUE(GameManager::dataSave.madeByMe.empty());
    EXPECT_EQ(ToJson(GameManager::dataSave), old);
}
