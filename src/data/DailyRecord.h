// The daily puzzles in the saved record: which days were solved, the streak and the best one.
// The days are the truth; the two streaks follow from them (the best one also remembers runs
// of days a damaged record may have lost).
#pragma once

#include <cstdint>
#include <vector>

#include "data/DataSaveModule.h"

// Days solved in a row up to and including `dayNumber` (0 when that day is not solved).
int32_t RunEndingOn(const std::vector<int32_t>& solvedKeys, int32_t dayNumber);
// The longest run of days in a row among the keys.
int32_t LongestRun(const std::vector<int32_t>& solvedKeys);

// Sorts the keys, drops repeats and keys that name no date, and sets the streak (the run that
// ends on the last day solved) and the best streak (at least the longest run). True when any of
// the three changed; a record without daily puzzles stays without.
bool TidyDaily(DataSaveModule& data);
// Marks the day solved and brings the streaks up to date; false when it was solved already.
bool RecordDailySolved(DataSaveModule& data, int32_t dayNumber);
// The streak as the player has it on `today`: the stored one while its last day is today or
// yesterday, else broken (0).
int32_t CurrentStreak(const DataSaveModule& data, int32_t today);
int32_t BestStreak(const DataSaveModule& data);
bool IsDailySolved(const DataSaveModule& data, int32_t dayNumber);
