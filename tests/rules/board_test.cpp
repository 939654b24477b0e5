// The board model: the win test, the bend with each of its refusals, undoing a bend, the shown
// dots and the exact drawing, on the boards a player meets.
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/Board.h"
#include "rules/Geometry.h"

namespace {

using rules::Board;
using rules::Move;
using rules::Refusal;
using rules::Segment;
using Segments = std::vector<Segment>;

// Brings a set into one standard form, the lower end first in each segment and the segments in
// ascending order, so that == on two results ignores the order of segments and the direction they
// were drawn in. Duplicates stay, so the number of copies still counts. The set comes in by value,
// which leaves the caller's order alone.
Segments Sorted(Segments set) {
    for (Segment& s : set)
        if (s.pc1 > s.pc2) std::swap(s.pc1, s.pc2);
    std::sort(set.begin(), set.end(), [](Segment a, Segment b) { return a.pc1 != b.pc1 ? a.pc1 < b.pc1 : a.pc2 < b.pc2; });
    return set;
}

// The rows fix the win rule: each board segment must be related to a goal segment, and each goal
// segment to a board segment. Related means identical or one inside the other, whichever way round
// the ends are named. Full cover is not required: 2-7 and 17-12 win against 2-22 although 7-12 and
// 17-22 stay bare.
TEST(IsWon, Cases) {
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
    for (const Case& c : cases) EXPECT_EQ(rules::IsWon(c.board, c.goal), c.won) << c.name;
}

TEST(IsWon, BothSetsTogetherMatchTheOneGoal) {
    const Segments goal{{6, 12}, {12, 8}, {16, 12}, {12, 18}};
    EXPECT_TRUE(rules::IsWon(Board{{Segments{{6, 12}, {8, 12}}, Segments{{16, 12}, {18, 12}}}}, goal));
    // 16-18 runs level along its row, so it lies on neither 16-12 nor 12-18: it is off the goal,
    // and those two goal segments are left without a partner.
    EXPECT_FALSE(rules::IsWon(Board{{Segments{{6, 12}, {8, 12}}, Segments{{16, 18}}}}, goal));
}

// A bend replaces a segment by two legs, from each of its ends to the target, and the legs are
// tested against the rest of the set. Touching at an end of either is allowed, and so is a partial
// overlap; a leg equal to, inside or around another segment is an Overlap. For example 10-11 bent
// onto 13 gives 10-13 and 11-13, and 2-22 cuts both at 12.
TEST(CheckBend, Refusals) {
    struct Case { const char* name; Segments set; Segment segment; int target; Refusal refusal; };
    const Case cases[] = {
        {"onto a free dot", {{6, 8}}, {6, 8}, 2, Refusal::None},
        {"named the other way round", {{6, 8}}, {8, 6}, 2, Refusal::None},
        {"onto its own first end", {{6, 8}}, {6, 8}, 6, Refusal::OwnEnd},
        {"onto its own second end", {{6, 8}}, {6, 8}, 8, Refusal::OwnEnd},
        {"onto the dot in its middle splits it", {{6, 8}}, {6, 8}, 7, Refusal::None},
        {"in line beyond an end (the legs overlap)", {{0, 1}}, {0, 1}, 2, Refusal::None},
        {"a leg crosses another segment", {{10, 14}, {1, 3}}, {1, 3}, 22, Refusal::Crossing},
        {"legs cross at a dot inside both", {{2, 22}, {10, 11}}, {10, 11}, 13, Refusal::Crossing},
        {"a leg coincides with another segment", {{6, 2}, {6, 8}}, {6, 8}, 2, Refusal::Overlap},
        {"a leg lies inside another segment", {{0, 4}, {1, 6}}, {1, 6}, 2, Refusal::Overlap},
        {"a leg contains another segment", {{1, 2}, {0, 5}}, {0, 5}, 3, Refusal::Overlap},
        {"a leg overlaps another only partly", {{0, 2}, {1, 6}}, {1, 6}, 3, Refusal::None},
        {"legs meet another segment at a dot (T)", {{0, 4}, {10, 12}}, {10, 12}, 2, Refusal::None},
        {"legs share an end dot with another", {{0, 12}, {12, 14}}, {12, 14}, 4, Refusal::None},
        {"not a dot", {{6, 8}}, {6, 8}, 25, Refusal::NotADot},
        {"below the first dot", {{6, 8}}, {6, 8}, -1, Refusal::NotADot},
        {"no such segment (a step out of order)", {{6, 8}}, {6, 7}, 2, Refusal::NoSuchSegment},
    };
    // The second set is empty and the move names set 0, so the verdict can come only from the
    // listed segments.
    for (const Case& c : cases)
        EXPECT_EQ(rules::CheckBend(Board{{c.set, {}}}, {0, c.segment, c.target}), c.refusal) << c.name;
}

TEST(CheckBend, OnlyTheSameSetBlocks) {
    // The two colours of Double mode pass through each other.
    const Board apart{{Segments{{1, 3}}, Segments{{10, 14}}}};
    // The leg 1-22 passes through 10-14 between 11 and 12, but that segment belongs to set 1 and
    // so does not count.
    EXPECT_EQ(rules::CheckBend(apart, {0, {1, 3}, 22}), Refusal::None);
    EXPECT_EQ(rules::CheckBend(apart, {1, {10, 14}, 2}), Refusal::None);
    EXPECT_EQ(rules::CheckBend(apart, {1, {1, 3}, 22}), Refusal::NoSuchSegment);
    // There are just two sets, 0 and 1; a set index of 2 is answered with a refusal like a segment
    // that is not there.
    EXPECT_EQ(rules::CheckBend(apart, {2, {1, 3}, 22}), Refusal::NoSuchSegment);
    const Board together{{Segments{{1, 3}, {10, 14}}, {}}};
    EXPECT_EQ(rules::CheckBend(together, {0, {1, 3}, 22}), Refusal::Crossing);
}

// The game shows its crossing marker where the blocker says, on the card-local grid.
TEST(FindBlocker, NamesTheFirstSegmentMetAndWhere) {
    // The legs of 1-3 also start on 0-4, at the dots 1 and 3, but touching with an end does not
    // block, so the answer is index 1 and not 0.
    const Segments set{{0, 4}, {10, 14}, {1, 3}};
    const auto crossing = rules::FindBlocker(set, 2, 22);  // 1-22 meets 10-14 halfway between 11 and 12
    ASSERT_TRUE(crossing);
    EXPECT_EQ(crossing->index, 1u);
    EXPECT_EQ(crossing->kind, Refusal::Crossing);
    // Halfway between columns 1 and 2 is −3.2 + 1.5 × 1.6 = −0.8, and the third row is y = 0. The
    // other leg, 3-22, meets 10-14 at x = 0.8, so this also fixes that the leg from the first end
    // is reported.
    EXPECT_NEAR(crossing->at.x, -0.8f, 1e-5f);
    EXPECT_NEAR(crossing->at.y, 0, 1e-5f);

    EXPECT_FALSE(rules::FindBlocker({{0, 4}, {6, 8}}, 1, 2)) << "the legs meet 0-4 at the dot 2 only";
    const auto inside = rules::FindBlocker({{0, 4}, {1, 6}}, 1, 2);  // the leg 1-2 lies inside 0-4
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->index, 0u);
    EXPECT_EQ(inside->kind, Refusal::Overlap);
    // An overlap has no single meeting point, so the middle of the leg stands for it: halfway
    // between (−1.6, 3.2) and (0, 3.2).
    EXPECT_EQ(inside->at, (rules::DotPosition(1) + rules::DotPosition(2)) * 0.5f);
}

TEST(Bend, RemovesTheSegmentAndAppendsItsLegsInOrder) {
    const Board start{{Segments{{6, 8}, {8, 18}, {16, 18}}, Segments{{0, 4}}}};
    // The move names the segment as 8-6 while the set holds 6-8. The legs follow the stored order,
    // 6-2 before 8-2, each with the target as its second end.
    const Board after = rules::Bend(start, {0, {8, 6}, 2});
    EXPECT_EQ(after.sets[0], (Segments{{8, 18}, {16, 18}, {6, 2}, {8, 2}}));
    EXPECT_EQ(after.sets[1], start.sets[1]);
    EXPECT_EQ(rules::Bend(start, {0, {6, 7}, 2}), start) << "no such segment: nothing changes";
    EXPECT_EQ(rules::Bend(start, {1, {6, 8}, 2}), start) << "a segment of the other set";
}

// Undo takes bends back latest first, also when two bends went onto one dot; each set's
// history is its own.
TEST(Unbend, TakesTheBendsBackLatestFirst) {
    const Board start{{Segments{{0, 2}, {10, 12}, {4, 14}}, Segments{{20, 22}}}};
    // After the first two moves four legs end at dot 6: 0-6, 2-6, 10-6 and 12-6. The target alone
    // cannot tell which two belong together; the ends kept in the move do.
    const Move moves[] = {{0, {0, 2}, 6}, {0, {10, 12}, 6}, {1, {20, 22}, 16}, {0, {14, 4}, 8}};
    // boards[i] is the position before moves[i], and the last entry the one after all four.
    std::vector<Board> boards{start};
    for (const Move& m : moves) {
        ASSERT_EQ(rules::CheckBend(boards.back(), m), Refusal::None);
        boards.push_back(rules::Bend(boards.back(), m));
    }
    Board board = boards.back();
    for (int i = 3; i >= 0; --i) {
        board = rules::Unbend(board, moves[i]);
        // Undoing changes the order within a set, so both sides are sorted first. Both sets are
        // compared each time, which shows that undoing in one leaves the other as it was.
        for (int set = 0; set < 2; ++set)
            EXPECT_EQ(Sorted(board.sets[set]), Sorted(boards[i].sets[set])) << "undo " << i << ", set " << set;
    }
    // The restored segment goes to the end of its set, with its ends as it had them.
    EXPECT_EQ(rules::Unbend(boards[1], moves[0]).sets[0], (Segments{{10, 12}, {4, 14}, {0, 2}}));
}

TEST(ShownDots, AreTheEndsOfEitherSet) {
    const Board board{{Segments{{6, 8}}, Segments{{8, 18}, {16, 17}}}};
    std::vector<int> shown;
    for (int id = 0; id < rules::kDotCount; ++id)
        if (rules::ShownDots(board)[static_cast<std::size_t>(id)]) shown.push_back(id);
    // Dot 8 ends a segment in both sets and is listed once, as the result holds one flag for each
    // dot.
    EXPECT_EQ(shown, (std::vector<int>{6, 8, 16, 17, 18}));
    // A dot the segment passes over is not shown, and the middle dot of a split is.
    EXPECT_FALSE(rules::ShownDots(board)[7]);
    EXPECT_TRUE(rules::ShownDots(rules::Bend(board, {0, {6, 8}, 7}))[7]);
}

// Winning and drawing exactly are separate: exact asks for the same stretches between neighbouring
// dots, however they are cut or repeated. The piece 0-1 wins against 0-2, yet 1-2 is missing, so
// it is not exact.
TEST(IsExactDrawing, TheWinThatLooksLikeTheGoal) {
    struct Case { const char* name; Segments board, goal; bool won, exact; };
    const Case cases[] = {
        {"the same strokes", {{0, 2}}, {{0, 2}}, true, true},
        {"cut into pieces", {{0, 1}, {2, 1}}, {{0, 2}}, true, true},
        {"a short piece inside a long goal stroke", {{0, 1}}, {{0, 2}}, true, false},
        {"a long stroke holding a goal piece", {{0, 2}}, {{0, 1}}, true, false},
        {"the right pieces, one drawn twice", {{0, 1}, {0, 1}, {1, 2}}, {{0, 2}}, true, true},
        {"a missing piece, no win", {{0, 1}}, {{0, 1}, {5, 6}}, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rules::IsWon(c.board, c.goal), c.won) << c.name;
        EXPECT_EQ(rules::IsExactDrawing(c.board, c.goal), c.exact) << c.name;
    }
    // Strokes are cut at each dot they pass, and a piece is coded as lower end × 25 + higher end,
    // unique because ids stay below 25. 0-2 gives 1 and 27; 12-24 gives 318 and 474.
    EXPECT_EQ(rules::FigureKey({{0, 2}, {12, 24}}), (std::vector<int>{0 * 25 + 1, 1 * 25 + 2, 12 * 25 + 18, 18 * 25 + 24}));
}

TEST(NormalTutorial, ItsFourBendsAreLegalAndDrawTheGoal) {
    const Segments goal{{2, 6}, {2, 8}, {8, 14}, {14, 18}, {18, 22}, {22, 16}, {16, 10}, {10, 6}};
    // The sides of a square; each bend pulls one side out to a dot beyond it, so four bends make
    // the goal's eight strokes.
    Board board{{Segments{{6, 8}, {8, 18}, {16, 18}, {6, 16}}, {}}};
    const Move steps[] = {{0, {6, 8}, 2}, {0, {18, 8}, 14}, {0, {16, 18}, 22}, {0, {6, 16}, 10}};
    for (const Move& step : steps) {
        // Checked before every step, so the win may come only with the last bend: until then a
        // side of the square is still off the goal.
        EXPECT_FALSE(rules::IsWon(board, goal));
        ASSERT_EQ(rules::CheckBend(board, step), Refusal::None);
        board = rules::Bend(board, step);
    }
    EXPECT_TRUE(rules::IsWon(board, goal));
    EXPECT_TRUE(rules::IsExactDrawing(board, goal));
}

// 12-20 and 16-8 lie on one diagonal and share only the piece 12-16. With the card at (0, −0.78)
// the dots' rounded world positions give two slightly different slopes and a meeting point
// inside both; the rules decide on the card-local grid, where the two only overlap in part.
TEST(CheckBend, IsDecidedOnTheCardLocalGrid) {
    using rules::DotPosition;
    EXPECT_TRUE(BoardGeometry::Crosses(DotPosition(12, rules::kCardAtNext), DotPosition(20, rules::kCardAtNext),
                                       DotPosition(16, rules::kCardAtNext), DotPosition(8, rules::kCardAtNext)));
    EXPECT_FALSE(rules::Crosses({12, 20}, {16, 8}));
    // The bend makes the leg 12-20, which shares only 12-16 with 16-8, and a partial overlap is
    // allowed. Judged by the world positions it would be refused as a crossing.
    EXPECT_EQ(rules::CheckBend(Board{{Segments{{16, 8}, {12, 14}}, {}}}, {0, {12, 14}, 20}), Refusal::None);

    const Vector3 dot = DotPosition(20, rules::kCardAtNext);
    EXPECT_EQ(dot.x, -3.2f);
    // Written as a sum so that it rounds as a float addition does; the comparison is exact, and a
    // decimal literal for the total might differ in the last bit.
    EXPECT_EQ(dot.y, -3.2f + -0.78f);
}

}  // namespace
