/*
 * Holds eight tiny levels as JSON text and writes them out as files in one folder per mode, so
 * that sessions can win within a few bends.
 */
#include "monkey/MonkeyLevels.h"

#include <fstream>
#include <utility>

namespace {
// One bend (6-8 onto 2) wins.
const char* const kOneBend = R"({"goal_line":[[6,2],[2,8]],"init_line":[[6,8]],"tips":[[6,8,2]]})";
// Two bends, one for each of two segments.
const char* const kTwoBends =
    R"({"goal_line":[[6,2],[2,8],[16,22],[22,18]],"init_line":[[6,8],[16,18]],"tips":[[6,8,2],[16,18,22]]})";
// Double: one bend in each set.
const char* const kDoubleLevel =
    R"({"goal_line":[[6,12],[12,8],[16,12],[12,18]],"init_line":[[6,8]],"tips":[[6,8,12]],"init_line_2":[[16,18]],"tips_2":[[16,18,12]]})";

// Paths are relative to LevelData. In each tip the first two numbers are a segment's ends and the
// third is the dot it bends onto: 6-8 onto 2 yields goal segments 6-2 and 2-8.
const std::pair<const char*, const char*> kLevels[] = {
    {"NormalMode/Level_01.json",
     R"({"goal_line":[[6,2],[2,8],[8,14],[14,18],[18,22],[22,16],[16,10],[10,6]],"init_line":[[6,8],[8,18],[16,18],[6,16]],"tips":[[6,8,2],[8,18,14],[16,18,22],[6,16,10]]})"},
    {"NormalMode/Level_02.json", kOneBend},
    {"NormalMode/Level_03.json", kTwoBends},
    {"CopyMode/Level_01.json", kOneBend},
    {"CopyMode/Level_02.json", kTwoBends},
    {"CopyMode/Level_03.json", kOneBend},
    {"DoubleMode/Level_01.json", kDoubleLevel},
    {"DoubleMode/Level_02.json", kDoubleLevel},
};
}  // namespace

// Can be run again on the same root: existing folders are accepted and the files are overwritten.
void WriteMonkeyLevels(const std::filesystem::path& root) {
    for (const auto& [file, json] : kLevels) {
        const auto path = root / "LevelData" / file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << json;
    }
}
