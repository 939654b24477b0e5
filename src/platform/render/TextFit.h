// Fitting a label's text to its box: the text is wrapped at its own size, set smaller step
// by step down to a floor while it does not fit, and at the floor shortened with an ellipsis
// to the lines the box holds. Lines break at spaces, and between the characters of scripts
// written without them (Chinese, Japanese), never before closing punctuation.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct FittedText {
    int pixelSize = 0;               // the size the lines are set at
    std::vector<std::string> lines;  // top to bottom
    bool shortened = false;          // some of the text gave way to an ellipsis
};

// The smallest size a text is set at, as a share of its own.
inline constexpr float kTextFloor = 0.6f;

struct TextMetrics {
    std::function<int(const std::string& text, int pixelSize)> width;
    std::function<int(int pixelSize)> lineSkip;  // baseline to baseline
};

// The height of `lines` lines at `pixelSize`: the skips between them and one em.
int TextBlockHeight(const TextMetrics& metrics, int lines, int pixelSize);

// `text` (paragraphs split by '\n') fitted to a box of `boxWidth` × `boxHeight` pixels at
// `ownSize` pixels or smaller. A box of no width leaves the text unwrapped at its own size.
FittedText FitText(const std::string& text, int boxWidth, int boxHeight, int ownSize, const TextMetrics& metrics);

// Greedy line breaking of one paragraph to `maxWidth` pixels at `pixelSize`.
std::vector<std::string> WrapParagraph(const std::string& paragraph, int maxWidth, int pixelSize,
                                       const TextMetrics& metrics);
