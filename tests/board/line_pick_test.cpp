// Which segment a press picks where touch areas overlap: the line nearest the finger, then the
// nearest middle. The layouts are the ones players met on the board.
#include <gtest/gtest.h>

#include "board/LinePick.h"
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
        {"no segments", {}, Dot(12), -1},
    };
    for (const Case& c : cases) EXPECT_EQ(LinePick::PickSegment(Areas(c.segments), c.press), c.picked) << c.name;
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
