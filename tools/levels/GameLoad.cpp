// Reading a mode's levels with the game's own loader, on a short-lived engine of its own.
#include "levels/GameLoad.h"

#include <filesystem>
#include <memory>
#include <utility>

#include "flow/GameManager.h"
#include "levels/ContentError.h"
#include "levels/LoadDataControl.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/resources/ResourceStore.h"

namespace levels {

namespace {

namespace fs = std::filesystem;

// The game's loader has checked every entry for its ids (two or three of 0–24), so the first
// two or three numbers are the segment and the step.
std::vector<Segment> Segments(const LevelEntries& entries) {
    std::vector<Segment> out;
    for (const auto& e : entries) out.push_back({e[0], e[1]});
    return out;
}

std::vector<Step> Steps(const LevelEntries& entries) {
    std::vector<Step> out;
    for (const auto& e : entries) out.push_back({e[0], e[1], e[2]});
    return out;
}

LevelFile FromRecord(const LevelModule& record) {
    LevelFile level;
    level.goal_line = Segments(record.goal_line);
    level.init_line = Segments(record.init_line);
    level.tips = Steps(record.tips);
    if (record.init_line_2) level.init_line_2 = Segments(*record.init_line_2);
    if (record.tips_2) level.tips_2 = Steps(*record.tips_2);
    level.least_bends = record.least_bends;
    return level;
}

// Swaps the game's level table out for the time of one load and puts it back afterwards.
class TableAside {
public:
    TableAside() : table_(std::exchange(GameManager::LevelDataDict, {})), current_(GameManager::currenLevelModule) {}
    ~TableAside() {
        GameManager::LevelDataDict = std::move(table_);
        GameManager::currenLevelModule = std::move(current_);
    }
    TableAside(const TableAside&) = delete;
    TableAside& operator=(const TableAside&) = delete;

private:
    LevelTable table_;
    std::shared_ptr<LevelModule> current_;
};

}  // namespace

std::map<int, LevelFile> LoadWithGame(const std::string& levelDataDir, Mode mode, std::vector<std::string>& errors) {
    std::map<int, LevelFile> levels;
    const fs::path folder = fs::absolute(levelDataDir).lexically_normal();
    const fs::path named = folder.filename().empty() ? folder.parent_path() : folder;
    if (named.filename() != "LevelData") {
        errors.push_back(levelDataDir + ": the game reads its levels from a folder named LevelData");
        return levels;
    }
    if (Engine::HasCurrent()) {
        errors.push_back("the game's loader needs an engine of its own; one is running already");
        return levels;
    }

    const TableAside aside;
    Log::Sink quiet;  // the engine's own lines are of no interest here
    quiet.echoToStderr(false);
    Engine engine;
    engine.UseResources(std::make_unique<ResourceStore>(named.parent_path()));
    try {
        LoadDataControl::LoadAllLevel(mode);
    } catch (const ContentError& e) {
        errors.push_back(std::string("the game's loader stops at ") + e.what());
    }
    for (const auto& [number, record] : GameManager::LevelDataDict[mode]) levels.emplace(number, FromRecord(*record));
    return levels;
}

}  // namespace levels
