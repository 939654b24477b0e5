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
#include "puzzles/LevelRecord.h"
#include "platform/resources/ResourceStore.h"

namespace levels {

namespace {

namespace fs = std::filesystem;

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
    for (const auto& [number, record] : GameManager::LevelDataDict[mode]) levels.emplace(number, puzzles::PuzzleOf(*record));
    return levels;
}

}  // namespace levels
