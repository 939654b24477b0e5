// Duplicates under the square's symmetries, grid shifts and colour swaps, and the share of
// strokes two figures have in common.
#include <gtest/gtest.h>

#include "levels/Symmetry.h"

namespace {

using namespace levels;

LevelFile Level(std::vector<Segment> goal, std::vector<Segment> one, std::optional<std::vector<Segment>> two = {}) {
    LevelFile level;
    level.goal_line = std::move(goal);
    level.init_line = std::move(one);
    level.init_line_2 = std::move(two);
    return level;
}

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

TEST(SharedStrokes, CountsPiecesUnderTheBestAlignment) {
    const std::vector<Segment> square{{0, 2}, {2, 12}, {12, 10}, {10, 0}};  // 8 unit pieces
    struct Case { const char* name; std::vector<Segment> other; double share; };
    const Case cases[] = {
        {"itself, shifted", {{12, 14}, {14, 24}, {24, 22}, {22, 12}}, 1.0},
        {"one side short", {{0, 2}, {2, 12}, {12, 10}, {10, 5}}, 7.0 / 8},
        {"with a tail, turned", {{0, 2}, {2, 12}, {12, 10}, {10, 0}, {12, 24}}, 8.0 / 10},
        {"a line", {{20, 24}}, 2.0 / 8},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(SharedStrokes(square, c.other), c.share) << c.name;
}

}  // namespace
