// Days of the proleptic Gregorian calendar as plain integers: a day number counts days from
// 1970-01-01, and a date key is the date written as yyyymmdd (20270104), the form the saved
// record keeps. Integer arithmetic only, the same on every platform.
#pragma once

#include <cstdint>

struct CalendarDate {
    int32_t year = 1970;
    int32_t month = 1;  // 1–12
    int32_t day = 1;    // 1–31
    friend constexpr bool operator==(CalendarDate, CalendarDate) = default;
};

// Days from 1970-01-01 (negative before it).
constexpr int32_t DayNumber(CalendarDate date) {
    const int32_t y = date.year - (date.month <= 2 ? 1 : 0);
    const int32_t era = (y >= 0 ? y : y - 399) / 400;
    const int32_t yearOfEra = y - era * 400;
    const int32_t dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const int32_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

constexpr CalendarDate DateOfDay(int32_t dayNumber) {
    const int32_t z = dayNumber + 719468;
    const int32_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int32_t dayOfEra = z - era * 146097;
    const int32_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int32_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int32_t mp = (5 * dayOfYear + 2) / 153;
    const int32_t day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const int32_t month = mp < 10 ? mp + 3 : mp - 9;
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// 0 for Monday to 6 for Sunday (1970-01-01 was a Thursday).
constexpr int32_t Weekday(int32_t dayNumber) { return ((dayNumber % 7) + 7 + 3) % 7; }

constexpr int32_t DateKey(CalendarDate date) { return date.year * 10000 + date.month * 100 + date.day; }
constexpr CalendarDate DateOfKey(int32_t key) { return {key / 10000, key / 100 % 100, key % 100}; }

// A key that names a real date.
constexpr bool IsDateKey(int32_t key) {
    const CalendarDate date = DateOfKey(key);
    return key > 0 && date.month >= 1 && date.month <= 12 && date.day >= 1 && DateOfDay(DayNumber(date)) == date;
}

constexpr int32_t DaysInMonth(int32_t year, int32_t month) {
    const int32_t nextYear = month == 12 ? year + 1 : year;
    const int32_t next = month == 12 ? 1 : month + 1;
    return DayNumber({nextYear, next, 1}) - DayNumber({year, month, 1});
}
