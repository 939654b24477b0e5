// The game's three modes; also the index of every per-mode list.
#pragma once

#include <cstdint>
#include <string>

enum class GameMode : int32_t { Normal = 0, Copy = 1, Double = 2 };

// The mode's name, as the menu shows it and state dumps write it.
inline const char* GameModeName(GameMode mode) {
    switch (mode) {
        case GameMode::Normal: return "Normal";
        case GameMode::Copy: return "Copy";
        case GameMode::Double: return "Double";
    }
    return "Unknown";
}

// The folder of a mode's level files below "LevelData/".
inline std::string GameModeFolder(GameMode mode) {
    switch (mode) {
        case GameMode::Normal: return "NormalMode/";
        case GameMode::Copy: return "CopyMode/";
        case GameMode::Double: return "DoubleMode/";
    }
    return "Mode" + std::to_string(int32_t(mode)) + "/";
}
