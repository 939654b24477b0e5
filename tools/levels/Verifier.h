// Checks every shipped level of the three modes against the board's rules and the manifest: what
// CI runs. The only search is the one for a wrong-picture win, bounded by the hint length + 1.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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
    // Two goal figures sharing more than this share of their unit pieces (under symmetry and
    // shift) are near duplicates.
    double nearDuplicateShare = 0.8;
    std::uint64_t looseNodes = 20'000'000;  // bound on the search for a wrong-picture win
    int pageSize = 12;  // the level list's page; difficulty rises from page to page
};

// Every problem found, one line each; empty when all levels pass.
std::vector<std::string> VerifyAll(const std::string& levelDataDir, const Manifest& manifest,
                                   const VerifyOptions& options = {});

}  // namespace levels
