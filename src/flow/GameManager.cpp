// The game manager's data and the saved progress under the settings key "Data".
#include "flow/GameManager.h"

#include <algorithm>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "audio/AudioManager.h"
#include "data/Stars.h"
#include "flow/ShareControl.h"
#include "data/DailyRecord.h"
#include "levels/DataSaveMerge.h"
#include "levels/ShareCode.h"
#include "platform/input/Input.h"
#include "platform/prefs/SettingsStore.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/json/RecordJson.h"
#include "texts/LanguageManager.h"
#include "texts/LanguageMatch.h"

GameManager* GameManager::instance = nullptr;
DataSaveModule& GameManager::dataSave = gameData.dataSave;
int32_t& GameManager::currentLevel = gameData.currentLevel;
GameMode& GameManager::currentGameMode = gameData.currentGameMode;
std::shared_ptr<LevelModule>& GameManager::currenLevelModule = gameData.currenLevelModule;
LevelTable& GameManager::LevelDataDict = gameData.LevelDataDict;
Language& GameManager::currentLanguage = gameData.currentLanguage;
std::chrono::system_clock::time_point GameManager::CheckTime;
const char* const GameManager::DamagedDataKey = "Data.damaged";

namespace {

// Keeps `text` in the store under a key of its own so no old progress is overwritten.
std::string KeepAside(SettingsStore& prefs, const std::string& base, const std::string& text) {
    std::string key = base;
    for (int n = 2; prefs.HasKey(key) && prefs.GetString(key, "") != text; ++n) key = base + "." + std::to_string(n);
    prefs.SetString(key, text);
    return key;
}

// Brings each value into the range the game can show and play; names what it changed.
void Clamp(DataSaveModule& record, std::vector<std::string>& problems) {
    auto clamp = [&](int32_t& value, const char* name, int32_t low, int32_t high) {
        if (value >= low && value <= high) return;
        problems.push_back(std::string("\"") + name + "\" is " + std::to_string(value) + ", outside " +
                           std::to_string(low) + " to " + std::to_string(high));
        value = std::clamp(value, low, high);
    };
    // A frontier is at most one past the mode's last level, and a star names one of its levels
    // (once the levels are loaded).
    auto lastLevel = [](GameMode mode) {
        const auto levels = GameManager::LevelDataDict.find(mode);
        if (levels == GameManager::LevelDataDict.end() || levels->second.empty())
            return std::numeric_limits<int32_t>::max() - 1;
        return int32_t(levels->second.size());
    };
    auto lastFrontier = [&](GameMode mode) { return lastLevel(mode) + 1; };
    clamp(record.normalLevelMax, "normalLevelMax", 1, lastFrontier(GameMode::Normal));
    clamp(record.copyLevelMax, "copyLevelMax", 1, lastFrontier(GameMode::Copy));
    clamp(record.doubleLevelMax, "doubleLevelMax", 1, lastFrontier(GameMode::Double));
    clamp(record.hintCount, "hintCount", 0, std::numeric_limits<int32_t>::max());
    clamp(record.coinCount, "coinCount", 0, std::numeric_limits<int32_t>::max());
    // A list holds the codes that open, each once, and no more than the game keeps.
    auto keepCodes = [&](std::vector<std::string>& codes, const char* name) {
        std::vector<std::string> kept;
        for (const std::string& code : codes)
            if (ReadShareCode(code).level && std::find(kept.begin(), kept.end(), code) == kept.end()) kept.push_back(code);
        if (kept.size() > kMaxKeptCodes) kept.erase(kept.begin(), kept.end() - std::ptrdiff_t(kMaxKeptCodes));
        if (kept.size() == codes.size()) return;
        problems.push_back(std::string("\"") + name + "\" held " + std::to_string(codes.size() - kept.size()) +
                           " codes that do not open a level, repeats or more than " + std::to_string(kMaxKeptCodes));
        codes = std::move(kept);
    };
    keepCodes(record.madeByMe, "madeByMe");
    keepCodes(record.sharedWithMe, "sharedWithMe");
    clamp(record.hintsUsed, "hintsUsed", 0, std::numeric_limits<int32_t>::max());
    // A list in another order is only put in order.
    auto stars = [&](GameMode mode, const char* name) {
        std::vector<int32_t>& list = StarsOf(record, mode);
        const int32_t last = lastLevel(mode);
        std::vector<int32_t> kept = StarUnion(list, {});
        std::erase_if(kept, [&](int32_t level) { return level < 1 || level > last; });
        if (kept.size() != list.size())
            problems.push_back(std::string("\"") + name + "\" names " + std::to_string(list.size() - kept.size()) +
                               " level(s) twice or outside 1 to " + std::to_string(last) + "; those stars are dropped");
        list = std::move(kept);
    };
    stars(GameMode::Normal, "normalStars");
    stars(GameMode::Copy, "copyStars");
    stars(GameMode::Double, "doubleStars");
    if (TidyDaily(record)) problems.push_back("the daily days and streaks were out of step; they follow the days solved");
}

}  // namespace


void GameManager::OnDestroy() {
    if (instance == this) instance = nullptr;
    if (gameData.flow == this) gameData.flow = nullptr;
}

void GameManager::Awake() {
    instance = this;
    gameData.flow = this;
    mended_ = LoadDataSave();
}

bool GameManager::LoadDataSave() {
    SettingsStore& prefs = Engine::Current().prefs();
    // Another copy of the game may save too: the counters show both copies' gains.
    prefs.MergeWith("Data", MergeDataSave, [](const std::string& merged) { FromJson(merged, dataSave); });
    DataSaveModule record;
    std::vector<std::string> problems;
    std::string text;
    if (prefs.HasKey("Data") && !prefs.HasString("Data")) {
        // A number where the record should be; a value of another kind the settings file's copy keeps.
        problems.push_back("it is not a text");
        if (prefs.HasInt("Data")) text = std::to_string(prefs.GetInt("Data", 0));
    } else {
        text = prefs.GetString("Data", "");
        if (!text.empty() && !FromJson(text, record, &problems)) problems.insert(problems.begin(), "it is not a JSON object");
        if (JsonNesting(text) > kMaxKeptNesting)
            problems.push_back("it nests deeper than " + std::to_string(kMaxKeptNesting) +
                               " levels, so what this version does not know of it is not kept");
    }
    if (!text.empty() || !problems.empty()) Clamp(record, problems);
    if (!problems.empty()) {
        std::string why = problems.front();
        for (size_t i = 1; i < problems.size(); ++i) why += "; " + problems[i];
        std::string where = "the settings file's copy";
        if (!text.empty()) where = "\"" + KeepAside(prefs, DamagedDataKey, text) + "\"";
        Log::Warning("saved progress cannot be read in full (" + why + "); using what can be read, the text is kept under " + where);
    }
    dataSave = record;
    return !problems.empty();
}

void GameManager::SaveData() { SaveGameData(); }

void GameManager::FirstRun() {
    SettingsStore& prefs = Engine::Current().prefs();
    if (prefs.HasInt("First")) {
        if (prefs.GetInt("First", 0) != 0) return;
    } else if (prefs.HasKey("First")) {
        // "1" or 1.0, written by hand or by another tool: not a first run, so the hints stay.
        std::string where = "the settings file's copy";
        if (prefs.HasString("First")) where = "\"" + KeepAside(prefs, "First.damaged", prefs.GetString("First", "")) + "\"";
        Log::Warning("settings: \"First\" is not an integer; taken as set, the value is kept under " + where);
        prefs.SetInt("First", 1);
        return;
    }
    dataSave.isMusicOn = true;
    dataSave.isSoundOn = true;
    dataSave.hintCount = 3;
    // The system's language, where the game has it; afterwards the player's choice in the
    // pause popup.
    dataSave.language = MatchLanguage(Engine::Current().systemLanguages()).value_or(Language::English);
    if (LanguageManager::instance && LanguageManager::instance->currentLanguageModule)
        LanguageManager::instance->PickLanguage();
    // The flag goes into the same save as the hints, so a kill cannot part them.
    prefs.SetInt("First", 1);
    SaveData();
}

int32_t GameManager::lvMax() {
    switch (currentGameMode) {
        case GameMode::Normal: return dataSave.normalLevelMax;
        case GameMode::Copy: return dataSave.copyLevelMax;
        default: return dataSave.doubleLevelMax;
    }
}

void GameManager::lvMax(int32_t value) {
    StoreLvMax(value);
    SaveData();
}

void GameManager::StoreLvMax(int32_t value) {
    switch (currentGameMode) {
        case GameMode::Normal: dataSave.normalLevelMax = value; break;
        case GameMode::Copy: dataSave.copyLevelMax = value; break;
        case GameMode::Double: dataSave.doubleLevelMax = value; break;
    }
}

void GameManager::Start() {
    FirstRun();
    // The switches as saved: writing them back unchanged cost the menu's first frame two
    // file writes, each waiting for the disk.
    AudioManager::ApplyStatus(dataSave.isMusicOn, dataSave.isSoundOn);
    if (std::exchange(mended_, false)) SaveData();
}

void GameManager::Update() {
    if (gameData.codeToOpen.empty() || _gameState != GameState::Menu || fadingIntoPlay()) return;
    ShareControl::Open(std::exchange(gameData.codeToOpen, std::string()));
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
