// Building a level: the three ways in and their animations, the level label, the line
// colours, the interstitial counter, the active line type after every build, and a rebuild
// during a card slide that must not lay the level out twice.
#include "board/BoardFixture.h"
#include "support/ColourVision.h"
#include "platform/render/LineRenderer.h"
#include "platform/tween/Ease.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tutorial/TutorialControl.h"

namespace {

using Pairs = std::vector<std::pair<int, int>>;

class SetUpTest : public BoardFixture {
protected:
    float CardX() { return board().card->localPosition().x; }
};

TEST_F(SetUpTest, StartNewLevelSlidesThePanelsAndTheCardInThenLaysTheSegmentsOut) {
    const float topRest = board().startTopObjPos.y;
    const float bottomRest = board().startBottomObjPos.y;
    EXPECT_FLOAT_EQ(topRest, 8.6f);
    EXPECT_FLOAT_EQ(bottomRest, -680);
    StartLevel(GameMode::Normal, 2);
    // The gameplay screen was shown and the level built: goal figure now, no segments yet.
    EXPECT_EQ(board().listLineGoal.size(), 3u);
    EXPECT_TRUE(board().listLine.empty());
    EXPECT_GT(CardX(), 15);
    EXPECT_NEAR(board().card->localPosition().y, -0.3f, 1e-5);
    EXPECT_NEAR(board().topObj->transform().position().y, 20, 1e-3);
    EXPECT_NEAR(board().bottomRect->anchoredPosition().y, -1000, 1e-3);
    for (int id = 0; id < 25; ++id) EXPECT_FALSE(Shown(id)) << id;

    // The slide has just begun: halfway through its time the card is where its curve says.
    const int slide = FramesIn(GameControl::kCardInTime);
    Frames(slide / 2);
    EXPECT_NEAR(CardX(), 20 * (1 - Easing::OutQuad(0.5f)), 0.05f);
    EXPECT_NEAR(board().topObj->transform().position().y, 20, 1e-3);  // the bars still wait
    Frames(slide - slide / 2);
    EXPECT_FLOAT_EQ(CardX(), 0);
    ASSERT_EQ(Segments(), (Pairs{{6, 8}, {11, 13}}));
    // Each segment starts as a point on its first dot and grows to its second after a wait.
    Line* line = FindLine(6, 8);
    EXPECT_EQ(line->point2, dot(6).transform().position());
    Frames(FramesIn(GameControl::kGrowDelay) - 5);
    EXPECT_EQ(line->point2, dot(6).transform().position());
    Frames(5 + FramesIn(GameControl::kGrowTime) + 5);
    EXPECT_NEAR(line->point2.x, dot(8).transform().position().x, 1e-5);
    EXPECT_NEAR(line->point2.y, dot(8).transform().position().y, 1e-5);
    EXPECT_NEAR(board().topObj->transform().position().y, topRest, 1e-4);
    EXPECT_NEAR(board().bottomRect->anchoredPosition().y, bottomRest, 1e-3);
    EXPECT_TRUE(Shown(6) && Shown(8) && Shown(11) && Shown(13));
    EXPECT_EQ(board().mainLineType(), LineType::init_line_1);
    EXPECT_EQ(board().listUndoModuleMain, &board().listUndoModuleInitLine1);
}

TEST_F(SetUpTest, NextLevelSlidesTheOldCardOutAndTheNewOneIn) {
    Enter(GameMode::Normal, 2);
    GameManager::currentLevel = 3;
    board().NextLevel();
    EXPECT_EQ(board().listLineGoal.size(), 1u);  // the new goal figure at once
    EXPECT_TRUE(board().listLine.empty());
    const int out = FramesIn(GameControl::kCardOutTime);
    Frames(out - 5);
    EXPECT_LT(CardX(), -10);
    Frames(10);
    EXPECT_GT(CardX(), 5);
    EXPECT_FLOAT_EQ(board().card->localPosition().y, -0.78f);
    EXPECT_TRUE(board().listLine.empty());
    Frames(FramesIn(GameControl::kCardInTime));
    EXPECT_FLOAT_EQ(CardX(), 0);
    EXPECT_EQ(Segments().size(), 5u);
}

TEST_F(SetUpTest, RestartRebuildsAtOnceWithoutMovingTheCard) {
    Enter(GameMode::Normal, 2);
    Bend(6, 8, 12);  // no win: the T at dot 12 is no crossing
    ASSERT_EQ(Segments(), (Pairs{{6, 12}, {8, 12}, {11, 13}}));
    ASSERT_TRUE(WaitUntilQuiet());
    board().RestartLevel();
    EXPECT_TRUE(SoundPlaying());
    Frames(1);
    EXPECT_EQ(Segments(), (Pairs{{6, 8}, {11, 13}}));
    EXPECT_TRUE(board().listUndoModuleInitLine1.empty());
    EXPECT_FLOAT_EQ(CardX(), 0);
    Frames(2);
    EXPECT_FALSE(Shown(12));
}

TEST_F(SetUpTest, TheLevelLabelIsTheLevelTextAndTheNumber) {
    Enter(GameMode::Normal, 3);
    EXPECT_EQ(board().tLevel->text, LanguageManager::GetText(LanguageKey::level) + "3");
    EXPECT_FALSE(LanguageManager::GetText(LanguageKey::level).empty());
}

TEST_F(SetUpTest, DoubleLevelOneTakesTheFirstTwoColoursOtherBuildsShuffle) {
    const auto& palette = GameConfig::instance->listLineColors;
    Enter(GameMode::Double, 1);
    EXPECT_EQ(GameConfig::mainColor, palette[0]);
    EXPECT_EQ(GameConfig::mainColor2, palette[1]);
    EXPECT_EQ(FindLine(6, 8)->lineRenderer->startColor(), palette[0]);
    EXPECT_EQ(FindLine(16, 18)->lineRenderer->startColor(), palette[1]);
    EXPECT_EQ(dot(16).color, palette[1]);

    // Level 1 opens with its tutorial, under which restarting does nothing; leaving it (as the
    // pause popup's way to the menu does) frees the restart button.
    GameConfig::instance->tutorialControl->gameObject()->SetActive(false);
    GameManager::currentLevel = 2;
    bool shuffled = false;
    for (int build = 0; build < 40; ++build) {
        board().RestartLevel();
        EXPECT_NE(GameConfig::mainColor, GameConfig::mainColor2);
        shuffled |= GameConfig::mainColor != palette[0] || GameConfig::mainColor2 != palette[1];
        // The two sets stay apart for every player, also with a colour deficiency.
        for (ColourVision::Vision v : ColourVision::kVisions)
            EXPECT_GE(ColourVision::Difference(GameConfig::mainColor, GameConfig::mainColor2, v), 20)
                << ColourVision::Name(v) << ", build " << build;
    }
    EXPECT_TRUE(shuffled);
    ASSERT_TRUE(WaitUntilLaidOut());
    for (const Color drawn : {GameConfig::mainColor, GameConfig::mainColor2})
        EXPECT_TRUE(std::any_of(board().listLine.begin(), board().listLine.end(),
                                [drawn](Line* l) { return l->lineRenderer->startColor() == drawn; }));
}

TEST_F(SetUpTest, EveryThirdBuildCountsToAnInterstitial) {
    EXPECT_EQ(InterstitialCount(), 0);
    Enter(GameMode::Normal, 2);
    EXPECT_EQ(InterstitialCount(), 1);
    board().RestartLevel();
    EXPECT_EQ(InterstitialCount(), 2);
    board().RestartLevel();  // the third build shows the advert and starts again
    EXPECT_EQ(InterstitialCount(), 0);
    board().RestartLevel();
    EXPECT_EQ(InterstitialCount(), 1);
}

TEST_F(SetUpTest, EveryBuildMakesTheFirstSetActive) {
    Enter(GameMode::Double, 2);
    DoubleTap();
    ASSERT_EQ(board().mainLineType(), LineType::init_line_2);
    board().RestartLevel();
    EXPECT_EQ(board().mainLineType(), LineType::init_line_1);
    EXPECT_EQ(board().listUndoModuleMain, &board().listUndoModuleInitLine1);
}

TEST_F(SetUpTest, ASecondSetIsBuiltInAnyModeThatHasOne) {
    Enter(GameMode::Copy, 1);
    EXPECT_EQ(Segments(LineType::init_line_1), (Pairs{{6, 8}}));
    EXPECT_EQ(Segments(LineType::init_line_2), (Pairs{{16, 18}}));
}

// A rebuild while a card still slides lays the level out itself; the slide's end then does
// nothing, so no segment is laid out twice.
TEST_F(SetUpTest, ARestartDuringTheCardSlideLaysTheLevelOutOnce) {
    StartLevel(GameMode::Normal, 2);
    Frames(FramesIn(GameControl::kCardInTime) / 3);
    ASSERT_TRUE(CardSliding());
    board().RestartLevel();
    EXPECT_EQ(Segments().size(), 2u);
    ASSERT_TRUE(WaitUntilCardRests());
    EXPECT_FLOAT_EQ(CardX(), 0);
    EXPECT_EQ(Segments(), (Pairs{{6, 8}, {11, 13}}));
    EXPECT_EQ(InterstitialCount(), 1);
}

TEST_F(SetUpTest, ARestartWhileTheNextCardSlidesInLaysTheLevelOutOnce) {
    Enter(GameMode::Normal, 2);
    GameManager::currentLevel = 3;
    board().NextLevel();
    Frames(FramesIn(GameControl::kCardOutTime) + FramesIn(GameControl::kCardInTime) / 3);
    ASSERT_TRUE(CardSliding() && CardX() > 0) << "out, and coming back in";
    board().RestartLevel();
    EXPECT_EQ(Segments().size(), 5u);
    ASSERT_TRUE(WaitUntilCardRests());
    EXPECT_FLOAT_EQ(CardX(), 0);
    EXPECT_EQ(Segments().size(), 5u);
}

TEST_F(SetUpTest, SettingPausesOnlyInPlay) {
    Enter(GameMode::Normal, 2);
    ASSERT_TRUE(WaitUntilQuiet());
    board().Setting();
    EXPECT_TRUE(SoundPlaying());
    EXPECT_EQ(GameManager::gameState(), GameState::Pause);
    ASSERT_TRUE(WaitUntilQuiet());
    board().Setting();
    EXPECT_FALSE(SoundPlaying());
    EXPECT_EQ(GameManager::gameState(), GameState::Pause);
}

}  // namespace
