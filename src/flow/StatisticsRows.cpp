// The statistics card's rows. A new row is one more entry here; the card lays out as many as
// there are.
#include "flow/StatisticsRows.h"

#include <algorithm>
#include <array>

#include "data/DailyRecord.h"
#include "data/GameData.h"
#include "data/Stars.h"
#include "platform/core/Engine.h"

namespace {

constexpr std::array<GameMode, 3> kModes = {GameMode::Normal, GameMode::Copy, GameMode::Double};

int32_t LevelCount(GameMode mode) {
    const auto levels = gameData.LevelDataDict.find(mode);
    return levels == gameData.LevelDataDict.end() ? 0 : int32_t(levels->second.size());
}

int32_t Frontier(GameMode mode) {
    const DataSaveModule& record = gameData.dataSave;
    switch (mode) {
        case GameMode::Copy: return record.copyLevelMax;
        case GameMode::Double: return record.doubleLevelMax;
        default: return record.normalLevelMax;
    }
}

// "12/60" for each mode.
template <class Count>
std::vector<std::string> PerMode(Count count) {
    std::vector<std::string> values;
    for (GameMode mode : kModes) values.push_back(std::to_string(count(mode)) + "/" + std::to_string(LevelCount(mode)));
    return values;
}

// The daily puzzle's streak as the player has it today (broken once a day is missed), and the best.
std::vector<StatisticsRow> DailyRows() {
    const DataSaveModule& record = gameData.dataSave;
    return {{LanguageKey::stats_daily_streak, {std::to_string(CurrentStreak(record, Engine::Current().time().today()))}},
            {LanguageKey::stats_best_streak, {std::to_string(BestStreak(record))}}};
}

}  // namespace

std::vector<StatisticsRow> StatisticsRows() {
    std::vector<StatisticsRow> rows = {
        // The levels below the frontier are won; a finished mode's frontier is one past its last.
        {LanguageKey::stats_levels, PerMode([](GameMode m) { return std::min(Frontier(m) - 1, LevelCount(m)); })},
        {LanguageKey::stats_stars, PerMode([](GameMode m) { return int32_t(StarsOf(gameData.dataSave, m).size()); })},
        {LanguageKey::stats_hints, {std::to_string(gameData.dataSave.hintsUsed)}},
    };
    for (StatisticsRow& row : DailyRows()) rows.push_back(std::move(row));
    return rows;
}
