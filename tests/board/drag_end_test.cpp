// How a drag ends: judged where the finger is lifted, ended whenever play stops, kept apart
// from Double mode's switch, and a board whose every segment can be picked again after a drop
// during a card slide; with undo and hints that leave the board as it is shown.
#include "board/BoardFixture.h"
#include "board/HintLine.h"
#include "platform/input/Input.h"
#include "platform/render/LineRenderer.h"

namespace {

using Pairs = std::vector<std::pair<int, int>>;

class DragEnd : public BoardFixture {
protected:
    void PressKey(Key key) {
        engine.input().QueueKey(key, true);
        Frames(1);
        engine.input().QueueKey(key, false);
        Frames(1);
    }
    // A flick: the last move and the lift come in one frame.
    void Flick(int a, int b, int target) {
        Press(Middle(a, b));
        PointerInjection::Move(engine, Below(target));
        PointerInjection::Up(engine, Below(target));
        Frames(1);
        EXPECT_TRUE(WaitUntilSettled());
    }
};

TEST_F(DragEnd, AFlickIsJudgedWhereTheFingerIsLifted) {
    Enter(GameMode::Normal, 8);
    Bend(0, 24, 4);
    ASSERT_EQ(Segments(), (Pairs{{0, 4}, {4, 24}}));
    // 0-4 onto 24 would lay its leg 4-24 on the segment 4-24: refused.
    Flick(0, 4, 24);
    EXPECT_EQ(Segments(), (Pairs{{0, 4}, {4, 24}}));
    EXPECT_EQ(board().listUndoModuleInitLine1.size(), 1u);
    // A legal flick bends.
    Flick(0, 4, 2);
    EXPECT_EQ(Segments(), (Pairs{{0, 2}, {2, 4}, {4, 24}}));
}

TEST_F(DragEnd, LeavingPlayEndsTheDragAndTheLiftOverThePopupIsNotLost) {
    Enter(GameMode::Normal, 2);
    Press(Middle(6, 8));
    MoveTo(Below(2) + Vector2{1, 0});
    ASSERT_TRUE(board().selectedLine);
    GameManager::gameState(GameState::Pause);  // as nothing the player does while holding can
    Seconds(0.8f);
    ASSERT_EQ(GameManager::gameState(), GameState::Pause);
    EXPECT_FALSE(board().selectedLine);
    EXPECT_TRUE(board().canClickLine);
    Lift(Below(2) + Vector2{1, 0});
    PressKey(Key::Escape);  // back to play
    Seconds(1.5f);
    ASSERT_EQ(GameManager::gameState(), GameState::Playing);
    // The next press and lift on dot 2 is a tap there, no bend of a segment still held.
    MoveTo(Below(2));
    Press(Below(2));
    Lift(Below(2));
    Frames(kPastMultiTap);
    EXPECT_EQ(Segments(), (Pairs{{6, 8}, {11, 13}}));
    // And the segment can be bent as before.
    Bend(6, 8, 2);
    EXPECT_EQ(Segments(), (Pairs{{2, 6}, {2, 8}, {11, 13}}));
}

TEST_F(DragEnd, ADoubleTapEndingOnASegmentSwitchesTheSetWithoutPickingIt) {
    Enter(GameMode::Double, 2);
    const Vector2 onLine = Middle(6, 8) + Vector2{0, 0.3f};
    Press(onLine + Vector2{0, 0.35f});  // just outside 6-8's touch area
    Lift(onLine + Vector2{0, 0.35f});
    ASSERT_FALSE(board().selectedLine);
    Press(onLine);  // the second tap, on 6-8
    EXPECT_EQ(board().mainLineType(), LineType::init_line_2);
    EXPECT_FALSE(board().selectedLine);
    MoveTo(Below(2));
    Lift(Below(2));
    ASSERT_TRUE(WaitUntilSettled());
    EXPECT_EQ(Segments(), (Pairs{{6, 8}, {16, 18}}));
    EXPECT_TRUE(board().listUndoModuleInitLine1.empty());
    EXPECT_TRUE(board().listUndoModuleInitLine2.empty());
}

TEST_F(DragEnd, ARefusedDropAfterARestartDuringTheCardSlideLeavesTheSegmentPickable) {
    Enter(GameMode::Normal, 2);
    GameManager::currentLevel = 5;
    board().NextLevel();
    Frames(FramesIn(GameControl::kCardOutTime) + 6);
    ASSERT_TRUE(CardSliding()) << "the new card slides in";
    board().RestartLevel();
    ASSERT_TRUE(WaitUntilLaidOut());
    ASSERT_EQ(Segments(), (Pairs{{3, 4}, {7, 15}}));
    // Dropped on its own end: springs back.
    Press(Middle(3, 4));
    MoveTo(Below(3));
    Lift(Below(3));
    ASSERT_TRUE(WaitUntilSettled());
    Bend(3, 4, 11);
    EXPECT_EQ(Segments(), (Pairs{{3, 11}, {4, 11}, {7, 15}}));
}

TEST_F(DragEnd, AHintDuringTheCardSlideStartsItsArrowAtTheSegmentsRestingMiddle) {
    Enter(GameMode::Normal, 2);
    GameManager::dataSave.hintCount = 3;
    GameManager::currentLevel = 3;
    board().NextLevel();
    Frames(FramesIn(GameControl::kCardOutTime) / 2);
    ASSERT_TRUE(CardSliding());
    board().Hint();
    ASSERT_TRUE(WaitUntil([this] { return !CardSliding() && board().hintLine->arrow->enabled(); }, 300,
                          "the slide's end and the arrow's growth"));
    const LineRenderer* arrow = board().hintLine->line;
    ASSERT_TRUE(arrow->enabled());
    const Vector3 start = arrow->GetPosition(0);
    EXPECT_NEAR(start.x, Middle(0, 2).x, 1e-4f);
    EXPECT_NEAR(start.y, Middle(0, 2).y, 1e-4f);
    const Vector3 end = arrow->GetPosition(1);
    EXPECT_NEAR(end.x, At(6).x, 1e-4f);
    EXPECT_NEAR(end.y, At(6).y, 1e-4f);
}

TEST_F(DragEnd, AfterUndoOfBothSetsADotIsShownExactlyWhenASegmentEndsOnIt) {
    Enter(GameMode::Double, 3);
    Bend(6, 8, 12);
    DoubleTap();
    ASSERT_EQ(board().mainLineType(), LineType::init_line_2);
    Bend(16, 18, 12);
    ASSERT_TRUE(Shown(12));
    DoubleTap();
    ASSERT_EQ(board().mainLineType(), LineType::init_line_1);
    board().Undo();  // set 1's bend: 16-12 and 18-12 still end on 12
    ASSERT_TRUE(WaitUntilSettled());
    EXPECT_TRUE(Shown(12));
    DoubleTap();
    ASSERT_EQ(board().mainLineType(), LineType::init_line_2);
    ASSERT_EQ(board().listUndoModuleInitLine2.size(), 1u);
    board().Undo();  // set 2's bend: nothing ends on 12 any more
    ASSERT_TRUE(WaitUntilSettled());
    EXPECT_EQ(Segments(), (Pairs{{6, 8}, {16, 18}}));
    EXPECT_FALSE(Shown(12));
    for (int id : {6, 8, 16, 18}) EXPECT_TRUE(Shown(id)) << id;
}

}  // namespace
