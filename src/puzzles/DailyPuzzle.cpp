// The day's puzzle from the date: a grown figure (cut afresh into a start, or grown from it) of
// the weekday's bends, solved, checked and kept, or else the next candidate of the same stream.
#include "puzzles/DailyPuzzle.h"

#include <array>
#include <optional>
#include <type_traits>

#include "puzzles/Generator.h"
#include "puzzles/PuzzleChecks.h"

namespace puzzles {

namespace {

// Bounds that keep one day's making short in the browser; the node counts, not the time, end
// a search, so every platform stops at the same place.
constexpr std::uint64_t kSolveNodes = 60'000;
constexpr std::uint64_t kOneSetNodes = 60'000;
// After this many candidates a puzzle one bend off the day's count is taken too.
constexpr int kStrictCandidates = 40;
constexpr int kMostCandidates = 400;

template <class Entry>
void Append(std::string& out, const char* name, const std::vector<Entry>& entries) {
    out += ' ';
    out += name;
    out += '=';
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i) out += ',';
        if constexpr (std::is_same_v<Entry, Segment>) {
            out += std::to_string(entries[i].pc1) + '-' + std::to_string(entries[i].pc2);
        } else {
            out += std::to_string(entries[i].a) + '-' + std::to_string(entries[i].b) + '>' + std::to_string(entries[i].c);
        }
    }
}

}  // namespace

int DailyLeastBends(int weekday) {
    static constexpr std::array<int, 7> kBends = {2, 3, 3, 4, 4, 5, 5};
    return kBends[static_cast<std::size_t>(((weekday % 7) + 7) % 7)];
}

DailyPuzzle MakeDailyPuzzle(CalendarDate date) {
    DailyPuzzle daily;
    daily.date = date;
    daily.mode = GameMode::Normal;
    daily.leastBends = DailyLeastBends(Weekday(DayNumber(date)));
    // The stream is the date's own: the key, not the day number, so a date reads as its seed.
    Rng rng(0x6461696C79ull ^ static_cast<std::uint64_t>(DateKey(date)));
    SolveLimits limits;
    limits.maxNodes = kSolveNodes;
    limits.maxDepth = daily.leastBends + 1;
    for (int candidate = 0; candidate < kMostCandidates; ++candidate) {
        const bool symmetric = rng.Chance(50);
        const int growth = daily.leastBends + rng.Below(2);
        const std::optional<GeneratedLevel> level = rng.Chance(50)
                                                        ? LevelFromGrownFigure(daily.mode, growth, symmetric, rng, limits)
                                                        : LevelByGrowing(daily.mode, growth, symmetric, rng, limits);
        if (!level) continue;
        const int off = level->result.leastBends - daily.leastBends;
        if (off != 0 && (candidate < kStrictCandidates || off < -1 || off > 1 || level->result.leastBends < 2)) continue;
        if (!CheckPuzzle(daily.mode, level->file, kSolveNodes, kOneSetNodes).empty()) continue;
        daily.leastBends = level->result.leastBends;
        daily.candidate = candidate;
        daily.puzzle = level->file;
        daily.puzzle.least_bends = daily.leastBends;  // its par: the hints are a shortest solution
        return daily;
    }
    // Never met with these bounds; an empty puzzle is refused by the caller rather than shown.
    daily.leastBends = 0;
    daily.candidate = kMostCandidates;
    return daily;
}

std::string DailyText(const DailyPuzzle& daily) {
    std::string out = std::to_string(DateKey(daily.date)) + ' ' + GameModeName(daily.mode) + " bends=" +
                      std::to_string(daily.leastBends) + " candidate=" + std::to_string(daily.candidate);
    Append(out, "goal", daily.puzzle.goal_line);
    Append(out, "start", daily.puzzle.init_line);
    Append(out, "tips", daily.puzzle.tips);
    if (daily.puzzle.init_line_2) Append(out, "start2", *daily.puzzle.init_line_2);
    if (daily.puzzle.tips_2) Append(out, "tips2", *daily.puzzle.tips_2);
    return out;
}

}  // namespace puzzles
