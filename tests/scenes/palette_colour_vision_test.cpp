// The palette as players with each kind of dichromacy see it. Two line colours meet on one
// board only as a pair the palette lists (Double mode's two sets), so every listed pair must
// stay apart, every colour must have a pair, and every line colour and mode colour must stand
// off the cards it lies on.
//
// The bar, in CIEDE2000: 1 is a just-noticeable difference between large patches side by
// side; the board's segments are thin strokes seen apart, which need far more (Stone, Szafir
// and Setlur 2014 measure the difference needed growing steeply as marks get small), so two
// line colours on one board keep at least 20, as a stroke or a button does from its card.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "scenes/Palette.h"
#include "support/ColourVision.h"

using namespace ColourVision;

namespace {
constexpr double kBetweenLines = 20;
constexpr double kFromTheCard = 20;

std::string Hex(Color c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f), int(c.b * 255 + 0.5f));
    return text;
}
}  // namespace

TEST(ColourVision, CiedeTwoThousandMatchesSharmasReferencePairs) {
    struct Pair {
        Lab a, b;
        double expected;
    };
    const Pair pairs[] = {
        {{50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 2.0425},
        {{50.0, 0.0, 0.0}, {50.0, -1.0, 2.0}, 2.3669},
        {{50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}, 27.1492},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
    };
    for (const Pair& p : pairs) EXPECT_NEAR(DeltaE2000(p.a, p.b), p.expected, 1e-4) << p.expected;
}

TEST(ColourVision, SimulationKeepsGreysAndMergesWhatEachDeficiencyMerges) {
    for (Vision v : kVisions) {
        const Lab white = Seen(Color(1, 1, 1), v);
        EXPECT_NEAR(white.L, 100, 0.1) << Name(v);
        EXPECT_LT(std::hypot(white.a, white.b), 0.5) << Name(v);
    }
    // Red against olive green, far apart for most, nearly one colour for a deuteranope.
    const Color red = Color::Hex("#D03030"), green = Color::Hex("#6E8C00");
    EXPECT_GT(Difference(red, green, Vision::Normal), 40);
    EXPECT_LT(Difference(red, green, Vision::Deuteranopia), 5);
    // The Okabe–Ito reddish purple, which the palette no longer uses, against its orange.
    const Color purple = Color::Hex("#CC79A7"), orange = Color::Hex("#E69F00");
    EXPECT_GT(Difference(purple, orange, Vision::Normal), 30);
    EXPECT_LT(Difference(purple, orange, Vision::Tritanopia), kBetweenLines);
}

TEST(ColourVision, LineColoursThatMayShareABoardStayApartForEveryone) {
    const auto& lines = Palette::kLineColors;
    for (Vision v : kVisions)
        for (auto [i, j] : Palette::kLinePairs)
            EXPECT_GE(Difference(lines[size_t(i)], lines[size_t(j)], v), kBetweenLines)
                << Hex(lines[size_t(i)]) << " and " << Hex(lines[size_t(j)]) << " under " << Name(v);
}

TEST(ColourVision, EveryLineColourHasAColourItMayShareABoardWith) {
    for (int c = 0; c < int(Palette::kLineColors.size()); ++c)
        EXPECT_TRUE(std::any_of(Palette::kLinePairs.begin(), Palette::kLinePairs.end(),
                                [c](auto pair) { return pair.first == c || pair.second == c; }))
            << Hex(Palette::kLineColors[size_t(c)]);
    EXPECT_EQ(Palette::kLinePairs[0], std::make_pair(0, 1)) << "Double level 1 takes the first two colours";
}

TEST(ColourVision, LinesAndModeColoursStandOffTheirCards) {
    for (Vision v : kVisions)
        for (std::size_t mode = 0; mode < Palette::kCard.size(); ++mode) {
            const Color card = Palette::kCard[mode];
            for (Color line : Palette::kLineColors)
                EXPECT_GE(Difference(line, card, v), kFromTheCard) << Hex(line) << " on " << Hex(card) << ", " << Name(v);
            EXPECT_GE(Difference(Palette::kAccent[mode], card, v), kFromTheCard)
                << "mode " << mode << "'s colour on its card, " << Name(v);
        }
}
