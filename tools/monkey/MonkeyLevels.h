// The monkey's own small levels: few bends to a win, so a session reaches wins, next levels
// and the end of each mode often. Level 1 of Normal and Double keep their tutorials' layouts.
#pragma once

#include <filesystem>

// Writes them under `root`/LevelData, in the game's folders and file names.
void WriteMonkeyLevels(const std::filesystem::path& root);
