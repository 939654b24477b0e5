// Hints through the board: the button's three ways to a hint and its badges, the hint run that
// follows the player's moves through tips and then tips_2, its rebuild of a changed board, and
// the arrow's growth.
#include <functional>

#include "board/BoardFixture.h"
#include "board/HintLine.h"
#include "platform/input/Input.h"
#include "platform/prefs/SettingsStore.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/Text.h"

namespace {

using Pairs = std::vector<std::pair<int, int>>;

class HintTest : public BoardFixture {
protected:
    HintTest() { Enter(GameMode::Normal, 3); }
    void SetCounts(int hints, int coins) {
        GameManager::dataSave.hintCount = hints;
        GameManager::dataSave.coinCount = coins;
        board().refHint();
    }
    Vector3 LineEnd() { return board().hintLine->line->GetPosition(1); }
    bool ArrowShown() { return board().hintLine->arrow->enabled(); }
    int Target() { return board().hintTargetPointCell ? board().hintTargetPointCell->id : -1; }
    std::string StoredRecord() { return engine.prefs().GetString("Data", ""); }

public:
    using BoardFixture::Bend;
    using BoardFixture::Middle;
    using BoardFixture::PressKeys;
    void TapAt(Vector2 w) { PointerInjection::Tap(engine, w, kFrame); }
};

TEST_F(HintTest, WithoutHintsCoinsBuyOneThatTheNextPressUses) {
    SetCounts(0, 120);
    EXPECT_FALSE(board().CountObj->activeSelf());
    EXPECT_TRUE(board().Coinobj->activeSelf());
    EXPECT_FALSE(board().ADobj->activeSelf());
    board().Hint();
    EXPECT_EQ(GameManager::dataSave.coinCount, 70);
    EXPECT_EQ(GameManager::dataSave.hintCount, 1);
    EXPECT_FALSE(board().isHinting);
    EXPECT_TRUE(board().CountObj->activeSelf());
    EXPECT_FALSE(board().Coinobj->activeSelf());
    EXPECT_EQ(board().tHintCount->text, "1");
    EXPECT_NE(StoredRecord().find("\"coinCount\":70"), std::string::npos);

    board().Hint();
    EXPECT_TRUE(board().isHinting);
    EXPECT_EQ(GameManager::dataSave.hintCount, 0);
    EXPECT_EQ(GameManager::dataSave.coinCount, 70);
    EXPECT_TRUE(board().Coinobj->activeSelf());  // 70 coins buy the next one
}

TEST_F(HintTest, WithFewCoinsTheAdvertBadgeShowsAndAPressWithoutAnAdvertDoesNothing) {
    SetCounts(0, 49);
    EXPECT_TRUE(board().ADobj->activeSelf());
    EXPECT_FALSE(board().Coinobj->activeSelf());
    EXPECT_FALSE(board().CountObj->activeSelf());
    board().Hint();
    EXPECT_EQ(GameManager::dataSave.hintCount, 0);
    EXPECT_EQ(GameManager::dataSave.coinCount, 49);
    EXPECT_FALSE(board().isHinting);
    EXPECT_TRUE(board().ADobj->activeSelf());
}

// At the price and around it: the badge shows what a press does, and the press does it.
TEST_F(HintTest, ExactlyThePriceBuysAHint) {
    struct Case { int hints, coins; const char* badge; int hintsAfter, coinsAfter; bool runs; };
    const Case cases[] = {
        {0, 49, "ADobj", 0, 49, false},
        {0, 50, "Coinobj", 1, 0, false},
        {0, 51, "Coinobj", 1, 1, false},
        {1, 50, "CountObj", 0, 50, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hints) + " hints, " + std::to_string(c.coins) + " coins");
        SetCounts(c.hints, c.coins);
        EXPECT_EQ(board().ADobj->activeSelf(), std::string(c.badge) == "ADobj");
        EXPECT_EQ(board().Coinobj->activeSelf(), std::string(c.badge) == "Coinobj");
        EXPECT_EQ(board().CountObj->activeSelf(), std::string(c.badge) == "CountObj");
        board().Hint();
        EXPECT_EQ(GameManager::dataSave.hintCount, c.hintsAfter);
        EXPECT_EQ(GameManager::dataSave.coinCount, c.coinsAfter);
        EXPECT_EQ(board().isHinting, c.runs);
        Frames(2);
    }
}

TEST_F(HintTest, TheBadgeFollowsTheSavedRecordInTheNextFrame) {
    // The shop, a watched video and a win change the record without going through the button.
    struct Case { int hints, coins; bool count, coin, advert; };
    const Case cases[] = {
        {0, 10, false, false, true},  // nothing left: the advert badge
        {1, 10, true, false, false},  // a hint bought in the shop or earned by a video
        {0, 60, false, true, false},  // spent, but coins enough for one
        {4, 60, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hints) + " hints, " + std::to_string(c.coins) + " coins");
        GameManager::dataSave.hintCount = c.hints;
        GameManager::dataSave.coinCount = c.coins;
        Frames(1);
        EXPECT_EQ(board().CountObj->activeSelf(), c.count);
        EXPECT_EQ(board().Coinobj->activeSelf(), c.coin);
        EXPECT_EQ(board().ADobj->activeSelf(), c.advert);
        EXPECT_EQ(board().tHintCount->text, std::to_string(c.hints));
        EXPECT_EQ(board().tCoinValue->text, std::to_string(c.coins));
    }
}

TEST_F(HintTest, OnAnUntouchedBoardStepZeroShowsAtOnceAndTheArrowGrowsInHalfASecond) {
    board().Hint();
    EXPECT_EQ(Target(), 6);
    EXPECT_TRUE(board().hintLine->line->enabled());
    const Vector3 start = (dot(0).transform().position() + dot(2).transform().position()) * 0.5f;
    EXPECT_EQ(board().hintLine->line->GetPosition(0), start);
    EXPECT_NEAR(start.x, dot(1).transform().position().x, 1e-5);
    EXPECT_FALSE(ArrowShown());
    const int grow = FramesIn(HintLine::kGrowTime);
    Frames(grow - 2);
    EXPECT_GT(Vector3::Distance(LineEnd(), dot(6).transform().position()), 0.01f);
    Frames(1);  // all the arrow's steps, counting the one the press made
    EXPECT_NEAR(Vector3::Distance(LineEnd(), dot(6).transform().position()), 0, 1e-5);
    EXPECT_FALSE(ArrowShown());
    Frames(1);
    EXPECT_TRUE(ArrowShown());
    // From dot 1 down to dot 6: the head points down the board, away from the start.
    EXPECT_NEAR(board().hintLine->arrow->transform().rotation(), -180, 1e-3);
    EXPECT_EQ(board().hintLine->arrow->transform().position(), dot(6).transform().position());
}

TEST_F(HintTest, AfterTwoMovesTheRunRebuildsTheLevelAndShowsStepZeroASecondLater) {
    const Pairs start = Segments();
    Bend(10, 12, 16);
    Bend(4, 14, 8);
    board().Hint();
    Frames(1);
    EXPECT_EQ(Segments(), start);
    EXPECT_TRUE(board().listUndoModuleInitLine1.empty());
    EXPECT_FALSE(board().hintLine->line->enabled());
    Frames(FramesIn(GameControl::kHintRebuildWait) - 3);
    EXPECT_FALSE(board().hintLine->line->enabled());
    Frames(3);
    EXPECT_TRUE(board().hintLine->line->enabled());
    EXPECT_EQ(Target(), 6);
}

TEST_F(HintTest, AfterTwoUndoneMovesStepZeroShowsAtOnce) {
    Bend(10, 12, 16);
    Bend(4, 14, 8);
    board().Undo();
    board().Undo();
    ASSERT_TRUE(WaitUntilStill());
    board().Hint();
    EXPECT_TRUE(board().hintLine->line->enabled());
}

TEST_F(HintTest, TheRunFollowsTipsAndThenTips2) {
    board().Hint();
    struct Step { int a, b, c, hintStep; };
    // After the third move hintStep starts again at 0 for the second script.
    const Step steps[] = {{0, 2, 6, 1}, {10, 12, 16, 2}, {20, 22, 21, 0}, {4, 14, 8, 1}};
    std::vector<int> targets{Target()};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.c);
        ASSERT_EQ(Target(), s.c);
        Bend(s.a, s.b, s.c);
        EXPECT_EQ(board().hintStep, s.hintStep);
        EXPECT_TRUE(board().isHinting);
        targets.push_back(Target());
    }
    EXPECT_EQ(targets, (std::vector<int>{6, 16, 21, 8, 18}));  // five arrows in turn
    Bend(19, 24, 18);
    EXPECT_FALSE(board().isHinting);
    EXPECT_FALSE(board().hintLine->line->enabled());
    EXPECT_FALSE(ArrowShown());
}

TEST_F(HintTest, AWrongMoveEndsTheRunAndTheHintIsSpent) {
    const int hints = GameManager::dataSave.hintCount;
    board().Hint();
    Bend(10, 12, 16);  // not the step on show
    EXPECT_FALSE(board().isHinting);
    EXPECT_FALSE(board().hintLine->line->enabled());
    EXPECT_EQ(GameManager::dataSave.hintCount, hints - 1);
    Bend(0, 2, 6);  // the old step no longer counts
    EXPECT_EQ(board().hintStep, 0);
}

// The run stays on its step until that step's bend is made. A drop that bends nothing leaves
// it there; any other bend that is made ends it, as the board then no longer fits the script.
TEST_F(HintTest, TheRunMovesOnOnlyWhenTheStepsOwnBendIsMade) {
    enum class Run { Stays, MovesOn, Ends };
    struct Case {
        const char* what;
        std::function<void(HintTest&)> act;
        Run run;
    };
    const Case cases[] = {
        {"the step's bend", [](HintTest& t) { t.Bend(0, 2, 6); }, Run::MovesOn},
        {"the step's bend by the keys", [](HintTest& t) { t.PressKeys({Key::Tab, Key::Down, Key::Return}); },
         Run::MovesOn},
        {"another segment onto the target, refused for a crossing", [](HintTest& t) { t.Bend(10, 12, 6); }, Run::Stays},
        {"the step's segment onto its own end", [](HintTest& t) { t.Bend(0, 2, 0); }, Run::Stays},
        {"a tap on the step's segment", [](HintTest& t) { t.TapAt(t.Middle(0, 2)); }, Run::Stays},
        {"another segment bent onto the target", [](HintTest& t) { t.Bend(5, 11, 6); }, Run::Ends},
        {"the step's segment bent onto another dot", [](HintTest& t) { t.Bend(0, 2, 7); }, Run::Ends},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameManager::currentLevel = 11;
        board().RestartLevel();
        ASSERT_TRUE(WaitUntilLaidOut());
        SetCounts(1, 0);
        board().Hint();
        ASSERT_TRUE(WaitUntil([this] { return ArrowShown(); }, 60, "the hint's arrow"));
        ASSERT_EQ(Target(), 6);
        c.act(*this);
        if (c.run != Run::Ends) {
            ASSERT_TRUE(WaitUntil([this] { return ArrowShown(); }, 60, "the hint's arrow"));
        }
        EXPECT_EQ(board().isHinting, c.run != Run::Ends);
        EXPECT_EQ(board().hintLine->line->enabled(), c.run != Run::Ends) << "the arrow";
        if (c.run == Run::Ends) continue;
        EXPECT_EQ(board().hintStep, c.run == Run::MovesOn ? 1 : 0);
        EXPECT_EQ(Target(), c.run == Run::MovesOn ? 16 : 6);
    }
}

TEST_F(HintTest, APressDuringARunReplacesIt) {
    SetCounts(5, 0);
    const size_t idle = engine.routines().count();
    board().Hint();
    board().Hint();
    board().RestartLevel();  // stops the run in hand; no earlier one is left waiting
    Frames(1);
    EXPECT_EQ(engine.routines().count(), idle);
    ASSERT_TRUE(WaitUntilLaidOut());

    board().Hint();
    Bend(0, 2, 6);
    ASSERT_EQ(Target(), 16);
    board().Hint();  // the board has changed: the new run rebuilds and starts from step 0
    ASSERT_TRUE(WaitUntil([this] { return board().hintLine->line->enabled(); }, 120, "the first step after the rebuild"));
    EXPECT_EQ(Target(), 6);
    Bend(0, 2, 6);
    EXPECT_EQ(board().hintStep, 1);
    EXPECT_EQ(Target(), 16);
    Bend(10, 12, 16);
    EXPECT_EQ(Target(), 21);  // one run answers each move
}

// One arrow at a time: clearing the line or showing the next step ends an arrow still growing,
// so no head turns up later at an old target.
TEST_F(HintTest, ClearingOrANewStepEndsAGrowingArrow) {
    const int grow = FramesIn(HintLine::kGrowTime);
    board().Hint();
    Frames(grow / 6);
    board().RestartLevel();
    Frames(grow + 10);
    EXPECT_FALSE(ArrowShown());
    EXPECT_FALSE(board().hintLine->line->enabled());

    board().Hint();
    Frames(grow / 3);
    Press(Middle(0, 2));
    MoveTo(Below(6));
    Lift(Below(6));  // step 0 done while its arrow grows; step 1 shows
    Frames(1);
    ASSERT_EQ(Target(), 16);
    for (int i = 0; i < grow - 4; ++i) {
        Frames(1);
        ASSERT_FALSE(ArrowShown()) << i;
    }
    Frames(5);
    EXPECT_TRUE(ArrowShown());
    EXPECT_EQ(board().hintLine->arrow->transform().position(), dot(16).transform().position());
}

TEST_F(HintTest, ALevelWithoutStepsLogsItAndSpendsTheHint) {
    Enter(GameMode::Normal, 4);
    const int hints = GameManager::dataSave.hintCount;
    board().Hint();
    EXPECT_TRUE(log.Contains("Khong co hint 1 "));
    EXPECT_FALSE(board().isHinting);
    EXPECT_EQ(GameManager::dataSave.hintCount, hints - 1);
}

TEST_F(HintTest, AnotherLevelStopsTheRun) {
    board().Hint();
    board().RestartLevel();
    EXPECT_FALSE(board().isHinting);
    EXPECT_FALSE(board().hintLine->line->enabled());
}

}  // namespace
