// Loads the packaged content: the level files of each mode into gameData.LevelDataDict
// and the text tables into LanguageManager::languageDict. Every fault of the content stops
// the load with a ContentError naming the file.
#pragma once

#include <string>

#include "data/GameMode.h"
#include "data/LevelModule.h"
#include "texts/LanguageDataModule.h"

class LoadDataControl {
public:
    // Reads every level file of `mode`, then checks each level for what the board reads.
    // The table is loaded once per run: a mode already in the table is left as it is.
    static void LoadAllLevel(GameMode mode);
    // Enters the record of one level under (mode, level) and makes it the current record.
    // `file` names the level in error messages; by default its usual resource path.
    static void InitLevelData(GameMode mode, int level, const std::string& json, const std::string& file = "");
    // Reads goal_line and init_line of one level file into a new current record, outside
    // the table.
    static void LoadLevelData(GameMode gameMode, int level);
    // Replaces LanguageManager::languageDict with every table of the "Language/" folder.
    static void LoadLanguage();
    // One text table read from its JSON; a ContentError naming `file` when it is broken.
    static LanguageDataModule ReadLanguageTable(const std::string& json, const std::string& file);

    // Throws a ContentError naming `file` and the entry when a level holds something the
    // board cannot read: a segment of fewer than two ids, a hint step of fewer than three,
    // or an id outside 0-24.
    static void ValidateLevel(const LevelModule& level, const std::string& file);

    static std::string LevelFolder(GameMode mode) { return "LevelData/" + GameModeFolder(mode); }
    static std::string LevelPath(GameMode mode, int level);
};
