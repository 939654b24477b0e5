// Checks every shipped level of the three modes against the board's rules and the manifest: what
// CI runs. The only search is the one for a wrong-picture win, bounded by the hint length + 1.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "levels/Goals.h"
#include "levels/Manifest.h"

namespace levels {

struct LoadedLevel {
    Mode mode = Mode::Normal;
    int number = 0;
    std::string path;
    LevelFile file;
};

// Reads the Level_NN.json files of a mode folder; problems (unreadable files, bad names, gaps)
// are appended to errors.
std::vector<LoadedLevel> LoadMode(const std::string& levelDataDir, Mode mode, std::vector<std::string>& errors);

struct VerifyOptions {
    int minimumLevels = 60;
    std::uint64_t looseNodes = 20'000'000;  // bound on the search for a wrong-picture win
    std::uint64_t oneSetNodes = 5'000'000;  // bound on the search for a Double win by one set alone
    int pageSize = 12;  // the level list's page; difficulty rises from page to page
    // Mode goals the table reports but the check does not fail on, for a mode whose levels are
    // being redone: an id for every mode ("tight") or one mode's ("Copy:tight"). The shipped
    // levels meet every goal.
    std::vector<std::string> reportedGoals;
};

struct ModeGoals {
    Mode mode = Mode::Normal;
    std::vector<GoalResult> goals;
};

// The mode goals of the shipped levels (their least bends and depth from the manifest), per mode.
std::vector<ModeGoals> MeasureGoals(const std::string& levelDataDir, const Manifest& manifest, const VerifyOptions& options = {});

// Every problem found, one line each; empty when all levels pass.
std::vector<std::string> VerifyAll(const std::string& levelDataDir, const Manifest& manifest,
                                   const VerifyOptions& options = {});

}  // namespace levels
