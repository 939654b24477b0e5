// The day's puzzle: made by the generator from the date alone, so every copy of the game, online
// or not, desktop or browser, gets the same one. Easy on Monday, hardest on Sunday.
#pragma once

#include <cstdint>
#include <string>

#include "data/CalendarDay.h"
#include "data/GameMode.h"
#include "puzzles/Puzzle.h"

namespace puzzles {

struct DailyPuzzle {
    CalendarDate date;
    GameMode mode = GameMode::Normal;
    int leastBends = 0;  // the fewest bends that draw the goal; the hints take that many
    int candidate = 0;   // how many candidates of the day were made before this one passed
    Puzzle puzzle;
};

// The least bends the day's puzzle takes, by weekday (0 Monday … 6 Sunday).
int DailyLeastBends(int weekday);

// The puzzle of the date. Candidates come from one random stream seeded by the date and are
// kept only when they pass the puzzle checks (puzzles/PuzzleChecks.h) with the day's bends.
DailyPuzzle MakeDailyPuzzle(CalendarDate date);

// The puzzle as one line of text (date, mode, bends, candidate and every list), to compare the
// puzzles that two builds make of one date byte for byte.
std::string DailyText(const DailyPuzzle& daily);

}  // namespace puzzles
