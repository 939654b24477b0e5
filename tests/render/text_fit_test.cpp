// Fitting texts to their boxes, with a face of fixed advances: half an em a letter, an em a
// CJK character, lines 1.25 em apart.
#include <gtest/gtest.h>

#include "platform/render/TextFit.h"
#include "platform/ui/TextWidthGuess.h"

namespace {

const TextMetrics kFace{[](const std::string& text, int px) { return int(GuessEms(text) * float(px)); },
                        [](int px) { return px * 5 / 4; }};

TEST(TextFit, SetsSmallerThenWrapsThenShortens) {
    struct Case {
        const char* text;
        int width, height, own;
        int size;
        std::vector<std::string> lines;
        bool shortened;
    };
    const Case cases[] = {
        // Fits as it is.
        {"Next", 200, 50, 40, 40, {"Next"}, false},
        // One line box: smaller until it fits (10 letters × 20 = 200 > 160).
        {"Hintergrund", 160, 50, 40, 29, {"Hintergrund"}, false},
        // A box of two lines wraps at the own size.
        {"Bend the lines", 160, 100, 40, 40, {"Bend the", "lines"}, false},
        // At the floor (24) still too long for one line: shortened with an ellipsis.
        {"Hintergrundmusik und Töne", 160, 30, 40, 24, {"Hintergrundm…"}, true},
        // Two lines at most: the rest gives way to an ellipsis on the second.
        {"one two three four five six seven eight nine ten", 100, 40, 20, 12, {"one two three", "four five six…"}, true},
        // The same in a box of four lines fits at the floor without giving anything away.
        {"one two three four five six seven eight nine ten", 100, 60, 20, 12,
         {"one two three", "four five six", "seven eight nine", "ten"}, false},
    };
    for (const Case& c : cases) {
        const FittedText fitted = FitText(c.text, c.width, c.height, c.own, kFace);
        EXPECT_EQ(fitted.pixelSize, c.size) << c.text;
        EXPECT_EQ(fitted.lines, c.lines) << c.text;
        EXPECT_EQ(fitted.shortened, c.shortened) << c.text;
        for (const std::string& line : fitted.lines) EXPECT_LE(kFace.width(line, fitted.pixelSize), c.width) << line;
    }
}

TEST(TextFit, BreaksBetweenCjkCharactersButNotBeforeClosingPunctuation) {
    // 10 px an em: five characters a line; the small ッ stays with ラ, the 。 with う.
    EXPECT_EQ(WrapParagraph("上の線をドラッグしよう。", 50, 10, kFace),
              (std::vector<std::string>{"上の線をド", "ラッグしよ", "う。"}));
    EXPECT_EQ(WrapParagraph("レベル 17", 40, 10, kFace), (std::vector<std::string>{"レベル", "17"}));
    EXPECT_EQ(WrapParagraph("Tab、↑、Enter", 100, 20, kFace), (std::vector<std::string>{"Tab、↑、", "Enter"}));
}

}  // namespace
