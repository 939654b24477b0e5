// The daily puzzle's screen: this month's calendar with the days solved marked and today
// ringed, the streak and the best streak, and the button that plays today's puzzle on the board
// (made from the date on the first press of the day, then kept). The menu's Daily card opens it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Image;
class Text;

class DailyControl : public Component {
public:
    // The calendar's 6 weeks × 7 days, Monday first.
    static constexpr int kCells = 42;

    Text* tMonth = nullptr;
    std::vector<Text*> weekdayLabels;  // 7
    std::vector<Text*> dayLabels;      // kCells
    std::vector<Image*> dayMarks;      // kCells: a disc behind a solved day
    std::vector<Image*> todayRings;    // kCells
    Text* tStreak = nullptr;
    Text* tBest = nullptr;
    Text* tPlay = nullptr;
    Color dayInk, solvedInk;  // a day's number, and the number on a solved day's disc

    // The menu's Daily card.
    static void GotoDaily();
    // Plays today's puzzle on the board; a day solved already may be played again.
    void Play();
    void Back();
    // Fills the calendar, the streaks and the button for the day it is now.
    void Refresh();
    // Fills the menu's Daily card for the day it is now.
    static void RefreshCard(Text* day, Text* line, int32_t today);

protected:
    void OnEnable() override;
};
