// The saved progress record, stored as compact JSON under the settings key "Data".
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <optional>
#include <tuple>
#include <vector>

#include "data/Language.h"
#include "platform/json/JsonField.h"

// The daily puzzles solved, as date keys (yyyymmdd, UTC days) in rising order; the streak of
// days in a row that ends with the last of them, and the longest streak so far
// (data/DailyRecord.h keeps the three in step).
struct DailyProgress {
    std::vector<int32_t> solved{};
    int32_t streak = 0;
    int32_t best = 0;

    static auto JsonFields() {
        return std::tuple{Field("solved", &DailyProgress::solved), Field("streak", &DailyProgress::streak),
                          Field("best", &DailyProgress::best)};
    }
    friend bool operator==(const DailyProgress&, const DailyProgress&) = default;
};

struct DataSaveModule {
    int32_t normalLevelMax = 1;  // level frontier of each mode: the highest playable level
    int32_t copyLevelMax = 1;
    int32_t doubleLevelMax = 1;
    int32_t hintCount = 0;  // the first-run step grants 3
    int32_t coinCount = 0;
    Language language = Language::English;
    bool isSoundOn = true;
    bool isMusicOn = true;
    // Share codes of the levels the player made and of those opened from others, oldest first;
    // absent from a record that has none.
    std::vector<std::string> madeByMe;
    std::vector<std::string> sharedWithMe;
    // The levels of each mode won in their least bends without a hint, each once, in rising
    // order. A record of a version before stars has none.
    std::vector<int32_t> normalStars;
    std::vector<int32_t> copyStars;
    std::vector<int32_t> doubleStars;
    int32_t hintsUsed = 0;  // hint runs started, for the statistics

    // The daily puzzles; absent until the first one is solved, so older records keep their text.
    std::optional<DailyProgress> daily{};

    static auto JsonFields() {
        return std::tuple{Field("normalLevelMax", &DataSaveModule::normalLevelMax),
                          Field("copyLevelMax", &DataSaveModule::copyLevelMax),
                          Field("doubleLevelMax", &DataSaveModule::doubleLevelMax),
                          Field("hintCount", &DataSaveModule::hintCount),
                          Field("coinCount", &DataSaveModule::coinCount),
                          Field("language", &DataSaveModule::language),
                          Field("isSoundOn", &DataSaveModule::isSoundOn),
                          Field("isMusicOn", &DataSaveModule::isMusicOn),
                          FieldIfAny("madeByMe", &DataSaveModule::madeByMe),
                          FieldIfAny("sharedWithMe", &DataSaveModule::sharedWithMe),
                          FieldIfAny("normalStars", &DataSaveModule::normalStars),
                          FieldIfAny("copyStars", &DataSaveModule::copyStars),
                          FieldIfAny("doubleStars", &DataSaveModule::doubleStars),
                          FieldIfAny("hintsUsed", &DataSaveModule::hintsUsed),
                          Field("daily", &DataSaveModule::daily)};
    }
};

// Balances grow by rewards and purchases; at the top of the range they stay there.
inline int32_t AddSaturating(int32_t balance, int32_t amount) {
    const int64_t sum = int64_t(balance) + amount;
    return int32_t(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
}

// At most this many codes in each list; the oldest go first.
inline constexpr std::size_t kMaxKeptCodes = 100;
