// The game-wide data: the saved record, the level tables, the language and the mode and level
// in play, in one place below every subsystem. GameManager's statics are references to these
// members; the board, the texts, the levels and the audio service read and change them here.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/DataSaveModule.h"
#include "data/GameMode.h"
#include "data/Language.h"
#include "data/LevelModule.h"
#include "data/LevelTable.h"

class GameFlow;

struct GameData {
    Language currentLanguage = Language::English;
    DataSaveModule dataSave;
    int32_t currentLevel = 1;
    GameMode currentGameMode = GameMode::Normal;
    std::shared_ptr<LevelModule> currenLevelModule;  // shared with LevelDataDict
    LevelTable LevelDataDict;
    // The level on the board when it came from a share code rather than the level lists: the
    // board builds it, and its win pays nothing and moves no frontier. Cleared when a level of
    // the lists is chosen.
    struct CodeLevel {
        std::string code;
        std::shared_ptr<LevelModule> level;
    };
    std::optional<CodeLevel> codeLevel;
    // A share code to open as soon as the menu is up (--play, a #play= link).
    std::string codeToOpen;
    // A level from outside the level table, the day's puzzle of `dailyDay` (days since
    // 1970-01-01): while set, the board plays it instead of the table's level, and its win
    // counts for that day, not for the mode's list. Every screen but the board's lets it go.
    std::shared_ptr<LevelModule> dailyLevel;
    int32_t dailyDay = 0;
    // The game's flow (GameManager) while it lives; the subsystems below it reach the game
    // state through it.
    GameFlow* flow = nullptr;
};

// The one copy, which lives as long as the process.
extern GameData gameData;

// Writes dataSave under "Data" and flushes the settings store; a store shared with another copy
// of the game merges the two records, and GameManager::LoadDataSave has it tell dataSave.
void SaveGameData();
