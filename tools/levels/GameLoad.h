// The levels of a mode as the game itself reads them: through LoadDataControl on an engine whose
// resources are the assets folder around the level folder, so the verifier checks what the board gets.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "levels/LevelFile.h"

namespace levels {

// Loads the mode's folder below levelDataDir (a folder named LevelData, as the game wants it)
// with LoadDataControl::LoadAllLevel, and returns its records by level number. A fault the game's
// loader stops at is appended to errors; the records read before it are still returned.
// Needs no engine running; the game's level table is left as it was.
std::map<int, LevelFile> LoadWithGame(const std::string& levelDataDir, Mode mode, std::vector<std::string>& errors);

}  // namespace levels
