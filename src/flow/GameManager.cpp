// The game manager's data and the saved progress under the settings key "Data".
#include "flow/GameManager.h"

#include <sstream>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

GameManager* GameManager::instance = nullptr;
DataSaveModule GameManager::dataSave;
int32_t GameManager::currentLevel = 1;
GameMode GameManager::currentGameMode = GameMode::Normal;
std::shared_ptr<LevelModule> GameManager::currenLevelModule;
LevelTable GameManager::LevelDataDict;
Language GameManager::currentLanguage = Language::English;
std::chrono::system_clock::time_point GameManager::CheckTime;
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

void GameManager::Start() {
    FirstRun();
    AudioManager::SetMusicStatus(dataSave.isMusicOn);
    AudioManager::SetSoundStatus(dataSave.isSoundOn);
}

void GameManager::SetNativeSize(Image* img, float widthSize, float heightSize) {
    RectTransform* rect = img ? img->rectTransform() : nullptr;
    if (!rect) return;
    // Shapes are drawn to the rectangle, so the rectangle's size is the sprite's own size.
    const Vector2 size = rect->sizeDelta;
    if (size.y == 0) return;
    const float r = size.x / size.y;
    if (widthSize > -1 && heightSize == -1)
        rect->sizeDelta = {widthSize, widthSize / r};
    else if (widthSize == -1 && heightSize > -1)
        rect->sizeDelta = {r * heightSize, heightSize};
    else if (widthSize > -1 && heightSize > -1)
        rect->sizeDelta = {widthSize, heightSize};
}

void GameManager::StartCheckTime() { CheckTime = std::chrono::system_clock::now(); }

void GameManager::EndCheckTime(const std::string& msg) {
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::system_clock::now() - CheckTime).count();
    std::ostringstream line;
    line << msg << ": " << ms << "ms";
    Log::Info(line.str());
}

bool GameManager::IsClickOnUI() {
    Engine& engine = Engine::Current();
    const auto& touches = engine.input().touches();
    if (touches.empty()) return false;
    return engine.eventSystem().IsPointerOverUI(engine, touches[0].fingerId);
}
