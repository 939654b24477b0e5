// Checks every shipped level of the three modes against the board's rules and the manifest,
// without solving: what CI runs.
#pragma once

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
};

// Every problem found, one line each; empty when all levels pass.
std::vector<std::string> VerifyAll(const std::string& levelDataDir, const Manifest& manifest,
                                   const VerifyOptions& options = {});

}  // namespace levels
