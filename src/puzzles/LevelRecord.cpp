// Puzzles into level records.
#include "puzzles/LevelRecord.h"

namespace puzzles {

namespace {

// Two numbers per entry, the ends in the order the segment holds them.
LevelEntries Entries(const std::vector<Segment>& segments) {
    LevelEntries out;
    for (const Segment& s : segments) out.push_back({s.pc1, s.pc2});
    return out;
}

LevelEntries Entries(const std::vector<Step>& steps) {
    LevelEntries out;
    for (const Step& s : steps) out.push_back({s.a, s.b, s.c});
    return out;
}

// Only the first two numbers are read: an entry 0, 4, 7 becomes 0-4 and would be written back as
// 0, 4.
std::vector<Segment> Segments(const LevelEntries& entries) {
    std::vector<Segment> out;
    for (const auto& e : entries) out.push_back({e[0], e[1]});
    return out;
}

// Reads e[2] as well, so each entry given here must hold three numbers.
std::vector<Step> Steps(const LevelEntries& entries) {
    std::vector<Step> out;
    for (const auto& e : entries) out.push_back({e[0], e[1], e[2]});
    return out;
}

}  // namespace

Puzzle PuzzleOf(const LevelModule& record) {
    Puzzle puzzle;
    puzzle.goal_line = Segments(record.goal_line);
    puzzle.init_line = Segments(record.init_line);
    puzzle.tips = Steps(record.tips);
    // The second set and script are copied only when present, so an absent list stays distinct
    // from an empty one.
    if (record.init_line_2) puzzle.init_line_2 = Segments(*record.init_line_2);
    if (record.tips_2) puzzle.tips_2 = Steps(*record.tips_2);
    puzzle.least_bends = record.least_bends;
    return puzzle;
}

// The reverse of PuzzleOf, field by field; a field added to one belongs in the other, or it is
// lost on the way through.
LevelModule AsLevelModule(const Puzzle& puzzle) {
    LevelModule level;
    level.goal_line = Entries(puzzle.goal_line);
    level.init_line = Entries(puzzle.init_line);
    level.tips = Entries(puzzle.tips);
    if (puzzle.init_line_2) level.init_line_2 = Entries(*puzzle.init_line_2);
    if (puzzle.tips_2) level.tips_2 = Entries(*puzzle.tips_2);
    level.least_bends = puzzle.least_bends;
    return level;
}

}  // namespace puzzles
