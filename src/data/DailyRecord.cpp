// The daily record's days and streaks.
#include "data/DailyRecord.h"

#include <algorithm>

#include "data/CalendarDay.h"

// Steps back from the given day one day at a time with a binary search for each, so the keys must
// be in rising order. Counting in day numbers carries the run over a month's end: 20270228 and
// 20270301 make a run of 2.
int32_t RunEndingOn(const std::vector<int32_t>& solvedKeys, int32_t dayNumber) {
    int32_t run = 0;
    while (std::binary_search(solvedKeys.begin(), solvedKeys.end(), DateKey(DateOfDay(dayNumber - run)))) ++run;
    return run;
}

int32_t LongestRun(const std::vector<int32_t>& solvedKeys) {
    int32_t longest = 0, run = 0, previous = 0;
    for (const int32_t key : solvedKeys) {
        const int32_t day = DayNumber(DateOfKey(key));
        // A repeated key would give the same day again and restart the run at 1, so the keys must
        // be sorted and free of repeats.
        run = run > 0 && day == previous + 1 ? run + 1 : 1;
        longest = std::max(longest, run);
        previous = day;
    }
    return longest;
}

bool TidyDaily(DataSaveModule& data) {
    if (!data.daily) return false;
    DailyProgress tidy;
    tidy.solved = data.daily->solved;
    auto& keys = tidy.solved;
    // Keys that name no date go first, so that the last key can be turned into a day below; the
    // sort must precede unique, which drops only neighbouring repeats.
    keys.erase(std::remove_if(keys.begin(), keys.end(), [](int32_t key) { return !IsDateKey(key); }), keys.end());
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    tidy.streak = keys.empty() ? 0 : RunEndingOn(keys, DayNumber(DateOfKey(keys.back())));
    // The stored best takes part, so it never falls when days are missing.
    tidy.best = std::max({data.daily->best, LongestRun(keys), int32_t(0)});
    const bool changed = tidy != *data.daily;
    data.daily = std::move(tidy);
    return changed;
}

bool RecordDailySolved(DataSaveModule& data, int32_t dayNumber) {
    if (IsDailySolved(data, dayNumber)) return false;
    if (!data.daily) data.daily.emplace();
    data.daily->solved.push_back(DateKey(DateOfDay(dayNumber)));
    // Sorts the appended key into its place and recounts both streaks.
    TidyDaily(data);
    return true;
}

int32_t CurrentStreak(const DataSaveModule& data, int32_t today) {
    if (!data.daily || data.daily->solved.empty()) return 0;
    const int32_t last = DayNumber(DateOfKey(data.daily->solved.back()));
    // With today at 100, a last day of 99 or 100 keeps the streak; 98 has broken it, and 101, a
    // day still to come, gives 0 too.
    return last >= today - 1 && last <= today ? data.daily->streak : 0;
}

int32_t BestStreak(const DataSaveModule& data) { return data.daily ? data.daily->best : 0; }

bool IsDailySolved(const DataSaveModule& data, int32_t dayNumber) {
    return data.daily && std::binary_search(data.daily->solved.begin(), data.daily->solved.end(), DateKey(DateOfDay(dayNumber)));
}
