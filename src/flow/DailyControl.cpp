// The daily screen's calendar, streaks and play button.
#include "flow/DailyControl.h"

#include <memory>
#include <sstream>
#include <string>

#include "audio/AudioManager.h"
#include "data/CalendarDay.h"
#include "data/DailyRecord.h"
#include "flow/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "puzzles/DailyPuzzle.h"
#include "puzzles/LevelRecord.h"
#include "texts/LanguageManager.h"

namespace {

// The n-th of a comma-separated list of the table ("January,February,…"), or "" past its end.
std::string Item(LanguageKey key, int n) {
    // Reads item after item and keeps only the n-th: for n = 1 "January,February" is read twice
    // and gives "February". When the list ends sooner, the loop stops and the result is empty.
    std::istringstream list(LanguageManager::GetText(key));
    std::string item;
    for (int i = 0; i <= n && std::getline(list, item, ','); ++i) {
        if (i == n) return item;
    }
    return {};
}

// Replaces the first occurrence only; a text without the placeholder comes back unchanged. Each
// language can therefore put month and year in its own order.
std::string Replace(std::string text, const std::string& what, const std::string& with) {
    if (const auto at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

}  // namespace

void DailyControl::GotoDaily() {
    AudioManager::PlaySound(AudioClipType::AC_BUTTON);
    GameManager::gameState(GameState::Daily);
}

// Filled anew each time the screen is enabled, so a day solved or begun since the last visit
// shows.
void DailyControl::OnEnable() { Refresh(); }

void DailyControl::Refresh() {
    const DataSaveModule& data = GameManager::dataSave;
    const int32_t today = engine().time().today();
    const CalendarDate date = DateOfDay(today);
    if (tMonth) {
        tMonth->text = Replace(Replace(LanguageManager::GetText(LanguageKey::month_year), "{month}",
                                       Item(LanguageKey::month_names, date.month - 1)),
                               "{year}", std::to_string(date.year));
    }
    for (size_t i = 0; i < weekdayLabels.size(); ++i) weekdayLabels[i]->text = Item(LanguageKey::weekday_initials, int(i));
    const int32_t first = DayNumber({date.year, date.month, 1});
    // The number of empty cells before the 1st. January 2027 begins on a Friday, so lead is 4:
    // cell 4 shows 1 and cell 34 shows 31. Even a lead of 6 with 31 days needs only 37 cells.
    const int32_t lead = Weekday(first);
    const int32_t days = DaysInMonth(date.year, date.month);
    // The bound comes from dayLabels alone, so dayMarks and todayRings must be at least as long.
    for (int cell = 0; cell < kCells && cell < int(dayLabels.size()); ++cell) {
        const int32_t dayOfMonth = cell - lead + 1;
        const bool inMonth = dayOfMonth >= 1 && dayOfMonth <= days;
        const int32_t day = first + dayOfMonth - 1;
        // In the cells before and after the month, `day` falls in a neighbouring month, which may
        // have solved days of its own; inMonth keeps those unmarked.
        const bool solved = inMonth && IsDailySolved(data, day);
        dayLabels[size_t(cell)]->text = inMonth ? std::to_string(dayOfMonth) : "";
        dayLabels[size_t(cell)]->color = solved ? solvedInk : dayInk;
        dayMarks[size_t(cell)]->gameObject()->SetActive(solved);
        todayRings[size_t(cell)]->gameObject()->SetActive(inMonth && day == today);
    }
    if (tStreak) tStreak->text = LanguageManager::GetPlural(LanguageKey::daily_streak, CurrentStreak(data, today));
    if (tBest) tBest->text = LanguageManager::GetPlural(LanguageKey::daily_best, BestStreak(data));
    if (tPlay) tPlay->text = LanguageManager::GetText(IsDailySolved(data, today) ? LanguageKey::daily_again : LanguageKey::daily_play);
}

// Either label may be null and is then left out.
void DailyControl::RefreshCard(Text* day, Text* line, int32_t today) {
    const DataSaveModule& data = GameManager::dataSave;
    if (day) day->text = std::to_string(DateOfDay(today).day);
    if (!line) return;
    // A run that ended yesterday still counts here, so the card can show a streak before today's
    // puzzle is solved; the text for a new player or a broken streak appears only at 0.
    const int32_t streak = CurrentStreak(data, today);
    if (IsDailySolved(data, today))
        line->text = LanguageManager::GetText(LanguageKey::daily_done) + " · " + LanguageManager::GetPlural(LanguageKey::daily_streak, streak);
    else
        line->text = streak > 0 ? LanguageManager::GetPlural(LanguageKey::daily_streak, streak) : LanguageManager::GetText(LanguageKey::daily_new);
}

void DailyControl::Play() {
    AudioManager::PlaySound(AudioClipType::AC_BUTTON);
    // Read once, so that the puzzle and the day its win counts for agree even if midnight passes
    // meanwhile.
    const int32_t today = engine().time().today();
    const puzzles::DailyPuzzle daily = puzzles::MakeDailyPuzzle(DateOfDay(today));
    // Leaves before any game data is touched, so the daily screen simply stays open.
    if (daily.puzzle.goal_line.empty()) {
        Log::Error("daily: no puzzle could be made for " + std::to_string(DateKey(daily.date)) + "; nothing to play");
        return;
    }
    // The level, its day and the mode must all be in place before the state changes to Playing,
    // because that change brings up the board. A level opened from a share code is let go so that
    // it does not compete with the daily one.
    gameData.codeLevel.reset();
    gameData.dailyLevel = std::make_shared<LevelModule>(puzzles::AsLevelModule(daily.puzzle));
    gameData.dailyDay = today;
    GameManager::currentGameMode = daily.mode;
    GameManager::gameState(GameState::Playing);
}

void DailyControl::Back() {
    AudioManager::PlaySound(AudioClipType::AC_BUTTON);
    GameManager::gameState(GameState::Menu);
}
