// The board's segment geometry on the dots of the main card: inside tests, crossings (including
// vertical segments) and the facts about the grid that the level solver relies on.
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/Board.h"
#include "rules/Geometry.h"

namespace {

using BoardGeometry::CrossPoint;
using BoardGeometry::IsCBetweenAB;
using BoardGeometry::kNoCross;
using rules::DotPosition;

Vector3 P(int id) { return DotPosition(id); }

// Position of c along the direction a → b, in integer units.
int Along(int a, int b, int c) {
    return (b % 5 - a % 5) * (c % 5 - a % 5) + (b / 5 - a / 5) * (c / 5 - a / 5);
}

// Integer cross product of (b − a) and (c − a) in grid steps: 0 when the three dots are in line.
int Cross(int a, int b, int c) {
    const int ax = a % 5, ay = a / 5, bx = b % 5, by = b / 5, cx = c % 5, cy = c / 5;
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

TEST(DotPosition, MatchesTheMainCardGrid) {
    EXPECT_EQ(P(0), Vector3(-3.2f, 3.2f, 0));
    EXPECT_EQ(P(12), Vector3(0, 0, 0));
    EXPECT_EQ(P(24), Vector3(3.2f, -3.2f, 0));
    EXPECT_EQ(P(7), Vector3(0, 1.6f, 0));
    EXPECT_EQ(P(19).x, -P(15).x);  // the grid is exactly symmetric
}

TEST(IsCBetweenAB, Cases) {
    struct Case { const char* name; Vector3 a, b, c; bool inside; };
    const Case cases[] = {
        {"middle dot", P(0), P(2), P(1), true},
        {"vertical middle", P(2), P(22), P(12), true},
        {"diagonal middle", P(24), P(0), P(12), true},
        {"an end", P(0), P(2), P(2), false},
        {"the other end", P(0), P(2), P(0), false},
        {"A equals B", P(3), P(3), P(3), false},
        {"off the line", P(0), P(2), P(6), false},
        {"beyond an end", P(0), P(1), P(2), false},
        {"just beyond an end, within the slack", P(0), P(1), P(1) + Vector3(0.004f, 0, 0), true},
        {"beyond the slack", P(0), P(1), P(1) + Vector3(0.02f, 0, 0), false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsCBetweenAB(c.a, c.b, c.c), c.inside) << c.name;
}

TEST(LineAIsPartOfLineB, Cases) {
    struct Case { const char* name; int a1, a2, b1, b2; bool part; };
    const Case cases[] = {
        {"identical", 0, 2, 0, 2, false},
        {"identical reversed", 2, 0, 0, 2, false},
        {"strictly inside", 1, 2, 0, 3, true},
        {"shares first end", 0, 1, 0, 2, true},
        {"shares end, reversed", 1, 0, 2, 0, true},
        {"shares second end", 3, 4, 1, 4, true},
        {"containing", 0, 2, 0, 1, false},
        {"partial overlap", 0, 2, 1, 3, false},
        {"vertical inside", 5, 10, 0, 20, true},
        {"diagonal inside", 6, 18, 0, 24, true},
        {"parallel", 5, 6, 0, 1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rules::LiesInside({c.a1, c.a2}, {c.b1, c.b2}), c.part) << c.name;
    }
}

TEST(CrossPoint, Cases) {
    struct Case { const char* name; int p1, p2, c1, c2; bool crosses; Vector3 at; };
    const Vector3 none{kNoCross, kNoCross, kNoCross};
    const Case cases[] = {
        {"identical gives the middle", 0, 2, 0, 2, true, P(1)},
        {"identical reversed", 2, 0, 0, 2, true, P(1)},
        {"P inside C gives P's middle", 6, 8, 5, 9, true, P(7)},
        {"C inside P gives C's middle", 10, 14, 11, 13, true, P(12)},
        {"shared end along a line is inside", 0, 1, 0, 2, true, (P(0) + P(1)) / 2},
        {"diagonals cross at the centre", 0, 24, 4, 20, true, P(12)},
        {"vertical across horizontal", 2, 22, 10, 14, true, P(12)},
        {"horizontal across vertical", 10, 14, 22, 2, true, P(12)},
        {"crossing between dots", 0, 9, 4, 5, true, Vector3(0, 2.4f, 0)},
        {"shared end only", 0, 12, 12, 14, false, none},
        {"T at a dot of the other", 10, 14, 2, 12, false, none},
        {"T whose foot is this end", 2, 12, 10, 14, false, none},
        {"parallel", 0, 4, 5, 9, false, none},
        {"collinear partial overlap", 0, 2, 1, 3, false, none},
        {"vertical partial overlap, same way", 0, 10, 5, 15, false, none},
        {"vertical partial overlap, opposite ways", 0, 10, 15, 5, false, none},
        {"vertical apart, opposite ways", 0, 5, 20, 15, false, none},
        {"vertical parallel", 0, 5, 1, 6, false, none},
        {"vertical inside vertical", 5, 10, 0, 20, true, (P(5) + P(10)) / 2},
        {"passes by without meeting", 0, 6, 3, 9, false, none},
    };
    for (const Case& c : cases) {
        const Vector3 got = CrossPoint(P(c.p1), P(c.p2), P(c.c1), P(c.c2));
        EXPECT_EQ(got.x != kNoCross, c.crosses) << c.name;
        if (c.crosses) {
            EXPECT_NEAR(got.x, c.at.x, 1e-4f) << c.name;
            EXPECT_NEAR(got.y, c.at.y, 1e-4f) << c.name;
        } else {
            EXPECT_EQ(got, none) << c.name;
        }
    }
}

TEST(CrossPoint, OppositeVerticalSegmentsMeetAtNotANumber) {
    // Opposite infinite slopes differ, so the general formula runs and must reject its NaN.
    const Vector3 got = CrossPoint(P(2), P(7), P(17), P(12));
    EXPECT_EQ(got.x, kNoCross);
}

// The solver keeps segments as unordered pairs; that is sound only if, on this grid, whether two
// segments cross depends neither on the order of their ends nor on which one is asked about.
TEST(CrossPoint, OnTheGridDependsOnlyOnTheTwoSegments) {
    int mismatches = 0;
    for (int a = 0; a < 25; ++a)
        for (int b = a + 1; b < 25; ++b)
            for (int c = 0; c < 25; ++c)
                for (int d = c + 1; d < 25; ++d) {
                    const bool first = rules::Crosses({a, b}, {c, d});
                    if (rules::Crosses({b, a}, {c, d}) != first || rules::Crosses({a, b}, {d, c}) != first ||
                        rules::Crosses({b, a}, {d, c}) != first || rules::Crosses({c, d}, {a, b}) != first ||
                        rules::Crosses({d, c}, {b, a}) != first) {
                        ++mismatches;
                    }
                }
    EXPECT_EQ(mismatches, 0);
}

// Collinear segments of the grid that overlap only partly never cross, and nested ones always do.
TEST(CrossPoint, CollinearGridSegmentsCrossExactlyWhenNested) {
    for (int a = 0; a < 25; ++a)
        for (int b = a + 1; b < 25; ++b)
            for (int c = 0; c < 25; ++c)
                for (int d = c + 1; d < 25; ++d) {
                    const bool onOneLine = Cross(a, b, c) == 0 && Cross(a, b, d) == 0;
                    if (!onOneLine) continue;
                    // Positions along the line in integer steps; nested = one span within the other.
                    const int ta = 0, tb = Along(a, b, b), tc = Along(a, b, c), td = Along(a, b, d);
                    const int lo = std::min(tc, td), hi = std::max(tc, td);
                    const bool nested = (lo <= ta && tb <= hi) || (ta <= lo && hi <= tb);
                    EXPECT_EQ(rules::Crosses({a, b}, {c, d}), nested) << a << "-" << b << " vs " << c << "-" << d;
                }
}

}  // namespace
