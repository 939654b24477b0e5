/*
 * Reads a text index into a map from face file name to character ranges, and answers whether such
 * ranges hold a character. Each line is cut into words, the first being the name and the rest
 * parsed as ranges; one bad range drops the whole line. Sorting on reading is what lets Covers
 * search by halves.
 */
#include "platform/sdl/FaceIndex.h"

#include <algorithm>
#include <charconv>
#include <fstream>

#include "platform/core/Log.h"

namespace {
bool ParseHex(std::string_view text, char32_t& out) {
    uint32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (ec != std::errc() || end != text.data() + text.size() || value > 0x10FFFF) return false;
    out = char32_t(value);
    return true;
}

// The words are views into `line`, valid only while its text stays unchanged.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t start = line.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos) break;
        const std::size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

bool ParseRange(std::string_view word, std::pair<char32_t, char32_t>& range) {
    const std::size_t dash = word.find('-');
    // A lone code point becomes a range of one: "3042" gives 3042 to 3042.
    if (dash == std::string_view::npos) return ParseHex(word, range.first) && ParseHex(word, range.second);
    return ParseHex(word.substr(0, dash), range.first) && ParseHex(word.substr(dash + 1), range.second) &&
           range.first <= range.second;
}
}  // namespace

std::map<std::string, CharRanges> ReadFaceIndex(const std::string& file) {
    std::map<std::string, CharRanges> faces;
    std::ifstream in(file);
    std::string line;
    bool warned = false;
    while (std::getline(in, line)) {
        std::vector<std::string_view> words = Words(line);
        if (words.empty()) continue;
        CharRanges ranges;
        bool good = true;
        for (std::size_t i = 1; good && i < words.size(); ++i) good = ParseRange(words[i], ranges.emplace_back());
        if (!good) {
            if (!std::exchange(warned, true)) Log::Warning("Text: the face index " + file + " has a line it cannot read: " + line);
            continue;
        }
        std::sort(ranges.begin(), ranges.end());
        // A name listed twice keeps its last good line.
        faces[std::string(words[0])] = std::move(ranges);
    }
    return faces;
}

bool Covers(const CharRanges& ranges, char32_t c) {
    // Finds the first range starting past `c`; only the one before it can hold `c`, provided
    // ranges don't overlap. With 3042-3042 and 4e00-4e8c, 4e10 lands in the second, while 3050 is
    // tested against the first and fails.
    const auto after = std::upper_bound(ranges.begin(), ranges.end(), std::make_pair(c, char32_t(0x10FFFF)));
    return after != ranges.begin() && std::prev(after)->second >= c;
}
