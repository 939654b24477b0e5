// What the statistics card shows, row by row, from the saved record and the level tables: the
// levels done and the stars of each mode, the hints used, and the daily puzzle's streaks.
#pragma once

#include <string>
#include <vector>

#include "texts/LanguageKey.h"

// A row of the card: its label's key and its values, one per mode (Normal, Copy, Double) or
// one for the whole game.
struct StatisticsRow {
    LanguageKey label;
    std::vector<std::string> values;
};

std::vector<StatisticsRow> StatisticsRows();
