// Which segment a press picks where touch areas overlap: the line nearest the finger, then the
// nearest middle. The layouts are the ones players met on the board.
#include <gtest/gtest.h>

#include "rules/LinePick.h"
#include "rules/Board.h"

namespace {

using rules::Segment;

Vector2 Dot(int id) {
    const Vector3 p = rules::DotPosition(id);
    return {p.x, p.y};
}
Vector2 Middle(int a, int b) { return (Dot(a) + Dot(b)) * 0.5f; }

std::vector<LinePick::TouchArea> Areas(const std::vector<Segment>& segments) {
    std::vector<LinePick::TouchArea> areas;
    for (const Segment& s : segments) areas.push_back({Dot(s.pc1), Dot(s.pc2)});
    return areas;
}

TEST(PickSegment, GivesThePressToTheSegmentMeant) {
    struct Case { const char* name; std::vector<Segment> segments; Vector2 press; int picked; };
    const Case cases[] = {
        {"a segment lying inside another: its middle", {{2, 11}, {20, 2}}, Middle(2, 11), 0},
        {"... and the longer one's middle, where the shorter ends", {{2, 11}, {20, 2}}, Middle(20, 2), 1},
        {"a middle on a dot where another segment ends", {{2, 12}, {15, 7}}, Middle(2, 12), 0},
        {"the same, listed the other way", {{15, 7}, {2, 12}}, Middle(2, 12), 1},
        {"a middle on the dot another one starts from", {{5, 15}, {10, 11}}, Middle(5, 15), 0},
        {"near a shared corner, the line the finger is on", {{6, 8}, {6, 16}}, Dot(6) + Vector2{0.4f, -0.1f}, 0},
        {"... and the other side of the corner", {{6, 8}, {6, 16}}, Dot(6) + Vector2{0.1f, -0.4f}, 1},
        {"a short segment inside a longer one with the same middle", {{10, 14}, {11, 13}}, Middle(11, 13), 1},
        {"... the longer one beyond the short one's end", {{10, 14}, {11, 13}}, Middle(10, 11), 0},
        {"one touch area only", {{0, 2}, {20, 22}}, Dot(1) + Vector2{0, -0.45f}, 0},
        {"on no touch area", {{0, 2}, {20, 22}}, Dot(1) + Vector2{0, -0.55f}, -1},
        {"on the edge of a touch area", {{10, 14}}, Dot(12) + Vector2{0, -0.5f}, 0},
        {"no segments", {}, Dot(12), -1},
    };
    for (const Case& c : cases) EXPECT_EQ(LinePick::PickSegment(Areas(c.segments), c.press), c.picked) << c.name;
}

// Each rule of the order decides whichever way round the two segments are listed; only when
// every rule ties does the list decide, for the later one (drawn on top).
TEST(PickSegment, EachRuleDecidesInEitherListOrder) {
    struct Case { const char* name; Segment first, second; Vector2 press; Segment picked; };
    const Vector2 nearCorner = Dot(2) + Vector2{-0.3f, -0.3005f};  // 5e-4 nearer 2-22's line than 0-2's
    const Case cases[] = {
        {"the nearer line", {6, 8}, {6, 16}, Dot(6) + Vector2{0.4f, -0.1f}, {6, 8}},
        {"the nearer line, though the other's middle is nearer", {10, 12}, {7, 17}, Dot(12) + Vector2{-0.45f, 0.1f},
         {10, 12}},
        {"lines as near, the nearer middle", {2, 11}, {20, 2}, Middle(2, 11), {2, 11}},
        {"lines nearer by less than the rounding, the nearer middle", {0, 2}, {2, 22}, nearCorner, {0, 2}},
        {"lines and middles as near, the shorter", {10, 14}, {11, 13}, Middle(11, 13), {11, 13}},
    };
    for (const Case& c : cases) {
        for (const bool swapped : {false, true}) {
            const std::vector<Segment> listed = swapped ? std::vector<Segment>{c.second, c.first}
                                                        : std::vector<Segment>{c.first, c.second};
            const int picked = LinePick::PickSegment(Areas(listed), c.press);
            ASSERT_GE(picked, 0) << c.name;
            EXPECT_EQ(listed[std::size_t(picked)], c.picked) << c.name << (swapped ? ", listed the other way" : "");
        }
    }
    // The same area twice: nothing tells them apart but the list.
    EXPECT_EQ(LinePick::PickSegment(Areas({{6, 8}, {8, 6}}), Middle(6, 8)), 1);
    EXPECT_EQ(LinePick::PickSegment(Areas({{8, 6}, {6, 8}, {20, 22}}), Middle(6, 8)), 1);
}

// Two segments through one middle, on every card the game lays out: the shorter takes a press
// there, and of two as long the later one does, whichever way the rounding of the card's offset
// parts their distances.
TEST(PickSegment, OneMiddleGoesToTheShorterThenToTheLaterWhereverTheCardSits) {
    auto at = [](int id, Vector3 card) {
        const Vector3 p = rules::DotPosition(id, card);
        return Vector2{p.x, p.y};
    };
    int pairs = 0;
    for (const Vector3 card : {Vector3{}, rules::kCardAtStart, rules::kCardAtNext}) {
        std::vector<Segment> all;
        for (int a = 0; a < rules::kDotCount; ++a)
            for (int b = a + 1; b < rules::kDotCount; ++b) all.push_back({a, b});
        for (const Segment& s : all) {
            for (const Segment& t : all) {
                const int rows = s.pc1 / 5 + s.pc2 / 5, cols = s.pc1 % 5 + s.pc2 % 5;
                if (!(s.pc1 < t.pc1 || (s.pc1 == t.pc1 && s.pc2 < t.pc2))) continue;
                if (t.pc1 / 5 + t.pc2 / 5 != rows || t.pc1 % 5 + t.pc2 % 5 != cols) continue;  // one middle
                auto length2 = [](Segment x) {
                    const int dr = x.pc1 / 5 - x.pc2 / 5, dc = x.pc1 % 5 - x.pc2 % 5;
                    return dr * dr + dc * dc;
                };
                const std::vector<LinePick::TouchArea> listed{{at(s.pc1, card), at(s.pc2, card)},
                                                              {at(t.pc1, card), at(t.pc2, card)}};
                const Vector2 middle = (listed[0].end1 + listed[0].end2) * 0.5f;
                const int expected = length2(s) == length2(t) ? 1 : (length2(s) < length2(t) ? 0 : 1);
                const std::vector<LinePick::TouchArea> reversed{listed[1], listed[0]};
                EXPECT_EQ(LinePick::PickSegment(listed, middle), expected)
                    << s.pc1 << "-" << s.pc2 << " and " << t.pc1 << "-" << t.pc2 << ", card y " << card.y;
                EXPECT_EQ(LinePick::PickSegment(reversed, middle), length2(s) == length2(t) ? 1 : 1 - expected)
                    << t.pc1 << "-" << t.pc2 << " and " << s.pc1 << "-" << s.pc2 << ", card y " << card.y;
                ++pairs;
            }
        }
    }
    EXPECT_GT(pairs, 100);
}

TEST(PickSegment, HoldsOnTheShiftedCardsOfTheGame) {
    // The card's fractional offsets round the dots' positions; equal distances stay equal.
    for (const Vector3 card : {rules::kCardAtStart, rules::kCardAtNext}) {
        const std::vector<Segment> inside{{20, 2}, {2, 11}};
        EXPECT_EQ(LinePick::PickAtMiddle(inside, 1, card), 1) << card.y;
        EXPECT_EQ(LinePick::PickAtMiddle(inside, 0, card), 0) << card.y;
        EXPECT_EQ(LinePick::PickAtMiddle({{15, 7}, {2, 12}}, 1, card), 1) << card.y;
    }
    // Of two segments with one middle the shorter takes it, so the longer is not picked there.
    EXPECT_EQ(LinePick::PickAtMiddle({{10, 14}, {11, 13}}, 0), 1);
}

}  // namespace
