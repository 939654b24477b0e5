// The win test and the bend rule on dot ids: the cases a player meets on the board.
#include <gtest/gtest.h>

#include "board/BoardRules.h"

namespace {

using BoardRules::Segment;
using Segments = std::vector<Segment>;

// A board wins when each of its segments contains, equals or lies inside some goal segment, and
// each goal segment has such a partner on the board. Full cover is not required: 0-1 alone
// satisfies the goal 0-2. Sharing a stretch is not enough: 0-2 and 1-3 have 1-2 in common, but
// neither contains the other.
TEST(CheckWin2, Cases) {
    struct Case { const char* name; Segments board, goal; bool won; };
    const Case cases[] = {
        {"identical", {{0, 2}}, {{0, 2}}, true},
        {"identical, ends swapped", {{2, 0}}, {{0, 2}}, true},
        {"two pieces inside a goal segment", {{0, 1}, {1, 2}}, {{0, 2}}, true},
        {"one piece is enough for a goal segment", {{0, 1}}, {{0, 2}}, true},
        {"one segment containing two goal segments", {{0, 2}}, {{0, 1}, {1, 2}}, true},
        {"partial overlap", {{0, 2}}, {{1, 3}}, false},
        {"an extra segment off the goal", {{0, 2}, {5, 6}}, {{0, 2}}, false},
        {"a goal segment left bare", {{0, 2}}, {{0, 2}, {2, 12}}, false},
        {"shared end is not related", {{0, 2}}, {{2, 4}}, false},
        {"duplicates of two sets match one goal", {{6, 8}, {8, 6}}, {{6, 8}}, true},
        {"vertical pieces", {{2, 7}, {17, 12}}, {{2, 22}}, true},
        {"parallel is not related", {{5, 9}}, {{0, 4}}, false},
        {"the Normal tutorial's figure", {{6, 2}, {8, 2}, {18, 14}, {8, 14}, {16, 22}, {18, 22}, {6, 10}, {16, 10}},
         {{2, 6}, {2, 8}, {8, 14}, {14, 18}, {18, 22}, {22, 16}, {16, 10}, {10, 6}}, true},
        {"empty board against a figure", {}, {{0, 1}}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(BoardRules::CheckWin2(c.board, c.goal), c.won) << c.name;
}

// A bend replaces the segment at index with two legs, from its ends to the target. A leg may not
// cross another segment, nor equal, contain or lie inside one; meeting at a dot where one of them
// ends, or overlapping partly, is allowed. Bending 1-3 onto 22 fails because both legs cut through
// 10-14, while 1-6 onto 3 passes because leg 1-3 shares only 1-2 with 0-2.
TEST(IsBendLegal, Cases) {
    struct Case { const char* name; Segments set; std::size_t index; int target; bool legal; };
    const Case cases[] = {
        {"onto a free dot", {{6, 8}}, 0, 2, true},
        {"onto its own first end", {{6, 8}}, 0, 6, false},
        {"onto its own second end", {{6, 8}}, 0, 8, false},
        {"onto the dot in its middle splits it", {{6, 8}}, 0, 7, true},
        {"in line beyond an end (the legs overlap)", {{0, 1}}, 0, 2, true},
        {"a leg crosses another segment", {{10, 14}, {1, 3}}, 1, 22, false},
        {"legs cross at a dot inside both", {{2, 22}, {10, 11}}, 1, 13, false},
        {"a leg coincides with another segment", {{6, 2}, {6, 8}}, 1, 2, false},
        {"a leg lies inside another segment", {{0, 4}, {1, 6}}, 1, 2, false},
        {"a leg contains another segment", {{1, 2}, {0, 5}}, 1, 3, false},
        {"a leg overlaps another only partly", {{0, 2}, {1, 6}}, 1, 3, true},
        {"legs meet another segment at a dot (T)", {{0, 4}, {10, 12}}, 1, 2, true},
        {"legs share an end dot with another", {{0, 12}, {12, 14}}, 1, 4, true},
        {"not a dot", {{6, 8}}, 0, 25, false},
        {"no such segment", {{6, 8}}, 1, 2, false},
    };
    for (const Case& c : cases) EXPECT_EQ(BoardRules::IsBendLegal(c.set, c.index, c.target), c.legal) << c.name;
}

TEST(BoardRules, TheCardPositionChangesWhatCrosses) {
    // 12-20 and 16-8 lie on one diagonal and share only the piece 12-16: no crossing on the
    // card-local grid. Moved by (0, -0.78), the rounded positions give the two slightly different
    // slopes and a meeting point inside both, as the board computes it on world positions.
    using BoardRules::kCardAtNext;
    using BoardRules::kCardAtStart;
    EXPECT_FALSE(BoardRules::Crosses(12, 20, 16, 8));
    EXPECT_FALSE(BoardRules::Crosses(12, 20, 16, 8, kCardAtStart));
    EXPECT_TRUE(BoardRules::Crosses(12, 20, 16, 8, kCardAtNext));
    EXPECT_FALSE(BoardRules::Crosses(12, 20, 8, 16, kCardAtNext));  // the order of the ends counts too

    // Bending 12-14 onto 20 makes the legs 12-20 and 14-20. The first is the pair checked above
    // against 16-8, so the crossing that appears at the moved card turns a legal bend into a
    // refused one.
    const Segments set{{16, 8}, {12, 14}};
    EXPECT_TRUE(BoardRules::IsBendLegal(set, 1, 20));
    EXPECT_TRUE(BoardRules::IsBendLegal(set, 1, 20, kCardAtStart));
    EXPECT_FALSE(BoardRules::IsBendLegal(set, 1, 20, kCardAtNext));

    // The comparison is exact because the crossing above depends on how the sum rounds: the card's
    // offset has to be added to the dot's local position in float, not merely come close.
    const Vector3 dot = BoardRules::DotPosition(20, kCardAtNext);
    EXPECT_EQ(dot.x, -3.2f);
    EXPECT_EQ(dot.y, -3.2f + -0.78f);
}

TEST(IsBendLegal, OnlyTheSegmentsGivenBlock) {
    // The other colour of Double mode is a separate list, so it never blocks a bend.
    const Segments second{{10, 14}};
    const Segments first{{1, 3}};
    // Both legs, 1-22 and 3-22, would cut 10-14, but that segment is not in the list passed in.
    EXPECT_TRUE(BoardRules::IsBendLegal(first, 0, 22));
    Segments together = first;
    together.insert(together.end(), second.begin(), second.end());
    // The second set is appended, so index 0 still means 1-3.
    EXPECT_FALSE(BoardRules::IsBendLegal(together, 0, 22));
}

TEST(ApplyBend, RemovesTheSegmentAndAppendsItsLegsInOrder) {
    const Segments set{{6, 8}, {8, 18}, {16, 18}};
    const Segments after = BoardRules::ApplyBend(set, 0, 2);
    // Removing entry 0 moves the later segments down by one, so an index taken before a bend is
    // stale after it. The legs go to the end, each from an old end to the new dot.
    EXPECT_EQ(after, (Segments{{8, 18}, {16, 18}, {6, 2}, {8, 2}}));
    // The leg is stored as 8-2 and asked for as 2-8: the lookup ignores the order of the ends. A
    // segment that is gone gives -1.
    EXPECT_EQ(BoardRules::FindSegment(after, 2, 8), 3);
    EXPECT_EQ(BoardRules::FindSegment(after, 6, 8), -1);
}

// Plays the tutorial through the rules alone. Each bend removes one segment and adds two, so four
// segments become the goal's eight, and the board must not count as won before the last one.
TEST(NormalTutorial, ItsFourBendsAreLegalAndWin) {
    const Segments goal{{2, 6}, {2, 8}, {8, 14}, {14, 18}, {18, 22}, {22, 16}, {16, 10}, {10, 6}};
    Segments board{{6, 8}, {8, 18}, {16, 18}, {6, 16}};
    const int steps[][3] = {{6, 8, 2}, {18, 8, 14}, {16, 18, 22}, {6, 16, 10}};
    for (const auto& step : steps) {
        EXPECT_FALSE(BoardRules::CheckWin2(board, goal));
        // Looked up afresh at each step, since the previous bend shifted the list. The check for
        // -1 has to come before the cast, which would turn it into a huge index.
        const int index = BoardRules::FindSegment(board, step[0], step[1]);
        ASSERT_GE(index, 0);
        ASSERT_TRUE(BoardRules::IsBendLegal(board, static_cast<std::size_t>(index), step[2]));
        board = BoardRules::ApplyBend(board, static_cast<std::size_t>(index), step[2]);
    }
    EXPECT_TRUE(BoardRules::CheckWin2(board, goal));
}

}  // namespace
