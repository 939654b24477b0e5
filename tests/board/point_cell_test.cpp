// The dots: ids and positions of both grids, the pop-in effect, and a show and hide in the
// same frame, which must leave the dot hidden.
#include "board/BoardFixture.h"
#include "platform/render/SpriteMask.h"

namespace {

// Both tests of hiding and the pop-in test use dot 12, the grid's centre, which the level's one
// segment 0-2 does not touch, so each starts from a dot no segment has shown.
class PointCellTest : public BoardFixture {
protected:
    PointCellTest() { Enter(GameMode::Normal, 4); }  // one segment, 0-2
    PointCell& goal(int id) { return *board().listPointCellGoal[static_cast<std::size_t>(id)]; }
};

TEST_F(PointCellTest, IdsRunRowByRowFromTheTopLeftInBothGrids) {
    const Vector3 card = board().card->position();
    const Vector3 goalCard = board().goalCard->position();
    struct Case { int id; float col, row; };
    // The four corners and the centre, with id = 5 * row + col: 12 is column 2, row 2.
    for (const Case c : {Case{0, 0, 0}, Case{4, 4, 0}, Case{12, 2, 2}, Case{20, 0, 4}, Case{24, 4, 4}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(dot(c.id).id, c.id);
        EXPECT_EQ(goal(c.id).id, c.id);
        const Vector3 p = dot(c.id).transform().position();
        // World y grows upwards, so a higher row lowers y. For dot 12 both offsets cancel (-3.2 +
        // 1.6 * 2 = 0), which puts it on the card's centre.
        EXPECT_NEAR(p.x, card.x - 3.2f + 1.6f * c.col, 1e-5);
        EXPECT_NEAR(p.y, card.y + 3.2f - 1.6f * c.row, 1e-5);
        const Vector3 g = goal(c.id).transform().position();
        EXPECT_NEAR(g.x, goalCard.x - 1.6f + 0.8f * c.col, 1e-5);
        EXPECT_NEAR(g.y, goalCard.y + 1.6f - 0.8f * c.row, 1e-5);
        EXPECT_FLOAT_EQ(goal(c.id).transform().localScale().x, 0.5f);
    }
}

TEST_F(PointCellTest, AShownDotPopsInFromThreeTimesItsSize) {
    PointCell& d = dot(12);
    d.isEnablePoint(true);
    EXPECT_FLOAT_EQ(d.point->transform().localScale().x, 3);
    EXPECT_TRUE(d.isEnablingEffect);
    EXPECT_TRUE(d.isMainType());
    Frames(1);
    EXPECT_TRUE(d.point->enabled());
    d.isEnablePoint(true);  // a second show within the second runs no second effect
    // A restarted effect would have put the scale back to exactly 3.
    EXPECT_LT(d.point->transform().localScale().x, 3);
    const int shrink = FramesIn(PointCell::kPopShrinkTime), fade = FramesIn(PointCell::kPopFadeTime);
    // The fade outlasts the shrink: here the size is final while alpha still rises. The later wait
    // brings the total to fade + 7 frames since the show.
    Frames(shrink + 1);
    EXPECT_FLOAT_EQ(d.point->transform().localScale().x, 1);
    EXPECT_LT(d.point->color().a, 1);
    Frames(fade - shrink + 5);
    EXPECT_FLOAT_EQ(d.point->color().a, 1);
    EXPECT_FALSE(d.isEnablingEffect);
}

TEST_F(PointCellTest, ADotShownAndHiddenInOneFrameStaysHidden) {
    PointCell& d = dot(12);
    d.isEnablePoint(true);
    d.isEnablePoint(false);
    // Gives work the show may have put off to a later frame time to run, and wrongly turn the dot
    // on.
    Frames(3);
    EXPECT_FALSE(d.point->enabled());
    EXPECT_FALSE(d.mask->enabled());
    EXPECT_FALSE(d.isEnablePoint());
}

TEST_F(PointCellTest, HidingCutsTheEffectShort) {
    PointCell& d = dot(12);
    d.isEnablePoint(true);
    // A third of the shrink, so both size and alpha are still changing when the dot is hidden.
    Frames(FramesIn(PointCell::kPopShrinkTime) / 3);
    d.isEnablePoint(false);
    EXPECT_FALSE(d.point->enabled());
    Frames(FramesIn(PointCell::kPopFadeTime));  // the effect would have ended
    EXPECT_FALSE(d.point->enabled());
    EXPECT_FALSE(d.isEnablingEffect);
}

}  // namespace
