// The keyboard's ways over the board: the arrows reach the dot in their direction from every
// spot the drag point can be on, wherever the card sits, and Tab's reading order.
#include <gtest/gtest.h>

#include "board/KeyboardMoves.h"
#include "rules/Board.h"

namespace {

using rules::DotPosition;
using rules::kDotCount;
using rules::kGridSize;

// The dot an arrow should reach, on the exact grid in half spacings: at least a quarter spacing
// ahead, no farther aside than ahead, the least ahead plus twice aside, the lower id among equals.
int ExpectedStep(int fromRow2, int fromCol2, int dirRow, int dirCol) {
    int best = -1, bestScore = 0;
    for (int id = 0; id < kDotCount; ++id) {
        // Rows count downwards; "ahead" is along the arrow.
        const int dRow = 2 * (id / kGridSize) - fromRow2, dCol = 2 * (id % kGridSize) - fromCol2;
        const int along = -dRow * dirRow + dCol * dirCol;
        const int across = std::abs(-dRow * dirCol - dCol * dirRow);
        if (2 * along < 1 || across > along) continue;  // along in half spacings, at least 0.5
        const int score = along + 2 * across;
        if (best < 0 || score < bestScore) best = id, bestScore = score;
    }
    return best;
}

TEST(KeyboardMoves, AnArrowReachesTheDotInItsDirectionFromEveryMiddleAndDot) {
    struct Arrow {
        const char* name;
        Vector3 direction;
        int dirRow, dirCol;  // up the board is row -1
    };
    const Arrow arrows[] = {{"Up", {0, 1, 0}, 1, 0}, {"Down", {0, -1, 0}, -1, 0}, {"Left", {-1, 0, 0}, 0, -1},
                            {"Right", {1, 0, 0}, 0, 1}};
    for (const Vector3 card : {Vector3{}, rules::kCardAtStart, rules::kCardAtNext}) {
        std::vector<Vector3> dots;
        for (int id = 0; id < kDotCount; ++id) dots.push_back(DotPosition(id, card));
        for (int a = 0; a < kDotCount; ++a) {
            for (int b = a; b < kDotCount; ++b) {  // b == a: the drag point on a dot
                const Vector3 from = (dots[a] + dots[b]) * 0.5f;
                const int row2 = a / kGridSize + b / kGridSize, col2 = a % kGridSize + b % kGridSize;
                for (const Arrow& arrow : arrows) {
                    SCOPED_TRACE(std::string(arrow.name) + " from the middle of " + std::to_string(a) + "-" +
                                 std::to_string(b) + ", card y " + std::to_string(card.y));
                    // Up in world y is row -1: the exact check takes the arrow in rows and columns.
                    EXPECT_EQ(KeyboardMoves::ArrowStep(from, arrow.direction, dots),
                              ExpectedStep(row2, col2, arrow.dirRow, arrow.dirCol));
                }
            }
        }
    }
}

TEST(KeyboardMoves, ReadingOrderGoesRowByRowFromTheTopThenLeftToRight) {
    using KeyboardMoves::ReadingPlace;
    // By the middles: 0-2 (top row), then 4-14 (between rows 0 and 2), 10-12, 19-24, 20-22.
    EXPECT_LT(ReadingPlace(2, 0), ReadingPlace(14, 4));
    EXPECT_LT(ReadingPlace(4, 14), ReadingPlace(10, 12));
    EXPECT_LT(ReadingPlace(10, 12), ReadingPlace(19, 24));
    EXPECT_LT(ReadingPlace(24, 19), ReadingPlace(20, 22));
    // In one row of middles, from the left.
    EXPECT_LT(ReadingPlace(0, 6), ReadingPlace(2, 6));
    // One middle for two segments (11-13 inside 10-14): by their ends, either way round.
    EXPECT_LT(ReadingPlace(14, 10), ReadingPlace(11, 13));
    EXPECT_EQ(ReadingPlace(13, 11), ReadingPlace(11, 13));
}

}  // namespace
