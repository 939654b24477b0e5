// The daily puzzles in the saved record: days, streaks and a damaged record's mending.
#include <gtest/gtest.h>

#include "data/CalendarDay.h"
#include "data/DailyRecord.h"

namespace {

constexpr int32_t Day(int32_t key) { return DayNumber(DateOfKey(key)); }

}  // namespace

TEST(CalendarDay, DaysWeekdaysAndMonths) {
    EXPECT_EQ(DayNumber({1970, 1, 1}), 0);
    EXPECT_EQ(Weekday(Day(20270104)), 0);  // a Monday
    EXPECT_EQ(Weekday(Day(20270110)), 6);
    EXPECT_EQ(Weekday(Day(19691231)), 2);  // before the epoch too
    EXPECT_EQ(DateOfDay(Day(20240229) + 1), (CalendarDate{2024, 3, 1}));
    EXPECT_EQ(DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DaysInMonth(2026, 12), 31);
    for (const int32_t bad : {20270229, 20271301, 20270100, 0, -20270101}) EXPECT_FALSE(IsDateKey(bad)) << bad;
}

TEST(DailyRecord, SolvingDaysBuildsAndBreaksTheStreak) {
    struct Step {
        int32_t solve;       // a date key
        int32_t today;       // the day it is when the streak is looked at
        int32_t streak, best;
    };
    // Monday to Wednesday in a row, Thursday missed, then Friday and Saturday.
    const Step steps[] = {
        {20270104, 20270104, 1, 1}, {20270105, 20270105, 2, 2}, {20270106, 20270107, 3, 3},
        {20270108, 20270108, 1, 3}, {20270109, 20270109, 2, 3},
    };
    DataSaveModule data;
    for (const Step& s : steps) {
        EXPECT_TRUE(RecordDailySolved(data, Day(s.solve))) << s.solve;
        EXPECT_EQ(CurrentStreak(data, Day(s.today)), s.streak) << s.solve;
        EXPECT_EQ(BestStreak(data), s.best) << s.solve;
    }
    EXPECT_FALSE(RecordDailySolved(data, Day(20270109)));  // once a day
    EXPECT_EQ(CurrentStreak(data, Day(20270110)), 2);      // yesterday's streak still stands
    EXPECT_EQ(CurrentStreak(data, Day(20270111)), 0);      // a day missed breaks it
    EXPECT_TRUE(IsDailySolved(data, Day(20270105)));
    EXPECT_EQ(BestStreak(data), 3);
    EXPECT_FALSE(IsDailySolved(data, Day(20270107)));
}

TEST(DailyRecord, AnOutOfStepRecordFollowsItsDays) {
    DataSaveModule data;
    data.daily = DailyProgress{{20270105, 20270104, 20270105, 20271340, 20261231}, 9, -4};
    EXPECT_TRUE(TidyDaily(data));
    EXPECT_EQ(data.daily, (DailyProgress{{20261231, 20270104, 20270105}, 2, 2}));
    EXPECT_FALSE(TidyDaily(data));
    DataSaveModule none;
    EXPECT_FALSE(TidyDaily(none));  // a record from before the daily puzzle is in step as it is
    EXPECT_FALSE(none.daily);
}
