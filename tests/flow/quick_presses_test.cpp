// Quick presses during the game's timed transitions (the win wait, the card slides, screen
// slides, ads and the consent question), as a player in a hurry gives them.
#include <memory>

#include "ads/AdManager.h"
#include "flow/LevelButton.h"
#include "flow/MainSceneFixture.h"
#include "flow/SelectLevelControl.h"
#include "platform/ads/AdNetwork.h"
#include "platform/input/Input.h"
#include "platform/prefs/FileSettingsStore.h"
#include "support/QuickAds.h"
#include "tutorial/TutorialControl.h"

namespace {

// Small levels of these tests' own: one bend (6-8 onto 2) wins each but Normal 1, which is
// laid out as the tutorial needs it.
const char* const kOneBend = R"({"goal_line":[[6,2],[2,8]],"init_line":[[6,8]],"tips":[[6,8,2]]})";
const char* const kNormalOne =
    R"({"goal_line":[[6,2],[2,8],[8,14],[14,18],[18,22],[22,16],[16,10],[10,6]],"init_line":[[6,8],[8,18],[16,18],[6,16]],"tips":[[6,8,2],[8,18,14],[16,18,22],[6,16,10]]})";

class QuickPresses : public MainSceneFixture {
protected:
    QuickPresses() {
        assets.Write("LevelData/NormalMode/Level_01.json", kNormalOne);
        for (const char* file : {"NormalMode/Level_02.json", "CopyMode/Level_01.json", "CopyMode/Level_02.json",
                                 "DoubleMode/Level_01.json"})
            assets.Write(std::string("LevelData/") + file, kOneBend);
        CopyShippedAsset("Language/English.json");
        UseTempAssets();
    }

    TutorialControl& Tutorial() const { return *GameConfig::instance->tutorialControl; }
    int32_t Coins() const { return GameManager::dataSave.coinCount; }
    int32_t Hints() const { return GameManager::dataSave.hintCount; }
    int32_t BuildCounter() { return engine.prefs().GetInt("Count", 0); }
};

// With the desktop ads network, so interstitials and the consent question are real.
class QuickPressesWithAds : public QuickPresses {
protected:
    void BootWithAds() {
        AnswerConsent();
        BootMain();
        Seconds(1.0f);  // ads are initialised and loaded, the menu is in
    }
    bool ConsentUp() const {
        return AdManager::Instance && AdManager::Instance->GDPR && AdManager::Instance->GDPR->activeInHierarchy();
    }

    AdNetwork network{engine, QuickAds()};
};

TEST_F(QuickPresses, ARestartDuringTheWinWaitIsRefusedSoTheWinShowsOnePopupAndPaysOnce) {
    SavedRecord(R"({"copyLevelMax":1,"coinCount":0})");
    BootToMenu();
    Enter(1, 1);
    Bend(6, 8, 2);   // won: the 2-s wait begins
    Press("RestartLevel");
    Seconds(1.0f);   // still within the win's wait
    ASSERT_EQ(Segments(), (std::vector<std::pair<int, int>>{{2, 6}, {2, 8}})) << "the won figure was rebuilt";
    ASSERT_TRUE(WaitForState(GameState::Win, FramesIn(3.0)));
    EXPECT_EQ(GameManager::dataSave.copyLevelMax, 2);
    EXPECT_EQ(Coins(), 10);

    Seconds(0.5f);   // the popup has popped up
    Press("Next");
    Seconds(5.0f);
    // Level 2 is on the board, unplayed, and nothing more was won or paid.
    EXPECT_EQ(GameManager::gameState(), GameState::Playing);
    EXPECT_FALSE(Shown(PopupName::Win));
    EXPECT_EQ(GameManager::currentLevel, 2);
    EXPECT_EQ(GameManager::dataSave.copyLevelMax, 2);
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(Segments(), (std::vector<std::pair<int, int>>{{6, 8}}));
}

TEST_F(QuickPresses, LeavingForTheMenuDuringTheFirstLevelsCardSlideStartsNoTutorialAndBuildsNothing) {
    SavedRecord(R"({"normalLevelMax":2})");
    BootToMenu();
    engine.prefs().SetInt("Count", 1);
    Press("GotoSelectLevel", "0");
    Seconds(1.0f);
    Press("OnClick", "1");
    Seconds(1.3f);  // the fade is over; the card is on its way in
    PressKey(Key::Escape);
    ASSERT_EQ(GameManager::gameState(), GameState::Pause);
    Seconds(0.2f);
    Press("Menu");
    Seconds(3.0f);

    EXPECT_EQ(GameManager::gameState(), GameState::Menu);
    EXPECT_FALSE(Tutorial().haveTutorial);
    EXPECT_FALSE(Tutorial().gameObject()->activeSelf());
    EXPECT_TRUE(board().listLine.empty());
    EXPECT_EQ(BuildCounter(), 1) << "the slide's end counted a build for the interstitial";

    // The next level plays freely: no tutorial holds its segment.
    Enter(0, 2);
    Bend(6, 8, 2);
    EXPECT_EQ(Segments(), (std::vector<std::pair<int, int>>{{2, 6}, {2, 8}}));
}

TEST_F(QuickPresses, DuringTheWinWaitTheLitFigureTakesNeitherAnUndoNorABend) {
    SavedRecord(R"({"normalLevelMax":2})");
    BootToMenu();
    Enter(0, 2);
    Bend(6, 8, 2);  // won; the light sweeps the figure for 2 s
    Press("Undo");
    Bend(2, 8, 12);
    ASSERT_TRUE(WaitForState(GameState::Win, FramesIn(2.0)));
    EXPECT_EQ(Segments(), (std::vector<std::pair<int, int>>{{2, 6}, {2, 8}}));
    EXPECT_EQ(GameManager::dataSave.normalLevelMax, 3);
}

// Each control of the board under the win popup, pressed where the player sees it.
class UnderTheWinPopup : public QuickPresses, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnderTheWinPopup, TheControlTakesNoPress) {
    SavedRecord(R"({"normalLevelMax":2,"coinCount":200,"hintCount":2})");
    BootToMenu();
    Enter(0, 2);
    Bend(6, 8, 2);
    Seconds(2.5f);
    ASSERT_EQ(GameManager::gameState(), GameState::Win);
    const int32_t coins = Coins(), hints = Hints(), builds = BuildCounter();
    ASSERT_NE(Control(GetParam()), nullptr);

    Press(GetParam());
    Seconds(2.0f);
    EXPECT_EQ(GameManager::gameState(), GameState::Win);
    EXPECT_TRUE(Shown(PopupName::Win));
    EXPECT_FALSE(Shown(PopupName::Pause));
    EXPECT_FALSE(Shown(PopupName::Shop));
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Hints(), hints);
    EXPECT_EQ(BuildCounter(), builds);
    EXPECT_EQ(Segments(), (std::vector<std::pair<int, int>>{{2, 6}, {2, 8}})) << "the winning figure changed";
    EXPECT_EQ(GameManager::currentLevel, 3);
}

INSTANTIATE_TEST_SUITE_P(BoardControls, UnderTheWinPopup,
                         ::testing::Values("Hint", "RestartLevel", "Undo", "Setting", "OpenShop", "PauseButton"));

// The last level's Next leads to the menu, which slides in over the board for a moment.
class AfterTheLastLevel : public QuickPresses, public ::testing::WithParamInterface<const char*> {};

TEST_P(AfterTheLastLevel, TheBoardsBarTakesNoPressWhileTheMenuSlidesIn) {
    SavedRecord(R"({"normalLevelMax":2,"coinCount":200,"hintCount":2})");
    BootToMenu();
    Enter(0, 2);  // the last level of Normal here
    Bend(6, 8, 2);
    ASSERT_TRUE(WaitForState(GameState::Win, FramesIn(3.0)));
    Seconds(0.5f);
    const int32_t hints = Hints(), builds = BuildCounter();
    Press("Next");
    ASSERT_EQ(GameManager::gameState(), GameState::Menu);
    ASSERT_NE(Control(GetParam()), nullptr);

    Press(GetParam());
    Seconds(1.0f);
    EXPECT_EQ(GameManager::gameState(), GameState::Menu);
    EXPECT_EQ(Hints(), hints);
    EXPECT_EQ(BuildCounter(), builds);
    for (const auto& line : log.all()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

INSTANTIATE_TEST_SUITE_P(BarControls, AfterTheLastLevel, ::testing::Values("Hint", "RestartLevel", "Undo"));

TEST_F(QuickPressesWithAds, EscapeUnderTheConsentQuestionLeavesThePausePopupAndTheBoardAlone) {
    BootWithAds();
    Enter(1, 1);
    Press("PauseButton");
    Seconds(0.8f);
    Press("ClickAD");
    ASSERT_TRUE(ConsentUp());

    PressKey(Key::Escape);
    PressKey(Key::Back);
    EXPECT_TRUE(WaitForPopup(PopupName::Pause));
    EXPECT_EQ(GameManager::gameState(), GameState::Pause);
    EXPECT_TRUE(ConsentUp());

    // The answer closes the question; the pause popup is still there to be left.
    Press("Accept");
    Seconds(0.5f);
    EXPECT_FALSE(ConsentUp());
    EXPECT_EQ(GameManager::gameState(), GameState::Pause);
}

TEST_F(QuickPressesWithAds, EscapeWhileAFullScreenAdShowsDoesNotPauseBehindIt) {
    BootWithAds();
    Enter(1, 1);
    AdManager::Instance->ShowInterstitialAd();
    Frames(2);
    ASSERT_EQ(network.fullScreen().card, HouseAds::Card::Interstitial);

    PressKey(Key::Escape);
    Frames(30);
    EXPECT_EQ(GameManager::gameState(), GameState::Playing);
    EXPECT_FALSE(Shown(PopupName::Pause));
    EXPECT_EQ(network.fullScreen().card, HouseAds::Card::Interstitial) << "only the ad's own control closes it";

    // Once the ad is closed Escape pauses as before.
    Press("CloseAd");
    Frames(5);
    PressKey(Key::Escape);
    EXPECT_EQ(GameManager::gameState(), GameState::Pause);
}

TEST_F(QuickPresses, TwoModeButtonsInQuickSuccessionLeaveTheListShowingTheModeNowCurrent) {
    // Level 2 is locked in Normal and current in Copy.
    SavedRecord(R"({"normalLevelMax":1,"copyLevelMax":2})");
    BootToMenu();
    Press("GotoSelectLevel", "0");
    Frames(6);  // the menu is still sliding out
    Press("GotoSelectLevel", "1");
    Seconds(1.5f);

    ASSERT_TRUE(Shown(PopupName::SelectLevel));
    auto* list = Screen(PopupName::SelectLevel)->GetComponentInChildren<SelectLevelControl>();
    ASSERT_NE(list, nullptr);
    const LevelButton& second = *list->listLevelButton[1];
    const bool locked = second.lockimage->gameObject()->activeSelf();
    if (GameManager::currentGameMode == GameMode::Copy)
        EXPECT_FALSE(locked) << "Copy is current but the list shows Normal's page";
    else
        EXPECT_TRUE(locked) << "Normal is current but the list shows Copy's page";
    EXPECT_EQ(Text("ModeTitle"), LanguageManager::GetText(GameManager::currentGameMode == GameMode::Copy
                                                              ? LanguageKey::copy_mode
                                                              : LanguageKey::normal_mode));
}

TEST_F(QuickPressesWithAds, TheFirstLevelsTutorialStartsOnlyOnceTheInterstitialOverItIsClosed) {
    BootWithAds();
    engine.prefs().SetInt("Count", 2);  // this build shows an interstitial
    Enter(0, 1);
    ASSERT_EQ(network.fullScreen().card, HouseAds::Card::Interstitial);
    Seconds(3.0f);  // the introduction would be over by now

    Press("CloseAd");
    Seconds(0.5f);
    EXPECT_TRUE(Tutorial().haveTutorial);
    EXPECT_EQ(Tutorial().tutorialStep, 0) << "the introduction passed under the ad";
    Seconds(2.0f);
    EXPECT_EQ(Tutorial().tutorialStep, 1);
}

// The settings store is a real file, read back while the game still runs.
class ConsentOnDisk : public QuickPressesWithAds {
protected:
    ConsentOnDisk() { engine.UsePrefs(std::make_unique<FileSettingsStore>(file)); }
    ~ConsentOnDisk() override { engine.UsePrefs(std::make_unique<MemorySettingsStore>()); }
    int OnDisk() const { return FileSettingsStore(file).GetInt("npa", -1); }

    TempFolder data;
    std::filesystem::path file = data.path() / "settings.json";
};

TEST_F(ConsentOnDisk, AnAnswerGivenAgainFromThePausePopupIsOnDiskAtOnce) {
    BootWithAds();
    Enter(1, 1);
    Press("PauseButton");
    Seconds(0.8f);
    Press("ClickAD");
    EXPECT_EQ(OnDisk(), -1);
    Press("Cancle");
    EXPECT_EQ(OnDisk(), 1);
}

}  // namespace
