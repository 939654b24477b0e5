// The depth measure on small levels: one that any play wins, a hook that no obvious bend starts,
// and two bends of which one must wait for the other.
#include <gtest/gtest.h>

#include "levels/Depth.h"

namespace {

using namespace levels;

TEST(Depth, MeasuresOrderAndObviousPlay) {
    struct Case {
        const char* name;
        LevelFile level;
        double orderShare, obviousShare;
        int score;
    };
    auto level = [](std::vector<Segment> goal, std::vector<Segment> start, std::vector<Step> tips) {
        LevelFile l;
        l.goal_line = std::move(goal);
        l.init_line = std::move(start);
        l.tips = std::move(tips);
        return l;
    };
    const Case cases[] = {
        // 0-4 onto 12: the only bend there is.
        {"a free level", level({{0, 12}, {12, 4}}, {{0, 4}}, {{0, 4, 12}}), 1, 1, 0},
        // The second bend needs the segment the first makes (no choice of order there), and no
        // first bend puts both legs on the figure: onto 10 leaves 4-10 off it, onto 12 leaves 0-12.
        {"a hook", level({{0, 10}, {10, 12}, {12, 4}}, {{0, 4}}, {{0, 4, 12}, {0, 12, 10}}), 1, 0, 50},
        // 16-18 onto 2 would cross 6-8 until 6-8 has gone up to 2 itself: one order of two works.
        // The obvious bends are exactly the hint's, and only the legal one can be played first.
        {"a crossing order", level({{6, 2}, {8, 2}, {16, 2}, {18, 2}}, {{6, 8}, {16, 18}}, {{6, 8, 2}, {16, 18, 2}}),
         0.5, 1, 25},
    };
    for (const Case& c : cases) {
        const Depth d = MeasureDepth(c.level);
        EXPECT_NEAR(d.orderShare, c.orderShare, 0.1) << c.name;
        EXPECT_DOUBLE_EQ(d.obviousShare, c.obviousShare) << c.name;
        EXPECT_NEAR(d.score, c.score, 5) << c.name;
        EXPECT_EQ(MeasureDepth(c.level).score, d.score) << c.name << ": the same seed, the same measure";
    }
}

}  // namespace
