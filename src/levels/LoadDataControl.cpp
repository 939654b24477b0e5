// The level loader: level numbers from the digits of the file names, the five lists of each
// file and its par, and the check of every level once its mode is loaded.
#include "levels/LoadDataControl.h"

#include <cstdio>
#include <limits>
#include <map>

#include "data/GameData.h"
#include "levels/ContentError.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/json/JsonReader.h"
#include "platform/resources/ResourceStore.h"

namespace {

// Writes an entry as the level files do, such as [6, 12, 10], so that a message can be searched
// for in the file.
std::string EntryText(const std::vector<int32_t>& entry) {
    std::string s = "[";
    for (size_t i = 0; i < entry.size(); ++i) s += (i ? ", " : "") + std::to_string(entry[i]);
    return s + "]";
}

// A decimal integer within 32 bits, written without fraction or exponent.
bool ParseInt32(const std::string& text, int32_t& out) {
    // Skips a leading minus. Empty text and a lone "-" both leave i at the end and are refused on
    // the next line.
    size_t i = text.size() > 0 && text[0] == '-' ? 1 : 0;
    if (i == text.size()) return false;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
        // Tested after every digit, so the 64-bit value cannot overflow however long the text is.
        // The bound is one above the largest int32_t, letting 2147483648 through for the sake of
        // -2147483648.
        if (value > int64_t(std::numeric_limits<int32_t>::max()) + 1) return false;
    }
    if (text[0] == '-') value = -value;
    // Refuses 2147483648 when it came without a minus, which the bound in the loop let pass.
    if (value > std::numeric_limits<int32_t>::max()) return false;
    out = int32_t(value);
    return true;
}

// Converts one member: an array of entries, each an array of integers. A member that is no
// array gives no entries, an entry that is no array an empty entry.
void Convert(const JsonNode& member, const char* name, LevelEntries& out, const std::string& file) {
    if (!member.isArray()) return;
    for (size_t e = 0; e < member.Count(); ++e) {
        const JsonNode& entry = member.Item(e);
        std::vector<int32_t> ids;
        if (entry.isArray()) {
            for (size_t k = 0; k < entry.Count(); ++k) {
                const JsonNode& item = entry.Item(k);
                int32_t id = 0;
                if (!item.isNumber() || !ParseInt32(item.Text(), id))
                    throw ContentError(file, std::string(name) + "[" + std::to_string(e) + "][" + std::to_string(k) +
                                                 "] is " + (item.isString() ? "the string \"" + item.Text() + "\"" : item.Text()) +
                                                 ", not a whole number");
                ids.push_back(id);
            }
        }
        out.push_back(std::move(ids));
    }
}

// Rethrows a JSON syntax error as a ContentError, so that the message names the level file as
// every other content fault does.
JsonNode Parse(const std::string& json, const std::string& file) {
    try {
        return ParseJson(json);
    } catch (const JsonError& e) {
        throw ContentError(file, e.what());
    }
}

// Tests only that the member is there, not its type: one that is no array passes and Convert then
// reads no entries from it. The reference points into `root`, which must outlive its use.
const JsonNode& Required(const JsonNode& root, const char* name, const std::string& file) {
    const JsonNode* member = root.Member(name);
    if (!member)
        throw ContentError(file, std::string("member \"") + name + "\" is missing" +
                                     (root.isObject() ? "" : " (the file holds no JSON object)"));
    return *member;
}

// `idsRead` is how many leading ids the board reads of each entry. Fewer is a fault, while further
// ids are neither needed nor checked: with 2, the entry [3, 4, 99] passes.
void CheckEntries(const LevelEntries& list, const char* name, size_t idsRead, const std::string& file) {
    for (size_t e = 0; e < list.size(); ++e) {
        const auto& entry = list[e];
        std::string where = std::string(name) + "[" + std::to_string(e) + "] " + EntryText(entry);
        if (entry.size() < idsRead)
            throw ContentError(file, where + " has " + std::to_string(entry.size()) + " ids; it needs " +
                                         std::to_string(idsRead));
        for (size_t k = 0; k < idsRead; ++k)
            if (entry[k] < 0 || entry[k] > 24)
                throw ContentError(file, where + ": " + std::to_string(entry[k]) + " is no dot id (0 to 24)");
    }
}

}  // namespace

// Pads the number to at least two digits and gives no file extension: level 7 ends in "Level_07",
// level 123 in "Level_123".
std::string LoadDataControl::LevelPath(GameMode mode, int level) {
    char number[16];
    std::snprintf(number, sizeof number, "%02d", level);
    return LevelFolder(mode) + "Level_" + number;
}

void LoadDataControl::LoadAllLevel(GameMode mode) {
    auto& table = gameData.LevelDataDict;
    // A reload of the main scene creates the board again; the levels are already here.
    if (table.count(mode)) return;
    // This creates the mode's table, so the test for an earlier load has to come before it.
    // InitLevelData fills the same table through gameData.
    auto& levels = table[mode];

    std::string folder = LevelFolder(mode);
    // Remembers which file gave each level number, for the message about a duplicate and for the
    // check after the loop.
    std::map<int32_t, std::string> files;
    for (const Resource& r : Engine::Current().resources().LoadAll(folder)) {
        std::string file = folder + r.fileName;
        if (!r.isText) throw ContentError(file, r.fault.empty() ? "is not a text resource (.json or .txt)" : r.fault);
        // Joins all digits of the name, wherever they stand: "Level_07" gives 7 and "Level_1_2"
        // would give 12. Leading zeros do not count, so "Level_7" and "Level_07" claim the same
        // level.
        std::string digits;
        for (char c : r.name)
            if (c >= '0' && c <= '9') digits += c;
        int32_t level = 0;
        if (digits.empty()) throw ContentError(file, "the name holds no digits to give the level number");
        if (!ParseInt32(digits, level))
            throw ContentError(file, "the digits of the name (" + digits + ") are no 32-bit level number");
        // Caught here, before InitLevelData would refuse the number too, because only this loop
        // can name both files.
        if (levels.count(level))
            throw ContentError(file, "gives level " + std::to_string(level) + ", which " + files[level] + " gives already");
        files[level] = file;
        InitLevelData(mode, level, r.text, file);
    }
    // The map is ordered by level number, so of several invalid levels the lowest is reported,
    // whatever order the resources came in.
    for (const auto& [level, file] : files) ValidateLevel(*levels.at(level), file);
}

// The record goes into the table and becomes the current one while still empty, and is then filled
// through the shared pointer. LoadAllLevel therefore leaves the last file it read as the current
// record.
void LoadDataControl::InitLevelData(GameMode mode, int level, const std::string& json, const std::string& file) {
    std::string name = file.empty() ? LevelPath(mode, level) : file;
    auto record = std::make_shared<LevelModule>();
    auto& levels = gameData.LevelDataDict[mode];
    // emplace does not replace an existing entry, so a level already in the table keeps its record
    // when this throws.
    if (!levels.emplace(level, record).second)
        throw ContentError(name, "level " + std::to_string(level) + " is in the table already");
    gameData.currenLevelModule = record;

    JsonNode root = Parse(json, name);
    Convert(Required(root, "goal_line", name), "goal_line", record->goal_line, name);
    Convert(Required(root, "init_line", name), "init_line", record->init_line, name);
    Convert(Required(root, "tips", name), "tips", record->tips, name);
    // Absent and empty differ for the optional lists: a member that is present, even as an empty
    // array, gives an engaged optional with an empty list.
    if (const JsonNode* m = root.Member("init_line_2")) {
        record->init_line_2.emplace();
        Convert(*m, "init_line_2", *record->init_line_2, name);
    }
    if (const JsonNode* m = root.Member("tips_2")) {
        record->tips_2.emplace();
        Convert(*m, "tips_2", *record->tips_2, name);
    }
    // A level without this member loads with no par set here. When it is present it has to be a
    // whole number from 1 up, so 0, 2.5 and "4" in quotes all stop the load.
    if (const JsonNode* m = root.Member("least_bends")) {
        int32_t par = 0;
        if (!m->isNumber() || !ParseInt32(m->Text(), par) || par < 1)
            throw ContentError(name, "least_bends is " + (m->isNumber() ? m->Text() : std::string("no number")) +
                                         ", not a whole number of bends of at least 1");
        record->least_bends = par;
    }
}

// Fills only the goal and the first start list, and does not run ValidateLevel. A missing file
// throws before the current record is replaced; a fault found later leaves the new, partly filled
// record as the current one.
void LoadDataControl::LoadLevelData(GameMode gameMode, int level) {
    std::string path = LevelPath(gameMode, level);
    auto text = Engine::Current().resources().LoadText(path);
    if (!text) throw ContentError(path, "no such level file");
    auto record = std::make_shared<LevelModule>();
    gameData.currenLevelModule = record;

    JsonNode root = Parse(*text, path);
    Convert(Required(root, "goal_line", path), "goal_line", record->goal_line, path);
    Convert(Required(root, "init_line", path), "init_line", record->init_line, path);
    // Convert can give an empty list or an empty first entry, so both are tested before the first
    // id is read for the log.
    bool hasFirst = !record->init_line.empty() && !record->init_line[0].empty();
    Log::Info("Init line 0 : " + (hasFirst ? std::to_string(record->init_line[0][0]) : std::string("(none)")));
}

// Segments need their two ends and hint steps a third id, the target dot. The optional lists are
// checked only when present.
void LoadDataControl::ValidateLevel(const LevelModule& level, const std::string& file) {
    CheckEntries(level.goal_line, "goal_line", 2, file);
    CheckEntries(level.init_line, "init_line", 2, file);
    CheckEntries(level.tips, "tips", 3, file);
    if (level.init_line_2) CheckEntries(*level.init_line_2, "init_line_2", 2, file);
    if (level.tips_2) CheckEntries(*level.tips_2, "tips_2", 3, file);
}
