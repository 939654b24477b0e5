// The game manager: names the game-wide data (saved record, level table, chosen mode and level,
// kept in gameData), saves progress, and holds the game state, whose setter changes screen,
// music and background.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "data/GameData.h"
#include "data/GameFlow.h"
#include "data/GameState.h"
#include "platform/core/Component.h"

class Image;

class GameManager : public Component, public GameFlow {
public:
    static GameManager* instance;
    // The members of gameData, by the names the game gives them.
    static Language& currentLanguage;
    static DataSaveModule& dataSave;
    static int32_t& currentLevel;
    static GameMode& currentGameMode;
    static std::shared_ptr<LevelModule>& currenLevelModule;
    static LevelTable& LevelDataDict;

    // The game state; writing it runs the change of screen, music and background.
    static GameState gameState();
    static void gameState(GameState value);

    // Reads the record under "Data" into dataSave; writes nothing. Unreadable text is kept
    // under another key (DamagedDataKey) and whatever can be read is used; impossible values
    // (negative balances, a frontier below 1 or past the mode's last level + 1) are clamped.
    // True when the record had to be mended so: the store then holds a change to save.
    static bool LoadDataSave();
    // Writes dataSave under "Data" and flushes the settings store. A store shared with another
    // copy of the game merges the two records (MergeDataSave); dataSave then holds the merge
    // (in the browser a moment later, once the merged save is written).
    static void SaveData();
    // The first-run step: on the first run (no "First" flag) 3 hints and both switches on. A
    // flag of the wrong kind counts as set, so damaged data never takes the hints back to 3.
    static void FirstRun();

    // The level frontier of the current mode; writing it saves.
    static int32_t lvMax();
    static void lvMax(int32_t value);
    // Writes the frontier of the current mode without a save, for a change saved together
    // with another one.
    static void StoreLvMax(int32_t value);

    // Where LoadDataSave keeps saved text it could not read: the first of "Data.damaged",
    // "Data.damaged.2", ... that is free or already holds the same text.
    static const char* const DamagedDataKey;

    // Pause (the button, the board's settings control, Escape) is taken only while a level is
    // played: not under a tutorial, not during the fade into play, not during the win wait.
    static bool CanPause();
    // True from the start of the fade into play until the gameplay screen is shown.
    static bool fadingIntoPlay() { return instance && instance->fades_ > 0; }

    // Screen utilities.
    static void SetNativeSize(Image* img, float widthSize, float heightSize);
    static std::chrono::system_clock::time_point CheckTime;
    static void StartCheckTime();
    static void EndCheckTime(const std::string& msg);
    static bool IsClickOnUI();

protected:
    void Awake() override;
    void Start() override;
    // Opens a code given at the start (--play, a #play= link) once the menu is up.
    void Update() override;
    void OnDestroy() override;
    GameState CurrentState() const override { return _gameState; }
    void ChangeState(GameState value) override { gameState(value); }
    bool PauseAllowed() const override { return CanPause(); }

private:
    void FadeIntoPlay();

    GameState _gameState = GameState::Menu;
    int fades_ = 0;  // fades into play still running
    bool mended_ = false;  // the loaded record was mended, and is saved at the start
};
