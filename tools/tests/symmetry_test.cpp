// Duplicates under the square's symmetries, grid shifts and colour swaps, near copies of one
// figure, mirrored boards and reused starts.
#include <gtest/gtest.h>

#include "levels/Symmetry.h"
#include "LevelFixture.h"

namespace {

using namespace levels;

TEST(PuzzleKey, SameUnderSymmetryAndShiftOnly) {
    // A small V in the top-left corner: goal 0-6-2 from the start 0-2.
    const LevelFile v = Level({{0, 6}, {6, 2}}, {{0, 2}});
    struct Case { const char* name; LevelFile level; bool same; };
    const Case cases[] = {
        {"drawn in other pieces", Level({{6, 0}, {2, 6}}, {{2, 0}}), true},
        {"shifted right and down", Level({{6, 12}, {12, 8}}, {{6, 8}}), true},
        {"turned upside down", Level({{20, 16}, {16, 22}}, {{20, 22}}), true},
        {"turned a quarter", Level({{0, 6}, {6, 10}}, {{0, 10}}), true},
        {"mirrored into the far corner", Level({{24, 18}, {18, 14}}, {{24, 14}}), true},
        {"the same figure from another start", Level({{0, 6}, {6, 2}}, {{0, 6}, {6, 2}}), false},
        {"another figure", Level({{0, 6}, {6, 7}}, {{0, 7}}), false},
    };
    for (const Case& c : cases) EXPECT_EQ(PuzzleKey(c.level, false) == PuzzleKey(v, false), c.same) << c.name;
}

TEST(PuzzleKey, ColoursSwapOnlyWhereAsked) {
    const LevelFile a = Level({{6, 12}, {12, 8}, {16, 12}, {12, 18}}, {{6, 8}}, std::vector<Segment>{{16, 18}});
    const LevelFile swapped = Level({{6, 12}, {12, 8}, {16, 12}, {12, 18}}, {{16, 18}}, std::vector<Segment>{{6, 8}});
    const LevelFile b = Level({{6, 12}, {12, 8}, {16, 12}, {12, 18}}, {{6, 8}}, std::vector<Segment>{{16, 17}, {17, 18}});
    EXPECT_EQ(PuzzleKey(a, true), PuzzleKey(swapped, true));
    EXPECT_NE(PuzzleKey(a, true), PuzzleKey(b, true));
    // a and swapped are one puzzle even without the swap (upside down, each colour takes the
    // other's row), so the swap shows on a level that no symmetry maps onto its swapped self.
    const LevelFile lopsided = Level({{0, 6}, {6, 2}, {16, 22}, {22, 18}}, {{0, 2}}, std::vector<Segment>{{16, 18}});
    const LevelFile lopsidedSwapped = Level({{0, 6}, {6, 2}, {16, 22}, {22, 18}}, {{16, 18}}, std::vector<Segment>{{0, 2}});
    EXPECT_NE(PuzzleKey(lopsided, false), PuzzleKey(lopsidedSwapped, false));
    EXPECT_EQ(PuzzleKey(lopsided, true), PuzzleKey(lopsidedSwapped, true));
    EXPECT_NE(PuzzleKey(a, false), PuzzleKey(b, false));
    // The goal, an X through 12, drawn with two long strokes is the same figure.
    EXPECT_EQ(GoalKey(a.goal_line), GoalKey({{6, 18}, {8, 16}}));
}

TEST(NearCopy, ASmallerFigureInsideALargerOneThatAddsLittle) {
    const std::vector<Segment> square{{0, 2}, {2, 12}, {12, 10}, {10, 0}};  // 8 unit pieces
    struct Case { const char* name; std::vector<Segment> other; bool near; };
    const Case cases[] = {
        {"itself, shifted", {{12, 14}, {14, 24}, {24, 22}, {22, 12}}, true},
        {"one side short", {{0, 2}, {2, 12}, {12, 10}, {10, 5}}, true},
        {"with a tail of two pieces, turned: 25% more", {{0, 2}, {2, 12}, {12, 10}, {10, 0}, {12, 24}}, true},
        {"with three more pieces", {{0, 2}, {2, 12}, {12, 10}, {10, 0}, {12, 24}, {24, 23}}, false},
        {"two sides of it", {{0, 2}, {2, 12}}, false},
        {"a line", {{20, 24}}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NearCopy(square, c.other), c.near) << c.name;
        EXPECT_EQ(NearCopy(c.other, square), c.near) << c.name << ", the other way round";
    }
    // A house (16 pieces) and the same house with a door added (3 pieces): one picture.
    const std::vector<Segment> house{{10, 2}, {2, 14}, {10, 14}, {10, 20}, {14, 24}, {20, 24}};
    std::vector<Segment> withDoor = house;
    withDoor.insert(withDoor.end(), {{22, 17}, {17, 16}, {16, 21}});
    EXPECT_TRUE(NearCopy(house, withDoor));
}

TEST(Mirrors, FigureAndWholeBoard) {
    const std::vector<Segment> v{{0, 12}, {12, 4}};
    const std::vector<Segment> hook{{0, 12}, {12, 4}, {4, 9}};
    EXPECT_TRUE(SymmetricFigure(v));
    EXPECT_TRUE(SymmetricFigure({{5, 7}, {7, 17}, {17, 15}, {15, 5}}));  // a square off the centre
    EXPECT_FALSE(SymmetricFigure(hook));
    EXPECT_TRUE(MirroredBoard(Level(v, {{0, 4}})));
    EXPECT_FALSE(MirroredBoard(Level(v, {{0, 12}, {2, 4}})));   // the start breaks the mirror
    EXPECT_TRUE(MirroredBoard(Level(v, {{0, 2}, {2, 4}})));
    EXPECT_FALSE(MirroredBoard(Level(hook, {{0, 4}})));
    // Double: each colour must map onto itself.
    EXPECT_TRUE(MirroredBoard(Level(v, {{0, 4}}, std::vector<Segment>{{10, 14}})));
    EXPECT_FALSE(MirroredBoard(Level(v, {{0, 2}}, std::vector<Segment>{{2, 4}})));
}

TEST(StartKey, SameStartUpToSymmetryShiftAndColours) {
    const LevelFile a = Level({{0, 12}}, {{0, 4}}, std::vector<Segment>{{10, 11}});
    EXPECT_EQ(StartKey(a), StartKey(Level({{3, 3}}, {{20, 24}}, std::vector<Segment>{{10, 11}})));
    EXPECT_EQ(StartKey(a), StartKey(Level({}, {{10, 11}}, std::vector<Segment>{{0, 4}})));
    EXPECT_NE(StartKey(a), StartKey(Level({}, {{0, 4}}, std::vector<Segment>{{10, 12}})));
}

}  // namespace
