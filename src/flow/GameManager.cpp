// The game manager's data and the saved progress under the settings key "Data".
#include "flow/GameManager.h"

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

GameManager* GameManager::instance = nullptr;
DataSaveModule GameManager::dataSave;
int32_t GameManager::currentLevel = 1;
GameMode GameManager::currentGameMode = GameMode::Normal;
std::shared_ptr<LevelModule> GameManager::currenLevelModule;
LevelTable GameManager::LevelDataDict;
const char* const GameManager::DamagedDataKey = "Data.damaged";

namespace {

// Keeps `text` in the store under a key of its own so no old progress is overwritten.
std::string KeepAside(SettingsStore& prefs, const std::string& text) {
    std::string key = GameManager::DamagedDataKey;
    for (int n = 2; prefs.HasKey(key) && prefs.GetString(key, "") != text; ++n)
        key = std::string(GameManager::DamagedDataKey) + "." + std::to_string(n);
    prefs.SetString(key, text);
    return key;
}

}  // namespace

GameState GameManager::gameState() { return instance ? instance->_gameState : GameState::Menu; }

void GameManager::gameState(GameState value) {
    if (instance) instance->_gameState = value;
}

void GameManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void GameManager::Awake() {
    instance = this;
    LoadDataSave();
}

void GameManager::LoadDataSave() {
    SettingsStore& prefs = Engine::Current().prefs();
    std::string text = prefs.GetString("Data", "");
    DataSaveModule record;
    if (!text.empty()) {
        std::vector<std::string> problems;
        bool parsed = FromJson(text, record, &problems);
        if (!parsed || !problems.empty()) {
            std::string why = parsed ? problems.front() : "it is not a JSON object";
            for (size_t i = 1; i < problems.size(); ++i) why += "; " + problems[i];
            std::string key = KeepAside(prefs, text);
            Log::Warning("saved progress cannot be read in full (" + why + "); using what can be read, the text is kept under \"" + key + "\"");
        }
    }
    dataSave = record;
}

void GameManager::SaveData() {
    SettingsStore& prefs = Engine::Current().prefs();
    prefs.SetString("Data", ToJson(dataSave));
    prefs.Save();
}

void GameManager::FirstRun() {
    SettingsStore& prefs = Engine::Current().prefs();
    if (prefs.GetInt("First", 0) != 0) return;
    dataSave.isMusicOn = true;
    dataSave.isSoundOn = true;
    dataSave.hintCount = 3;
    SaveData();
    prefs.SetInt("First", 1);
}

int32_t GameManager::lvMax() {
    switch (currentGameMode) {
        case GameMode::Normal: return dataSave.normalLevelMax;
        case GameMode::Copy: return dataSave.copyLevelMax;
        default: return dataSave.doubleLevelMax;
    }
}

void GameManager::lvMax(int32_t value) {
    switch (currentGameMode) {
        case GameMode::Normal: dataSave.normalLevelMax = value; break;
        case GameMode::Copy: dataSave.copyLevelMax = value; break;
        case GameMode::Double: dataSave.doubleLevelMax = value; break;
    }
    SaveData();
}
