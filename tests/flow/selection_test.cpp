// The menu's mode buttons and the level list: counting up, the opening page, the looks of
// completed, current and locked levels, the page slide and its ends, back, and starting a
// level, all through presses where the player sees the controls.
#include <map>

#include "flow/LevelButton.h"
#include "flow/SelectLevelControl.h"
#include "flow/SelectModeButton.h"
#include "flow/MainSceneFixture.h"

namespace {

class Selection : public MainSceneFixture {
protected:
    void Record(int normal, int copy = 1, int dbl = 1) {
        SavedRecord(R"({"normalLevelMax":)" + std::to_string(normal) + R"(,"copyLevelMax":)" + std::to_string(copy) +
                    R"(,"doubleLevelMax":)" + std::to_string(dbl) + "}");
    }
    SelectLevelControl& List() const { return *Screen(PopupName::SelectLevel)->GetComponent<SelectLevelControl>(); }
    SelectModeButton& ModeButton(int mode) const {
        return *Control("GotoSelectLevel", std::to_string(mode))->GetComponent<SelectModeButton>();
    }
    // The shown level buttons, by the level each shows.
    std::map<int, LevelButton*> ShownLevels() const {
        std::map<int, LevelButton*> shown;
        for (LevelButton* b : List().listLevelButton)
            if (b->gameObject()->activeSelf()) shown[b->level()] = b;
        return shown;
    }
    void OpenList(int mode) {
        Press("GotoSelectLevel", std::to_string(mode));
        Seconds(1.0f);
    }
    // Keeps only the first `count` levels of a mode, as a smaller mode would have.
    static void KeepLevels(GameMode mode, int count) {
        auto& levels = GameManager::LevelDataDict[mode];
        for (auto it = levels.begin(); it != levels.end();) it = it->first > count ? levels.erase(it) : std::next(it);
    }
};

TEST_F(Selection, ModeButtonsCountUpToTheirFrontierOverTheLevelCount) {
    Record(17, 4, 61);
    BootToMenu();  // 1 s in: the count has not started yet
    EXPECT_EQ(ModeButton(0).tProgress->text, "0/60");
    EXPECT_EQ(ModeButton(0).iProgress->fillAmount, 0.0f);
    EXPECT_EQ(ModeButton(0).tModeName->text, "Normal");
    Seconds(0.35f);  // halfway through the count
    const std::string halfway = ModeButton(0).tProgress->text;
    EXPECT_NE(halfway, "0/60");
    EXPECT_NE(halfway, "17/60");
    Seconds(0.4f);
    EXPECT_EQ(ModeButton(0).tProgress->text, "17/60");
    EXPECT_NEAR(ModeButton(0).iProgress->fillAmount, 17.0f / 60, 1e-5);
    EXPECT_EQ(ModeButton(1).tProgress->text, "4/60");
    EXPECT_EQ(ModeButton(1).tModeName->text, "Copy");
    // After the last level of a mode is won the count stops at the total and the bar is full.
    EXPECT_EQ(ModeButton(2).tProgress->text, "60/60");
    EXPECT_EQ(ModeButton(2).iProgress->fillAmount, 1.0f);
    EXPECT_EQ(ModeButton(2).tModeName->text, "Double");
}

TEST_F(Selection, AModeButtonChoosesItsModeAndOpensItsLevelList) {
    Record(1);
    BootToMenu();
    Press("GotoSelectLevel", "2");
    EXPECT_EQ(GameManager::currentGameMode, GameMode::Double);
    EXPECT_EQ(GameManager::gameState(), GameState::SelectLevel);
    Seconds(1.0f);
    EXPECT_TRUE(Shown(PopupName::SelectLevel));
    EXPECT_FALSE(Shown(PopupName::Menu));
    EXPECT_EQ(Text("ModeTitle"), "Double");
    // The list picked its figure colour from the palette.
    const auto& palette = GameConfig::instance->listLineColors;
    EXPECT_NE(std::find(palette.begin(), palette.end(), GameConfig::mainColor), palette.end());
}

// The list opens on the page that holds the current level, or the last page once all are won.
struct PageCase {
    int frontier;
    int page;
};

class OpeningPage : public Selection, public ::testing::WithParamInterface<PageCase> {};

TEST_P(OpeningPage, HoldsTheCurrentLevel) {
    Record(GetParam().frontier);
    BootToMenu();
    OpenList(0);
    EXPECT_EQ(List().page, GetParam().page);
    EXPECT_EQ(List().maxPage, 5);
    const auto shown = ShownLevels();
    ASSERT_EQ(shown.size(), 12u);
    const int first = (GetParam().page - 1) * 12 + 1;
    EXPECT_EQ(shown.begin()->first, first);
    if (GetParam().frontier <= 60) {
        EXPECT_TRUE(shown.count(GetParam().frontier));
    }
}

INSTANTIATE_TEST_SUITE_P(MainScene, OpeningPage,
                         ::testing::Values(PageCase{1, 1}, PageCase{12, 1}, PageCase{13, 2}, PageCase{25, 3},
                                           PageCase{60, 5}, PageCase{61, 5}),
                         [](const auto& info) { return "Frontier" + std::to_string(info.param.frontier); });

TEST_F(Selection, LevelsBelowTheFrontierAreCompletedTheFrontierCurrentAndTheRestLocked) {
    Record(17);
    BootToMenu();
    OpenList(0);
    for (const auto& [level, b] : ShownLevels()) {
        SCOPED_TRACE("level " + std::to_string(level));
        EXPECT_EQ(b->tLevel->text, std::to_string(level));
        const bool current = level == 17, locked = level > 17;
        EXPECT_EQ(b->iCurrentLevel->enabled(), current);
        EXPECT_EQ(b->iWhite->enabled(), current);
        EXPECT_EQ(b->iShadow->enabled(), !locked);
        EXPECT_EQ(b->lockimage->gameObject()->activeSelf(), locked);
        EXPECT_EQ(b->iButton->color, locked ? Color(0.8f, 0.8f, 0.8f, 1) : Color(1, 1, 1, 1));
        EXPECT_EQ(b->iRing->color, locked ? Color(1, 1, 1, 1) : GameConfig::mainColor);
    }
}

TEST_F(Selection, TheArrowsSlideTheNextPageInAndDoNothingButSoundAtTheEnds) {
    Record(1);
    BootToMenu();
    OpenList(0);
    Silence();
    Press("PrePage");  // on the first page
    EXPECT_GT(SoundsPlaying(), 0);
    Seconds(0.7f);
    EXPECT_EQ(List().page, 1);

    Press("NextPage");
    Seconds(0.1f);
    EXPECT_EQ(List().page, 1);  // the old page is still leaving
    EXPECT_LT(List().levelGroup->transform().localPosition().x, -100);
    Seconds(0.6f);
    EXPECT_EQ(List().page, 2);
    EXPECT_NEAR(List().levelGroup->transform().localPosition().x, 0, 1e-3);
    EXPECT_NEAR(List().levelGroup->transform().position().y, 0, 1e-3);
    EXPECT_EQ(ShownLevels().begin()->first, 13);

    for (int i = 0; i < 5; ++i) {
        Press("NextPage");
        Seconds(0.7f);
    }
    EXPECT_EQ(List().page, 5);  // the last page of 60 levels
    EXPECT_EQ(ShownLevels().rbegin()->first, 60);
    Press("PrePage");
    Seconds(0.7f);
    EXPECT_EQ(List().page, 4);
}

TEST_F(Selection, APressDuringASlideCutsItShortWithoutTurningThePageTwice) {
    Record(1);
    BootToMenu();
    OpenList(0);
    Press("NextPage");
    Press("NextPage");  // the first slide is still leaving: it is cut short and never completes
    Seconds(0.7f);
    EXPECT_EQ(List().page, 2);
}

TEST_F(Selection, EachModeHasItsOwnPageCountAndNoEmptyLastPage) {
    Record(1, 30);
    Boot();
    KeepLevels(GameMode::Copy, 30);
    Seconds(1.0f);
    OpenList(1);
    EXPECT_EQ(List().maxPage, 3);
    EXPECT_EQ(List().page, 3);  // the frontier 30 is on the last page
    const auto shown = ShownLevels();
    EXPECT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown.begin()->first, 25);
    Press("Back");
    Seconds(1.0f);
    OpenList(0);
    EXPECT_EQ(List().maxPage, 5);  // sixty levels: five full pages
    for (int i = 0; i < 6; ++i) {
        Press("NextPage");
        Seconds(0.7f);
    }
    EXPECT_EQ(List().page, 5);
    EXPECT_EQ(ShownLevels().size(), 12u);
}

TEST_F(Selection, BackReturnsToTheMenu) {
    Record(1);
    BootToMenu();
    OpenList(0);
    Press("Back");
    EXPECT_EQ(GameManager::gameState(), GameState::Menu);
    Seconds(1.0f);
    EXPECT_TRUE(Shown(PopupName::Menu));
    EXPECT_FALSE(Shown(PopupName::SelectLevel));
}

TEST_F(Selection, ALockedLevelOnlySounds) {
    Record(3);
    BootToMenu();
    OpenList(0);
    Silence();
    Press("OnClick", "4");
    EXPECT_GT(SoundsPlaying(), 0);
    Seconds(1.2f);
    EXPECT_EQ(GameManager::gameState(), GameState::SelectLevel);
    EXPECT_EQ(GameManager::currentLevel, 1);
    EXPECT_TRUE(Shown(PopupName::SelectLevel));
}

TEST_F(Selection, AnUnlockedLevelStartsAndTheListTakesNoPressWhileItFades) {
    Record(3);
    BootToMenu();
    OpenList(0);
    Press("OnClick", "2");
    EXPECT_EQ(GameManager::currentLevel, 2);
    EXPECT_EQ(GameManager::gameState(), GameState::Playing);
    // During the fade into play the list is still in view, but neither back nor another
    // level takes a press: the board must come up for level 2.
    Seconds(0.3f);
    Press("Back");
    Press("OnClick", "3");
    EXPECT_EQ(GameManager::gameState(), GameState::Playing);
    EXPECT_EQ(GameManager::currentLevel, 2);
    Seconds(1.0f);
    EXPECT_TRUE(Shown(PopupName::GamePlay));
    EXPECT_FALSE(Shown(PopupName::SelectLevel));
    EXPECT_FALSE(Shown(PopupName::Menu));
}

}  // namespace
