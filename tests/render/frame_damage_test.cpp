// What the drawer draws again, without a window: an item new, moved, changed or gone counts where
// it was and where it is, clipped to the screen; items in tiles count by the tiles that differ;
// and the count of items at the start of the list that are as they were.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/FrameDamage.h"

namespace {

struct Drawn {
    uint64_t id;
    uint64_t signature;
    PixelRect rect;
};

struct Result {
    PixelRect damage;
    std::size_t still, steady;
};

Result DrawFrame(FrameDamage& damage, const std::vector<Drawn>& items, int side = 100) {
    damage.Begin(side, side);
    for (const Drawn& d : items) damage.Item(d.id, {d.signature, d.rect, {}});
    damage.End();
    return {damage.damage(), damage.still(), damage.steady()};
}

const std::vector<Drawn> kBase = {{1, 10, {0, 0, 10, 10}}, {2, 20, {20, 0, 10, 10}}, {3, 30, {40, 0, 10, 10}}};

TEST(FrameDamage, TheFirstFrameDrawsEverythingAndTheSameFrameAgainNothing) {
    FrameDamage damage;
    EXPECT_TRUE(damage.forgotten());
    const Result first = DrawFrame(damage, kBase);
    EXPECT_EQ(first.damage, (PixelRect{0, 0, 50, 10}));
    EXPECT_EQ(first.still, 0u);
    EXPECT_EQ(first.steady, 3u);  // new, but nothing before them changed
    const Result again = DrawFrame(damage, kBase);
    EXPECT_TRUE(again.damage.empty());
    EXPECT_EQ(again.still, 3u);
    damage.Forget();
    EXPECT_TRUE(damage.forgotten());
}

TEST(FrameDamage, AChangeCountsWhereTheItemWasAndIsAndEndsTheLeadingStillItems) {
    struct Case {
        std::string what;
        std::vector<Drawn> next;
        Result expected;
    };
    const std::vector<Case> cases = {
        {"moved", {kBase[0], {2, 20, {20, 20, 10, 10}}, kBase[2]}, {{20, 0, 10, 30}, 1, 1}},
        {"its look changed", {kBase[0], {2, 21, {20, 0, 10, 10}}, kBase[2]}, {{20, 0, 10, 10}, 1, 1}},
        {"gone", {kBase[0], kBase[1]}, {{40, 0, 10, 10}, 2, 2}},
        {"new at the end", {kBase[0], kBase[1], kBase[2], {4, 40, {0, 50, 5, 5}}}, {{0, 50, 5, 5}, 3, 4}},
        {"new between", {kBase[0], {4, 40, {0, 50, 5, 5}}, kBase[1], kBase[2]}, {{0, 50, 5, 5}, 1, 4}},
        {"the first changed", {{1, 11, {0, 0, 10, 10}}, kBase[1], kBase[2]}, {{0, 0, 10, 10}, 0, 0}},
        {"moved partly off the screen", {kBase[0], kBase[1], {3, 30, {95, 90, 10, 20}}},
         {{40, 0, 60, 100}, 2, 2}},
        {"moved wholly off the screen", {kBase[0], kBase[1], {3, 30, {140, 0, 10, 10}}}, {{40, 0, 10, 10}, 2, 2}},
    };
    for (const Case& c : cases) {
        FrameDamage damage;
        DrawFrame(damage, kBase);
        const Result got = DrawFrame(damage, c.next);
        EXPECT_EQ(got.damage, c.expected.damage) << c.what;
        EXPECT_EQ(got.still, c.expected.still) << c.what;
        EXPECT_EQ(got.steady, c.expected.steady) << c.what;
    }
}

TEST(FrameDamage, AMaskIsAStillItemWhileWhatCameBeforeIs) {
    FrameDamage damage;
    for (int frame = 0; frame < 2; ++frame) {
        damage.Begin(100, 100);
        damage.Mask();
        damage.Item(1, {10, {0, 0, 10, 10}, {}});
        damage.Mask();
        damage.End();
    }
    EXPECT_EQ(damage.still(), 3u);
    EXPECT_TRUE(damage.damage().empty());
}

TEST(FrameDamage, AnItemInTilesCountsOnlyTheTilesThatDiffer) {
    const PixelRect left{0, 0, 10, 10}, right{10, 0, 10, 10}, below{0, 10, 10, 10};
    FrameDamage damage;
    damage.Begin(100, 100);
    damage.Item(1, {1, {0, 0, 20, 20}, {{7, left}, {8, right}, {0, below}}});
    damage.End();
    // The right tile draws something else; the one with a picture of its own always counts.
    damage.Begin(100, 100);
    damage.Item(1, {2, {0, 0, 20, 20}, {{7, left}, {9, right}, {0, below}}});
    damage.End();
    EXPECT_EQ(damage.damage(), (PixelRect{0, 0, 20, 20}));  // right and below, twice each
    damage.Begin(100, 100);
    damage.Item(1, {3, {0, 0, 20, 20}, {{7, left}, {5, right}}});
    damage.End();
    EXPECT_EQ(damage.damage(), (PixelRect{0, 0, 20, 20}));
    // Only the right tile changes: the left one is not drawn again.
    damage.Begin(100, 100);
    damage.Item(1, {4, {0, 0, 20, 20}, {{7, left}, {6, right}}});
    damage.End();
    EXPECT_EQ(damage.damage(), right);
    // Out of tiles, the whole item counts.
    damage.Begin(100, 100);
    damage.Item(1, {5, {0, 0, 20, 20}, {}});
    damage.End();
    EXPECT_EQ(damage.damage(), (PixelRect{0, 0, 20, 20}));
}

}  // namespace
