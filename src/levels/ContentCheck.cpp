// The start-up check of the packaged content: everything the loaders read, and what the
// loaders forgive but a finished game must not ship (gaps, empty puzzles, missing texts).
#include "levels/ContentCheck.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "data/GameData.h"
#include "levels/ContentError.h"
#include "levels/HintReplay.h"
#include "levels/LoadDataControl.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/resources/ResourceStore.h"
#include "texts/TableKeys.h"

namespace fs = std::filesystem;

namespace {

// The faces the text is drawn with; without them every text silently vanishes.
constexpr const char* kFontFiles[] = {"fonts/Quicksand-Medium.ttf", "fonts/Quicksand-Bold.ttf"};

std::string EntryText(const std::vector<int32_t>& entry) {
    std::string s = "[";
    for (size_t i = 0; i < entry.size(); ++i) s += (i ? ", " : "") + std::to_string(entry[i]);
    return s + "]";
}

void CheckFolder(const fs::path& root, const std::string& folder) {
    std::error_code ec;
    if (!fs::is_directory(root / folder, ec)) throw ContentError(folder, "the folder is missing");
}

// Every entry of a level folder is a level file: LoadAll passes over folders and broken links,
// which would leave a level out without a word.
std::map<int32_t, std::string> LevelFiles(const fs::path& root, const std::string& folder) {
    std::map<int32_t, std::string> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(root / folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name[0] == '.') continue;
        const std::string file = folder + name;
        if (entry.is_symlink(ec) && !fs::exists(entry.status(ec))) throw ContentError(file, "is a link that leads nowhere");
        if (entry.is_directory(ec)) throw ContentError(file, "is a folder, not a level file");
        if (!entry.is_regular_file(ec)) throw ContentError(file, "is not a regular file");
        std::string digits;
        for (char c : entry.path().stem().string())
            if (c >= '0' && c <= '9') digits += c;
        if (!digits.empty() && digits.size() < 10) files[std::stoi(digits)] = file;
    }
    return files;
}

// Each segment joins two different dots, and a list names each segment once (either way round).
void CheckSegments(const LevelEntries& list, const char* name, const std::string& file) {
    std::map<std::pair<int32_t, int32_t>, size_t> seen;
    for (size_t e = 0; e < list.size(); ++e) {
        const std::string where = std::string(name) + "[" + std::to_string(e) + "] " + EntryText(list[e]);
        const int32_t a = list[e][0], b = list[e][1];
        if (a == b) throw ContentError(file, where + " joins dot " + std::to_string(a) + " to itself");
        const auto found = seen.emplace(std::minmax(a, b), e);
        if (!found.second)
            throw ContentError(file, where + " repeats " + name + "[" + std::to_string(found.first->second) + "]");
    }
}

// A hint step pulls segment a-b onto a third dot c; onto one of its own ends it would not bend.
void CheckSteps(const LevelEntries& list, const char* name, const std::string& file) {
    for (size_t e = 0; e < list.size(); ++e) {
        const int32_t a = list[e][0], b = list[e][1], c = list[e][2];
        if (a == b || c == a || c == b)
            throw ContentError(file, std::string(name) + "[" + std::to_string(e) + "] " + EntryText(list[e]) +
                                         " does not bend: it needs a segment of two dots and a third dot");
    }
}

void CheckLevel(GameMode mode, const LevelModule& level, const std::string& file) {
    if (level.goal_line.empty()) throw ContentError(file, "goal_line is empty");
    if (level.init_line.empty()) throw ContentError(file, "init_line is empty");
    CheckSegments(level.goal_line, "goal_line", file);
    CheckSegments(level.init_line, "init_line", file);
    if (level.init_line_2) CheckSegments(*level.init_line_2, "init_line_2", file);
    CheckSteps(level.tips, "tips", file);
    if (level.tips_2) CheckSteps(*level.tips_2, "tips_2", file);
    // Only Double mode has a second line type.
    if (mode == GameMode::Normal && (level.init_line_2 || level.tips_2))
        throw ContentError(file, std::string(level.init_line_2 ? "init_line_2" : "tips_2") + " belongs to Double mode, not Normal");
    // The hints must lead where the arrows point: on the board as it is at each step, legally,
    // to a win.
    if (const auto fault = HintReplay::FirstFault(level)) throw ContentError(file, *fault);
}

void CheckLevels(const fs::path& root, GameMode mode) {
    const std::string folder = LoadDataControl::LevelFolder(mode);
    CheckFolder(root, folder);
    const auto files = LevelFiles(root, folder);
    LoadDataControl::LoadAllLevel(mode);
    if (files.empty()) throw ContentError(folder, "holds no level files");
    int32_t expected = 1;
    for (const auto& [number, file] : files) {
        if (number != expected)
            throw ContentError(file, "is level " + std::to_string(number) + ", but level " + std::to_string(expected) +
                                         " is missing: the levels run from 1 without gaps");
        ++expected;
    }
    // The folder may change while the game starts: a file listed now may not have been read.
    const auto& loaded = gameData.LevelDataDict[mode];
    for (const auto& [number, file] : files) {
        const auto level = loaded.find(number);
        if (level == loaded.end()) throw ContentError(file, "was not there when the levels were read: the folder changed meanwhile");
        CheckLevel(mode, *level->second, file);
    }
}

// English is the table every other falls back to, so it must be complete; a translation
// that lags behind shows English where it has no text, and says so once.
void CheckTexts(const fs::path& root) {
    CheckFolder(root, "Language/");
    LoadDataControl::LoadLanguage();
    bool english = false;
    for (const Resource& r : Engine::Current().resources().LoadAll("Language/")) {
        const std::string file = "Language/" + r.fileName;
        const LanguageDataModule table = LoadDataControl::ReadLanguageTable(r.text, file);
        const Language language = ParseLanguage(r.name).value_or(Language::English);
        const std::vector<std::string> missing = MissingKeyStrings(table, language);
        if (language == Language::English) {
            if (!missing.empty()) throw ContentError(file, "has no text for the key \"" + missing.front() + "\"");
            english = true;
        } else if (!missing.empty()) {
            std::string names;
            for (const std::string& key : missing) names += (names.empty() ? "" : ", ") + key;
            Log::Warning(file + " has no text for " + std::to_string(missing.size()) +
                         (missing.size() == 1 ? " key" : " keys") + ", shown in English instead: " + names);
        }
    }
    if (!english) throw ContentError("Language/", "holds no English.json, the table the game starts with");
}

// A part of the check on the assets folder, its fault as a message.
ContentCheckStep Step(std::function<void(const fs::path&)> check) {
    return [check = std::move(check)]() -> std::optional<std::string> {
        try {
            check(Engine::Current().resources().root());
        } catch (const ContentError& e) {
            return std::string(e.what());
        }
        return std::nullopt;
    };
}

}  // namespace

std::vector<ContentCheckStep> ContentCheckSteps() {
    std::vector<ContentCheckStep> steps;
    steps.push_back(Step([](const fs::path& root) {
        std::error_code ec;
        if (!fs::is_directory(root, ec)) throw ContentError(root.string(), "the assets folder is missing");
        if (fs::is_empty(root, ec)) throw ContentError(root.string(), "the assets folder is empty");
        CheckLevels(root, GameMode::Normal);
    }));
    for (GameMode mode : {GameMode::Copy, GameMode::Double})
        steps.push_back(Step([mode](const fs::path& root) { CheckLevels(root, mode); }));
    steps.push_back(Step([](const fs::path& root) {
        CheckTexts(root);
        std::error_code ec;
        for (const char* font : kFontFiles)
            if (!fs::is_regular_file(root / font, ec)) throw ContentError(font, "is missing: without it no text shows");
    }));
    return steps;
}

std::optional<std::string> CheckContent() {
    for (const ContentCheckStep& step : ContentCheckSteps())
        if (auto fault = step()) return fault;
    return std::nullopt;
}
