// Builds the state JSON section by section: the flow and the store here, the board in
// BoardProbe, the ads and toasts from the ads service's own view (AdsState).
#include "app/StateDump.h"

#include <nlohmann/json.hpp>
#include <cmath>
#include <fstream>

#include "ads/AdsState.h"
#include "app/BoardProbe.h"
#include "audio/AudioManager.h"
#include "board/GameControl.h"
#include "flow/GameManager.h"
#include "flow/PopupManager.h"
#include "looks/GameCanvas.h"
#include "looks/GameConfig.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/json/RecordJson.h"
#include "platform/prefs/SettingsStore.h"
#include "platform/ui/Text.h"
#include "tutorial/TutorialControl.h"

using json = nlohmann::ordered_json;

namespace {

// Whole numbers as integers (a volume of 1 reads "1"), others as they are.
json Number(float v) {
    if (std::abs(v) < 1e9f && v == float(int64_t(v))) return int64_t(v);
    return v;
}

void DumpFlow(Engine& engine, json& out) {
    out["frame"] = engine.time().frameCount();
    out["timeScale"] = Number(engine.time().timeScale());
    out["gameState"] = GameManager::instance ? json(GameStateName(GameManager::gameState())) : json(nullptr);
    json shown = json::array();
    if (PopupManager* popups = PopupManager::instance) {
        out["showingPopup"] = PopupNameName(popups->showingPopup);
        for (const auto& entry : popups->listPopup)
            if (entry.popupObject && entry.popupObject->activeInHierarchy()) shown.push_back(PopupNameName(entry.name));
    } else {
        out["showingPopup"] = nullptr;
    }
    out["shownPopups"] = shown;
    out["currentGameMode"] = GameModeName(GameManager::currentGameMode);
    out["currentLevel"] = GameManager::currentLevel;
    out["lvMax"] = GameManager::lvMax();
}

// Keys the game keeps in the settings store; absent ones are left out.
json DumpPrefs(SettingsStore& prefs) {
    json out = json::object();
    if (prefs.HasKey("Data")) out["Data"] = prefs.GetString("Data");
    for (const char* key : {"First", "Count", "npa"})
        if (prefs.HasKey(key)) out[key] = prefs.GetInt(key);
    return out;
}

json DumpLevelCounts() {
    json out = json::object();
    for (GameMode mode : {GameMode::Normal, GameMode::Copy, GameMode::Double}) {
        const auto it = GameManager::LevelDataDict.find(mode);
        out[GameModeName(mode)] = it == GameManager::LevelDataDict.end() ? 0 : it->second.size();
    }
    return out;
}

// Without a tutorial controller in the scene the player sees no tutorial: the same fields,
// idle.
json DumpTutorial() {
    const TutorialControl* tutorial = GameConfig::instance ? GameConfig::instance->tutorialControl : nullptr;
    json out;
    out["haveTutorial"] = tutorial && tutorial->haveTutorial;
    out["tutorialStep"] = tutorial ? tutorial->tutorialStep : 0;
    out["shown"] = tutorial && tutorial->gameObject()->activeInHierarchy();
    out["notice"] = tutorial && tutorial->notice ? tutorial->notice->text : "";
    return out;
}

// The dump's own names for the ads service's view of itself, with the rest of that view (the
// consent value, the banner's size, the full-screen card) beside them.
json DumpAds() {
    const json view = AdsStateJson();
    json out;
    out["initialised"] = view["initialized"];
    out["consentShown"] = view["popup"];
    out["banner"] = !view["banner"].is_null();
    out["interstitialLoaded"] = view["interstitialReady"];
    out["rewardLoaded"] = view["rewardReady"];
    out["requests"] = view["requests"];
    out["consent"] = view["consent"];
    out["bannerView"] = view["banner"];
    out["fullScreen"] = view["fullScreen"];
    return out;
}

// A clip by the game's name for it (AC_BUTTON), or by its own name when the game has none.
std::string ClipTypeName(const AudioManager* audio, const std::string& clipName) {
    if (audio)
        for (const auto& [type, clip] : audio->audioDic)
            if (clip && clip->name() == clipName) return AudioClipTypeName(type);
    return clipName;
}

json DumpAudio(Engine& engine) {
    json out;
    const AudioManager* audio = AudioManager::instance;
    const AudioSource* music = audio ? audio->AS_MUSIC : nullptr;
    out["music"] =
        music && music->clip() && music->isPlaying() ? json(ClipTypeName(audio, music->clip()->name())) : json(nullptr);
    out["musicVolume"] = music ? Number(music->volume()) : json(nullptr);
    out["soundVolume"] = audio && audio->AS_SOUND ? Number(audio->AS_SOUND->volume()) : json(nullptr);
    json played = json::array();
    for (const std::string& name : engine.audio().TakePlayed()) played.push_back(ClipTypeName(audio, name));
    out["played"] = played;
    return out;
}

// The texts of the labels the game names, as the player reads them.
json DumpLabels() {
    json out = json::object();
    auto label = [&](const char* name, const Text* text) {
        if (text) out[name] = text->text;
    };
    if (const GameControl* board = GameControl::instance) {
        label("tLevel", board->tLevel);
        label("tCoinValue", board->tCoinValue);
        label("tHintCount", board->tHintCount);
    }
    if (const GameCanvas* canvas = GameCanvas::instance) {
        label("GameCanvas.tCoinValue", canvas->tCoinValue);
        label("GameCanvas.tHintValue", canvas->tHintValue);
    }
    return out;
}

json DumpLog(const Log::Sink& log) {
    json out = json::array();
    for (const LogLine& line : log.history()) out.push_back(line.text);
    return out;
}

}  // namespace

json DumpState(Engine& engine, const Log::Sink& log) {
    json out;
    DumpFlow(engine, out);
    out["dataSave"] = json::parse(ToJson(GameManager::dataSave));
    out["prefs"] = DumpPrefs(engine.prefs());
    out["levelCounts"] = DumpLevelCounts();
    out["board"] = BoardProbe::Dump();
    out["tutorial"] = DumpTutorial();
    out["ads"] = DumpAds();
    out["toasts"] = ToastsStateJson();
    out["audio"] = DumpAudio(engine);
    out["labels"] = DumpLabels();
    out["log"] = DumpLog(log);
    return out;
}

bool WriteStateFile(const std::string& path, const json& state, std::string* error) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << state.dump(1, ' ', false, json::error_handler_t::replace) << '\n';
    file.close();
    if (!file) {
        if (error) *error = "cannot write the state file " + path;
        return false;
    }
    return true;
}
