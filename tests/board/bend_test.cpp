// A player's bend on the real board: pick at a segment's middle, drag with the drag point one
// unit above the finger, snap onto dots within 0.5, and the drop that bends or springs back.
#include "board/BoardFixture.h"
#include "platform/render/LineRenderer.h"
#include "platform/tween/Ease.h"

namespace {

using Pairs = std::vector<std::pair<int, int>>;

class BendTest : public BoardFixture {
protected:
    BendTest() { Enter(GameMode::Normal, 2); }
};

TEST_F(BendTest, ADropOnANewDotBendsTheSegmentIntoTwo) {
    ASSERT_EQ(Segments(), (Pairs{{6, 8}, {11, 13}}));
    ASSERT_FALSE(Shown(2));
    ASSERT_TRUE(WaitUntilQuiet()) << "the build's sounds";
    Press(Middle(6, 8));
    ASSERT_TRUE(board().selectedLine);
    EXPECT_FALSE(board().canClickLine);
    MoveTo(Below(2));
    EXPECT_EQ(board().midPoint->position(), dot(2).transform().position());
    EXPECT_TRUE(board().midPointRender->enabled());
    EXPECT_FALSE(SoundPlaying());
    Lift(Below(2));

    EXPECT_TRUE(SoundPlaying());
    EXPECT_EQ(Segments(), (Pairs{{2, 6}, {2, 8}, {11, 13}}));
    EXPECT_FALSE(board().selectedLine);
    EXPECT_TRUE(board().canClickLine);
    EXPECT_FALSE(board().midPointRender->enabled());
    ASSERT_EQ(board().listUndoModuleInitLine1.size(), 1u);
    const UndoModule& r = board().listUndoModuleInitLine1.back();
    EXPECT_EQ(r.move, (rules::Move{RulesSet(LineType::init_line_1), {6, 8}, 2}));
    EXPECT_TRUE(r.clearDot);
    Frames(2);
    EXPECT_TRUE(Shown(2));
    // The goal 6-2, 2-8, 11-13 is now covered: the win test ran and won.
    EXPECT_TRUE(board().isWinSequenceRunning());
    // The bent segment goes a moment later; its two legs stay.
    EXPECT_TRUE(WaitUntil([this] { return board().listLine.size() == 3; }, 10, "the bent segment to go"));
    EXPECT_EQ(Segments(), (Pairs{{2, 6}, {2, 8}, {11, 13}}));
}

TEST_F(BoardFixture, APressGoesToTheSegmentWhoseLineAndMiddleAreNearest) {
    Enter(GameMode::Normal, 6);
    struct Case { Vector2 press; std::pair<int, int> picked; };
    const Case cases[] = {
        {Middle(2, 12), {2, 12}},
        {Middle(7, 9), {7, 9}},
        {Middle(2, 11), {2, 11}},
        {Middle(20, 2), {20, 2}},
        {Middle(20, 11), {20, 2}},
    };
    for (const Case& c : cases) {
        Press(c.press);
        Line* line = board().selectedLine.get();
        ASSERT_NE(line, nullptr) << c.picked.first << "-" << c.picked.second;
        EXPECT_EQ(std::minmax(line->pc1->id, line->pc2->id), std::minmax(c.picked.first, c.picked.second));
        Lift(c.press);
        Seconds(1.2f);  // the spring back is over
    }
}

TEST_F(BendTest, TheDragPointSnapsWithinHalfAUnitOfADot) {
    Press(Middle(6, 8));
    const Vector2 dot17 = At(17);
    struct Case { float dx; bool snaps; };
    // Exactly 0.5 snaps; the dots' x are exact in every conversion, so the offsets are too.
    for (const Case c : {Case{0.5f, true}, Case{0.25f, true}, Case{0.52f, false}, Case{0.8f, false}}) {
        MoveTo(dot17 + Vector2{c.dx, -1});
        const Vector3 marker = board().midPoint->position();
        SCOPED_TRACE(c.dx);
        if (c.snaps) {
            EXPECT_EQ(marker, dot(17).transform().position());
        } else {
            EXPECT_NEAR(marker.x, dot17.x + c.dx, 1e-4);
        }
        EXPECT_EQ(board().selectedLine->midPoint, marker);
    }
    Lift(dot17 + Vector2{0.8f, -1});
}

TEST_F(BendTest, ExactlyHalfAUnitSnaps) {
    board().GetNearestPointCell(dot(12).transform().position() + Vector3{0.5f, 0, 0});
    EXPECT_EQ(board().nearestPointCell, &dot(12));
    EXPECT_EQ(board().minDistance, 0.5f);
}

// Every refused drop springs the segment back in 1 s with the elastic ease, plays nothing and
// records nothing; the board is as before.
TEST_F(BendTest, RefusedDropsSpringBack) {
    struct Case { const char* name; Vector2 finger; };
    const Case cases[] = {
        {"own end", Below(8)},
        {"away from every dot", Middle(6, 8) + Vector2{0.8f, -1.8f}},
        {"a leg crosses 11-13", Below(17)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WaitUntilSettled());
        Press(Middle(6, 8));
        MoveTo(c.finger);
        const Vector3 pulled = board().selectedLine->midPoint;
        Lift(c.finger);

        EXPECT_FALSE(SoundPlaying());
        EXPECT_TRUE(board().listUndoModuleInitLine1.empty());
        EXPECT_EQ(Segments(), (Pairs{{6, 8}, {11, 13}}));
        Line* line = FindLine(6, 8);
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(line->isBeizer);
        EXPECT_FALSE(line->canChooseThisLine);
        EXPECT_TRUE(board().canClickLine);
        // Half-way through, the middle follows the elastic curve from the pulled point.
        const int spring = FramesIn(Line::kSpringBackTime);
        Frames(spring / 2 - 1);
        const Vector3 centre = dot(7).transform().position();
        const float p = Easing::OutElastic(0.5f);
        EXPECT_NEAR(line->midPoint.y, pulled.y + (centre.y - pulled.y) * p, 0.02f);
        Frames(spring - spring / 2 + 1);
        ASSERT_TRUE(WaitUntilSettled(2));
        EXPECT_TRUE(line->canChooseThisLine);
        EXPECT_FALSE(line->haveMidPoint);
        EXPECT_EQ(line->lineRenderer->positionCount(), 2);
    }
}

TEST_F(BendTest, TheCrossingMarkerShowsWhereALegCrosses) {
    Press(Middle(6, 8));
    MoveTo(Below(17));
    Frames(1);
    const Vector3 cross = board().crossSprite->transform().position();
    // Leg 6-17 meets row 2 (11-13) halfway between dots 11 and 12.
    EXPECT_NEAR(cross.x, (At(11).x + At(12).x) / 2, 1e-4);
    EXPECT_NEAR(cross.y, At(12).y, 1e-4);
    Lift(Below(17));
    EXPECT_EQ(board().crossSprite->transform().position().x, 9999.0f);
}

TEST_F(BendTest, ALegThatEndsOnTheOtherSegmentIsAllowed) {
    Bend(6, 8, 12);  // 12 lies inside 11-13: a T at a dot
    EXPECT_EQ(Segments(), (Pairs{{6, 12}, {8, 12}, {11, 13}}));
}

TEST_F(BendTest, TouchingASpringingSegmentDoesNothing) {
    Press(Middle(6, 8));
    MoveTo(Below(8));
    Lift(Below(8));
    Frames(kPastMultiTap);
    ASSERT_FALSE(FindLine(6, 8)->canChooseThisLine) << "it springs back";
    Press(Middle(6, 8));
    EXPECT_FALSE(board().selectedLine);
    EXPECT_TRUE(board().canClickLine);
    Lift(Middle(6, 8));
    ASSERT_TRUE(WaitUntilSettled());
    Press(Middle(6, 8));
    EXPECT_TRUE(board().selectedLine);
    Lift(Middle(6, 8));
}

TEST_F(BendTest, OnlyOneSegmentIsDraggedAtATime) {
    Press(Middle(6, 8));
    PointerInjection::Down(engine, Middle(11, 13), 1);
    Frames(1);
    EXPECT_EQ(board().selectedLine.get(), FindLine(6, 8));
    Lift(Middle(6, 8));
    PointerInjection::Up(engine, Middle(11, 13), 1);
    Frames(1);
}

TEST_F(BendTest, NoTouchOutsidePlay) {
    GameManager::gameState(GameState::Pause);
    Press(Middle(6, 8));
    EXPECT_FALSE(board().selectedLine);
    Lift(Middle(6, 8));
}

}  // namespace
