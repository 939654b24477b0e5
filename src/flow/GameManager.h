// The game manager: the game-wide data (saved record, level table, chosen mode and level)
// and the saving of progress. The state machine joins it later.
#pragma once

#include <cstdint>
#include <memory>

#include "flow/GameState.h"
#include "levels/DataSaveModule.h"
#include "levels/GameMode.h"
#include "levels/LevelTable.h"
#include "platform/core/Component.h"

class GameManager : public Component {
public:
    static GameManager* instance;
    static DataSaveModule dataSave;
    static int32_t currentLevel;
    static GameMode currentGameMode;
    static std::shared_ptr<LevelModule> currenLevelModule;
    static LevelTable LevelDataDict;

    // The game state; writing it runs the change of screen, music and background.
    static GameState gameState();
    static void gameState(GameState value);

    // Reads the record under "Data" into dataSave; writes nothing. Unreadable text is kept
    // under another key (DamagedDataKey) and whatever can be read is used.
    static void LoadDataSave();
    // Writes dataSave under "Data" and flushes the settings store.
    static void SaveData();
    // The first-run step: on the first run (no "First" flag) 3 hints and both switches on.
    static void FirstRun();

    // The level frontier of the current mode; writing it saves.
    static int32_t lvMax();
    static void lvMax(int32_t value);

    // Where LoadDataSave keeps saved text it could not read: the first of "Data.damaged",
    // "Data.damaged.2", ... that is free or already holds the same text.
    static const char* const DamagedDataKey;

protected:
    void Awake() override;
    GameState _gameState = GameState::Menu;
    void OnDestroy() override;
};
