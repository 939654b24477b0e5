// Wrapping, setting smaller and shortening texts to their boxes.
#include "platform/render/TextFit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/Utf8.h"

namespace {
constexpr const char* kEllipsis = "…";

// Scripts written without spaces: a line may break before and after any of their characters.
bool BreaksAround(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Closing punctuation, small kana and the long vowel mark never start a line.
bool NeverStartsLine(char32_t c) {
    static constexpr char32_t kClosing[] = {U'、', U'。', U'，', U'．', U'！', U'？', U'：', U'；', U'）', U'」', U'』',
                                            U'】', U'〉', U'》', U'ー', U'ぁ', U'ぃ', U'ぅ', U'ぇ', U'ぉ', U'っ', U'ゃ',
                                            U'ゅ', U'ょ', U'ァ', U'ィ', U'ゥ', U'ェ', U'ォ', U'ッ', U'ャ', U'ュ', U'ョ',
                                            U'…', U'!', U'?', U'.', U',', U':', U';', U')'};
    return std::find(std::begin(kClosing), std::end(kClosing), c) != std::end(kClosing);
}

// A piece a line may not break inside, and whether a space stands before it.
struct Unit {
    std::string text;
    bool spaceBefore = false;
};

std::vector<Unit> Units(const std::string& paragraph) {
    std::vector<Unit> units;
    bool space = false;
    bool open = false;  // the last unit takes the next character
    for (size_t at = 0, length = 0; at < paragraph.size(); at += length) {
        const char32_t c = DecodeUtf8(paragraph, at, length);
        const std::string piece = paragraph.substr(at, length);
        if (c == U' ') {
            space = !units.empty();
            open = false;
            continue;
        }
        // A letter goes on with the word before it; closing punctuation stays with what it closes.
        const bool joins = !units.empty() && !space && ((open && !BreaksAround(c)) || NeverStartsLine(c));
        if (joins) units.back().text += piece;
        else units.push_back({piece, space});
        open = !BreaksAround(c);
        space = false;
    }
    return units;
}

// `line` cut until it and an ellipsis fit `maxWidth`.
std::string Shorten(std::string line, int maxWidth, int pixelSize, const TextMetrics& metrics) {
    while (!line.empty() && metrics.width(line + kEllipsis, pixelSize) > maxWidth) {
        size_t at = line.size() - 1;
        while (at > 0 && (uint8_t(line[at]) & 0xC0) == 0x80) --at;  // to the start of the last code point
        line.erase(at);
        while (!line.empty() && line.back() == ' ') line.pop_back();
    }
    return line + kEllipsis;
}

std::vector<std::string> Wrap(const std::string& text, int maxWidth, int pixelSize, const TextMetrics& metrics) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        for (std::string& line : WrapParagraph(text.substr(start, end == std::string::npos ? end : end - start),
                                               maxWidth, pixelSize, metrics))
            lines.push_back(std::move(line));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

bool Fits(const std::vector<std::string>& lines, int boxWidth, int boxHeight, int pixelSize, const TextMetrics& metrics) {
    if (TextBlockHeight(metrics, int(lines.size()), pixelSize) > boxHeight) return false;
    return std::all_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return metrics.width(line, pixelSize) <= boxWidth; });
}
}  // namespace

int TextBlockHeight(const TextMetrics& metrics, int lines, int pixelSize) {
    return lines <= 0 ? 0 : (lines - 1) * metrics.lineSkip(pixelSize) + pixelSize;
}

std::vector<std::string> WrapParagraph(const std::string& paragraph, int maxWidth, int pixelSize,
                                       const TextMetrics& metrics) {
    if (maxWidth <= 0 || metrics.width(paragraph, pixelSize) <= maxWidth) return {paragraph};
    std::vector<std::string> lines;
    std::string line;
    for (const Unit& unit : Units(paragraph)) {
        const std::string tried = line.empty() ? unit.text : line + (unit.spaceBefore ? " " : "") + unit.text;
        if (!line.empty() && metrics.width(tried, pixelSize) > maxWidth) {
            lines.push_back(line);
            line = unit.text;
        } else {
            line = tried;
        }
    }
    lines.push_back(line);
    return lines;
}

FittedText FitText(const std::string& text, int boxWidth, int boxHeight, int ownSize, const TextMetrics& metrics) {
    if (boxWidth <= 0) return {ownSize, Wrap(text, 0, ownSize, metrics), false};
    const int floor = std::max(1, int(std::ceil(float(ownSize) * kTextFloor)));
    int size = ownSize;
    while (true) {
        std::vector<std::string> lines = Wrap(text, boxWidth, size, metrics);
        if (Fits(lines, boxWidth, boxHeight, size, metrics)) return {size, std::move(lines), false};
        if (size <= floor) break;
        // Steps of about 6 %: small enough not to give away more size than needed.
        size = std::max(floor, std::min(size - 1, int(std::floor(float(size) * 0.94f))));
    }
    // At the floor: the lines the box holds (at least one), each no wider than the box.
    FittedText fitted{floor, Wrap(text, boxWidth, floor, metrics), false};
    int room = 1;
    while (TextBlockHeight(metrics, room + 1, floor) <= boxHeight) ++room;
    if (int(fitted.lines.size()) > room) {
        std::string last = fitted.lines[size_t(room - 1)];
        fitted.lines.resize(size_t(room));
        fitted.lines.back() = Shorten(last, boxWidth, floor, metrics);
        fitted.shortened = true;
    }
    for (std::string& line : fitted.lines)
        if (metrics.width(line, floor) > boxWidth) line = Shorten(line, boxWidth, floor, metrics), fitted.shortened = true;
    return fitted;
}
