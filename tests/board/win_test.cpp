// The win test after a bend and the win sequence: the figure lit through its masks, the dark
// layer, the light sweep, and the Win state with the finish sound 2 s later.
#include "board/BoardFixture.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteMask.h"
#include "rules/Board.h"

namespace {

class WinTest : public BoardFixture {
protected:
    WinTest() { Enter(GameMode::Normal, 2); }
    float LightX() { return board().lightEffect->transform().position().x; }
};

TEST_F(WinTest, AWinningBendLightsTheFigureAndEntersWinTwoSecondsLater) {
    Bend(6, 8, 5);  // not the goal: no win
    EXPECT_FALSE(board().blackLayer->activeSelf());
    board().Undo();
    ASSERT_TRUE(WaitUntilStill());
    Bend(6, 8, 2);
    EXPECT_TRUE(board().blackLayer->activeSelf());
    for (Line* line : board().listLine) {
        EXPECT_FALSE(line->lineRenderer->enabled());
        EXPECT_TRUE(line->lineSprite->enabled());
        EXPECT_TRUE(line->mask->enabled());
        for (PointCell* pc : {line->pc1, line->pc2}) {
            EXPECT_EQ(pc->point->sortingOrder(), PointCell::kOrderWin);
            EXPECT_TRUE(pc->mask->enabled());
        }
    }
    // The bar of 2-6 lies over the segment.
    Line* leg = FindLine(2, 6);
    const Vector3 mid = (dot(2).transform().position() + dot(6).transform().position()) * 0.5f;
    EXPECT_NEAR(leg->lineSprite->transform().position().x, mid.x, 1e-4);
    EXPECT_NEAR(leg->lineSprite->transform().localScale().x, std::sqrt(1.6f * 1.6f * 2), 1e-4);
    EXPECT_NEAR(leg->lineSprite->transform().rotation(), 45, 1e-3);

    // The bend was made in the lift's frame, before Bend's wait; the light started at its start.
    const int sinceBend = kPastMultiTap + 1;
    EXPECT_GT(LightX(), GameControl::kLightStartX);
    EXPECT_LT(LightX(), 0);
    const int winWait = FramesIn(GameControl::kWinDelay);
    EXPECT_NEAR(sinceBend + FramesUntil([] { return GameManager::gameState() == GameState::Win; }, 2 * winWait),
                winWait, 2);
    EXPECT_TRUE(SoundPlaying());
    EXPECT_LT(LightX(), GameControl::kLightEndX);  // still sweeping under the popup
    Frames(FramesIn(GameControl::kLightSweepTime - GameControl::kWinDelay) + 2);
    EXPECT_FLOAT_EQ(LightX(), GameControl::kLightEndX);
}

TEST_F(WinTest, ASecondWinningBendDuringTheWaitStartsNoSecondSequence) {
    Bend(6, 8, 2);
    const float light = LightX();
    Bend(11, 13, 12);  // 11-12 and 12-13 still cover 11-13
    EXPECT_TRUE(rules::IsWon(std::vector<rules::Segment>{{6, 2}, {2, 8}, {11, 12}, {13, 12}}, {{6, 2}, {2, 8}, {11, 13}}));
    EXPECT_GT(LightX(), light);  // the sweep went on; it did not start again at -12
    ASSERT_TRUE(WaitForState(GameState::Win, FramesIn(GameControl::kWinDelay)));
    GameManager::gameState(GameState::Playing);  // a second sequence would set Win again
    EXPECT_FALSE(WaitForState(GameState::Win, FramesIn(GameControl::kWinDelay))) << "a second win sequence";
}

TEST_F(WinTest, AnUnmatchedGoalSegmentOrPieceIsNoWin) {
    Bend(11, 13, 12);
    EXPECT_FALSE(board().isWinSequenceRunning());
}

// A leg that lies along another segment of its set and overlaps it only in part is allowed,
// wherever the card sits: at rest (y -0.3) and after Next (y -0.78), where the dots' world
// positions are not exact multiples of the grid step (and 12-20 against 16-8 would cross on them).
TEST_F(WinTest, APartialOverlapAlongOneLineIsNoCrossingWhereverTheCardSits) {
    using Pairs = std::vector<std::pair<int, int>>;
    struct Case { int level; Pairs start; int a, b, target; Pairs after; };
    const Case cases[] = {
        {5, {{3, 4}, {7, 15}}, 3, 4, 11, {{3, 11}, {4, 11}, {7, 15}}},
        {10, {{8, 16}, {12, 14}}, 12, 14, 20, {{8, 16}, {12, 20}, {14, 20}}},
    };
    for (const Case& c : cases) {
        for (bool next : {false, true}) {
            SCOPED_TRACE("level " + std::to_string(c.level) + (next ? ", after Next" : ", entered"));
            GameManager::currentLevel = c.level;
            if (next) {
                board().NextLevel();
            } else {
                board().RestartLevel();
            }
            ASSERT_TRUE(WaitUntilLaidOut());
            ASSERT_EQ(Segments(), c.start);
            const rules::Move move{0, {c.a, c.b}, c.target};
            EXPECT_EQ(rules::CheckBend(board().boardModel(), move), rules::Refusal::None);
            Bend(c.a, c.b, c.target);
            EXPECT_EQ(Segments(), c.after);
        }
    }
}

}  // namespace
