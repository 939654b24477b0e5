// Double mode's two sets: the inactive set lies flat and cannot be touched, a double tap
// anywhere switches the sets, recolours their dots and switches the undo list.
#include "board/BoardFixture.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/LineRenderer.h"

namespace {

using Pairs = std::vector<std::pair<int, int>>;

// Each test starts on a board with 6-8 in the first set, which is active, and 16-18 in the second.
class DoubleModeTest : public BoardFixture {
protected:
    DoubleModeTest() { Enter(GameMode::Double, 2); }
    // A lowered line is drawn exactly on its own shadow and has its collider off, so it looks flat
    // and takes no press.
    static bool Lowered(const Line* line) {
        return line->lineRenderer->positions() == line->shadowLineRenderer->positions() && !line->col->enabled();
    }
};

TEST_F(DoubleModeTest, TheInactiveSetIsLoweredAndUntouchable) {
    Line* first = FindLine(6, 8);
    Line* second = FindLine(16, 18);
    EXPECT_FALSE(Lowered(first));
    EXPECT_TRUE(Lowered(second));
    // The active set is drawn over the inactive one where they cross.
    EXPECT_EQ(first->lineRenderer->sortingOrder(), 10);
    EXPECT_EQ(second->lineRenderer->sortingOrder(), 9);
    EXPECT_NEAR(first->lineRenderer->GetPosition(0).y - first->shadowLineRenderer->GetPosition(0).y, 0.1f, 1e-5);
    Press(Middle(16, 18));
    EXPECT_FALSE(board().selectedLine);
    Lift(Middle(16, 18));
}

TEST_F(DoubleModeTest, TheInactiveSetIsThinnerAsWellAsLowered) {
    Line* first = FindLine(6, 8);
    Line* second = FindLine(16, 18);
    // Told apart without its colour: the set put aside is drawn at about half the width.
    EXPECT_FLOAT_EQ(first->lineRenderer->startWidth(), first->width());
    EXPECT_LT(second->lineRenderer->startWidth(), 0.6f * second->width());
    DoubleTap();
    EXPECT_FLOAT_EQ(second->lineRenderer->startWidth(), second->width()) << "the switch gives it back its width";
    EXPECT_LT(first->lineRenderer->startWidth(), 0.6f * first->width());
}

TEST_F(DoubleModeTest, ADoubleTapSwitchesTheSetsTheirDotsAndTheUndoList) {
    ASSERT_TRUE(WaitUntilQuiet()) << "the build's sounds";
    const Vector2 w{0, -8.8f};
    Press(w);
    Lift(w);
    EXPECT_FALSE(SoundPlaying());
    Press(w);
    EXPECT_TRUE(SoundPlaying());
    Lift(w);
    Frames(kPastMultiTap);
    EXPECT_EQ(board().mainLineType(), LineType::init_line_2);
    EXPECT_EQ(board().listUndoModuleMain, &board().listUndoModuleInitLine2);
    for (int id : {16, 18}) {
        EXPECT_TRUE(dot(id).isMainType());
        EXPECT_EQ(dot(id).point->sortingOrder(), PointCell::kOrderMainType);
        EXPECT_EQ(dot(id).color, GameConfig::mainColor2);
    }
    for (int id : {6, 8}) {
        EXPECT_FALSE(dot(id).isMainType());
        EXPECT_EQ(dot(id).point->sortingOrder(), PointCell::kOrderOtherType);
    }
    EXPECT_TRUE(Lowered(FindLine(6, 8)));
    EXPECT_FALSE(Lowered(FindLine(16, 18)));

    Bend(16, 18, 22);
    EXPECT_EQ(Segments(LineType::init_line_2), (Pairs{{16, 22}, {18, 22}}));
    EXPECT_EQ(board().listUndoModuleInitLine2.size(), 1u);
    EXPECT_TRUE(board().listUndoModuleInitLine1.empty());

    DoubleTap();
    EXPECT_EQ(board().mainLineType(), LineType::init_line_1);
    EXPECT_EQ(board().listUndoModuleMain, &board().listUndoModuleInitLine1);
    EXPECT_EQ(dot(6).color, GameConfig::mainColor);
}

TEST_F(DoubleModeTest, TheOtherSetNeverBlocksABend) {
    // Leg 6-22 passes the row of 16-18 a third of the way from 17 to 16, and leg 8-22 as far on
    // the other side, so within a single set this bend would be refused.
    Bend(6, 8, 22);  // both legs cross 16-18, which is of the other set
    EXPECT_EQ(Segments(LineType::init_line_1), (Pairs{{6, 22}, {8, 22}}));
}

// The second press completes the double tap and uses it up. If the third could pair with the
// second, the sets would switch back and the first would be active again.
TEST_F(DoubleModeTest, ATripleTapSwitchesOnce) {
    const Vector2 w{0, -8.8f};
    Press(w);
    Lift(w);
    Press(w);
    Lift(w);
    Press(w);
    Lift(w);
    EXPECT_EQ(board().mainLineType(), LineType::init_line_2);
}

TEST_F(DoubleModeTest, ADoubleTapOutsideDoubleModeDoesNothing) {
    // Replaces the Double board that the fixture's constructor started.
    Enter(GameMode::Normal, 2);
    DoubleTap();
    EXPECT_EQ(board().mainLineType(), LineType::init_line_1);
}

}  // namespace
