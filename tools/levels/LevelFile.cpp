// Strict reading and tidy writing of level files.
#include "levels/LevelFile.h"

#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

namespace levels {

using nlohmann::json;

// Removing the last character relies on GameModeFolder giving a name that ends in a slash;
// ParseMode compares against the shortened form.
std::string ModeFolder(Mode mode) {
    std::string folder = GameModeFolder(mode);
    folder.pop_back();  // the trailing '/'
    return folder;
}

// The match is exact, including case, and a name that fits no mode gives an empty result for the
// caller to handle.
std::optional<Mode> ParseMode(const std::string& name) {
    for (Mode mode : {Mode::Normal, Mode::Copy, Mode::Double}) {
        if (name == GameModeName(mode) || name == ModeFolder(mode)) return mode;
    }
    return std::nullopt;
}

namespace {

// Reads the integers of one entry: each must be a plain JSON integer and a dot id.
bool ReadEntry(const json& entry, std::size_t needed, std::vector<int>& out, std::string& error) {
    if (!entry.is_array()) {
        error = "an entry is not an array";
        return false;
    }
    // This is only a minimum. A longer entry passes, its extra numbers are still range-checked
    // below, and Add then uses just the first two or three.
    if (entry.size() < needed) {
        error = "an entry has " + std::to_string(entry.size()) + " numbers, needs " + std::to_string(needed);
        return false;
    }
    // ReadList passes the same vector for every entry, so numbers of the previous one must go
    // first.
    out.clear();
    for (const json& item : entry) {
        // A value such as 6.0, true or "6" is refused here rather than converted, which also keeps
        // the get below from throwing on a wrong type.
        if (!item.is_number_integer()) {
            error = "an entry holds " + item.dump() + ", not a plain integer";
            return false;
        }
        const std::int64_t value = item.get<std::int64_t>();
        // The range is tested in 64 bits before the cast to int; narrowing first could turn
        // 4294967302 into the valid-looking id 6.
        if (value < 0 || value >= rules::kDotCount) {
            error = "dot id " + std::to_string(value) + " is outside 0-24";
            return false;
        }
        out.push_back(static_cast<int>(value));
    }
    return true;
}

// A segment is two dot ids, a hint step three.
std::vector<int> Numbers(const Segment& s) { return {s.pc1, s.pc2}; }
// The overloads of Numbers and Add are what let ReadList and ListText serve both entry types; a
// new entry type needs its own pair.
std::vector<int> Numbers(const Step& s) { return {s.a, s.b, s.c}; }
void Add(std::vector<Segment>& out, const std::vector<int>& n) { out.push_back({n[0], n[1]}); }
void Add(std::vector<Step>& out, const std::vector<int>& n) { out.push_back({n[0], n[1], n[2]}); }

// The key must exist, because at throws on a missing member; ParseLevel checks contains before
// each call. On failure, out may already hold the entries before the bad one, so callers drop the
// whole level.
template <typename Entry>
bool ReadList(const json& root, const char* key, std::vector<Entry>& out, std::string& error) {
    const json& member = root.at(key);
    if (!member.is_array()) {
        error = std::string(key) + " is not an array";
        return false;
    }
    // A default entry is turned into numbers just to learn its length: 2 for a Segment, 3 for a
    // Step.
    const std::size_t needed = Numbers(Entry{}).size();
    std::vector<int> numbers;
    for (const json& entry : member) {
        if (!ReadEntry(entry, needed, numbers, error)) {
            // The key is put in front of the entry's message, as in "tips: dot id 25 is outside
            // 0-24".
            error = std::string(key) + ": " + error;
            return false;
        }
        Add(out, numbers);
    }
    return true;
}

// Separators are written before every item but the first, so an empty list gives [] and two
// segments give [[6, 8], [8, 18]].
template <typename Entry>
std::string ListText(const std::vector<Entry>& entries) {
    std::ostringstream out;
    out << '[';
    for (std::size_t i = 0; i < entries.size(); ++i) {
        out << (i ? ", " : "") << '[';
        const std::vector<int> numbers = Numbers(entries[i]);
        for (std::size_t k = 0; k < numbers.size(); ++k) out << (k ? ", " : "") << numbers[k];
        out << ']';
    }
    out << ']';
    return out.str();
}

}  // namespace

std::optional<LevelFile> ParseLevel(const std::string& text, std::string& error) {
    // The false turns off parse exceptions; bad text comes back as a discarded value, tested next.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    if (!root.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    for (const char* key : {"goal_line", "init_line", "tips"}) {
        if (!root.contains(key)) {
            error = std::string("member ") + key + " is missing";
            return std::nullopt;
        }
    }
    LevelFile level;
    // The || chain stops at the first list that fails, so error describes that one and is not
    // overwritten.
    if (!ReadList(root, "goal_line", level.goal_line, error) ||
        !ReadList(root, "init_line", level.init_line, error) || !ReadList(root, "tips", level.tips, error)) {
        return std::nullopt;
    }
    if (root.contains("init_line_2")) {
        // The optional is filled before reading, so a list written as [] stays present but empty,
        // and WriteLevel writes it out again.
        level.init_line_2.emplace();
        if (!ReadList(root, "init_line_2", *level.init_line_2, error)) return std::nullopt;
    }
    if (root.contains("tips_2")) {
        level.tips_2.emplace();
        if (!ReadList(root, "tips_2", *level.tips_2, error)) return std::nullopt;
    }
    if (root.contains("least_bends")) {
        const json& par = root.at("least_bends");
        // The type test must come first, since get throws on a non-number. The upper limit makes
        // the later get<int> fit without narrowing.
        if (!par.is_number_integer() || par.get<std::int64_t>() < 1 ||
            par.get<std::int64_t>() > std::numeric_limits<std::int32_t>::max()) {
            error = "least_bends is " + par.dump() + ", not a whole number of bends of at least 1";
            return std::nullopt;
        }
        level.least_bends = par.get<int>();
    }
    return level;
}

std::optional<LevelFile> ReadLevel(const std::string& path, std::string& error) {
    const auto text = ReadText(path);
    if (!text) {
        error = "cannot be read";
        return std::nullopt;
    }
    return ParseLevel(*text, error);
}

// Each optional member brings its own leading comma and newline, so the text stays valid JSON
// whichever of them are absent.
std::string WriteLevel(const LevelFile& level) {
    std::ostringstream out;
    out << "{\n";
    out << "  \"goal_line\": " << ListText(level.goal_line) << ",\n";
    out << "  \"init_line\": " << ListText(level.init_line) << ",\n";
    out << "  \"tips\": " << ListText(level.tips);
    if (level.init_line_2) out << ",\n  \"init_line_2\": " << ListText(*level.init_line_2);
    if (level.tips_2) out << ",\n  \"tips_2\": " << ListText(*level.tips_2);
    if (level.least_bends) out << ",\n  \"least_bends\": " << *level.least_bends;
    out << "\n}\n";
    return out.str();
}

// Only one-digit numbers are padded: 7 gives Level_07, 12 gives Level_12 and 100 gives Level_100.
std::string LevelFileName(int level) {
    std::string digits = std::to_string(level);
    if (digits.size() < 2) digits.insert(digits.begin(), '0');
    return "Level_" + digits;
}

// Binary mode keeps line endings as stored. An empty file gives an empty string, not an empty
// optional, so ReadLevel then reports "not valid JSON" instead of "cannot be read".
std::optional<std::string> ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

}  // namespace levels
