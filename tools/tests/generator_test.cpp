// The generator: the same seed gives the same level, and what it makes obeys the rules.
#include <gtest/gtest.h>

#include "levels/Generator.h"
#include "levels/LevelChecks.h"

namespace {

using namespace levels;

// An attempt may yield no level, so up to 50 are made, switching the third argument between true
// and false. They share one Rng: each try draws fresh numbers, yet the result depends on the seed
// and mode alone.
std::optional<GeneratedLevel> Grow(std::uint64_t seed, Mode mode) {
    Rng rng(seed);
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (auto level = LevelByGrowing(mode, 4, attempt % 2 == 0, rng, {})) return level;
    }
    return std::nullopt;
}

TEST(Generator, SameSeedSameLevel) {
    const auto a = Grow(11, Mode::Double);
    const auto b = Grow(11, Mode::Double);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(WriteLevel(a->file), WriteLevel(b->file));
    const auto c = Grow(12, Mode::Double);
    ASSERT_TRUE(c);
    // Without this, a generator that ignored its seed would pass.
    EXPECT_NE(WriteLevel(a->file), WriteLevel(c->file));
}

TEST(Generator, LevelsFromPicturesObeyTheRules) {
    // Shared by all the levels below, so each one depends on the draws made before it.
    Rng rng(3);
    int made = 0;
    for (const Picture& picture : CopyPictures()) {
        if (picture.name != "house" && picture.name != "fish" && picture.name != "letter R") continue;
        std::vector<Segment> figure;
        for (const auto& stroke : picture.strokes)
            for (std::size_t i = 0; i + 1 < stroke.size(); ++i) figure.push_back({stroke[i], stroke[i + 1]});
        // Three pictures at three chain lengths give nine tries at most; some may fail, but at
        // least three must succeed.
        for (int maxChain = 2; maxChain <= 4; ++maxChain) {
            const auto level = LevelFromFigure(figure, Mode::Copy, maxChain, rng, {});
            if (!level) continue;
            ++made;
            EXPECT_TRUE(CheckLevel(Mode::Copy, 5, level->file).empty()) << picture.name;
            EXPECT_EQ(rules::FigureKey(level->file.goal_line), rules::FigureKey(figure)) << picture.name;
            EXPECT_EQ(static_cast<int>(level->file.tips.size()), level->result.leastBends);
        }
    }
    EXPECT_GE(made, 3);
}

}  // namespace
