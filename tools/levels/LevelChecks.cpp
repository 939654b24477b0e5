// Per-level checks on the board's rules, without a scene.
#include "levels/LevelChecks.h"

#include <algorithm>

namespace levels {

namespace {

// Both lists arrive by value, so reordering them here leaves the caller's level as it was. After
// each segment has its smaller end first and the lists are sorted, plain equality ignores the
// order of segments and the direction of ends: {18, 8} equals {8, 18}. Duplicates still count,
// since nothing is removed.
bool SameSegments(std::vector<Segment> a, std::vector<Segment> b) {
    auto norm = [](std::vector<Segment>& v) {
        for (Segment& s : v)
            if (s.pc1 > s.pc2) std::swap(s.pc1, s.pc2);
        std::sort(v.begin(), v.end(), [](Segment x, Segment y) {
            return x.pc1 != y.pc1 ? x.pc1 < y.pc1 : x.pc2 < y.pc2;
        });
    };
    norm(a);
    norm(b);
    return a == b;
}

}  // namespace

// Problems are gathered without an early return, so one call can report several; an empty result
// means that no check failed.
std::vector<std::string> CheckLevel(Mode mode, int number, const LevelFile& level) {
    std::vector<std::string> problems;
    auto ends = [&](const std::vector<Segment>& list, const char* name) {
        for (const Segment& s : list) {
            if (s.pc1 == s.pc2) problems.push_back(std::string(name) + " has a segment with equal ends " + std::to_string(s.pc1));
        }
    };
    ends(level.goal_line, "goal_line");
    ends(level.init_line, "init_line");
    if (level.init_line_2) ends(*level.init_line_2, "init_line_2");
    if (level.goal_line.empty()) problems.push_back("goal_line is empty");
    if (level.init_line.empty()) problems.push_back("init_line is empty");

    const bool twoSets = mode == Mode::Double;
    // A second list that is present but empty counts as no second set, both where one is needed
    // and where none may exist.
    const bool hasSecond = level.init_line_2 && !level.init_line_2->empty();
    const bool hasSecondTips = level.tips_2 && !level.tips_2->empty();
    if (twoSets && (!hasSecond || !hasSecondTips)) problems.push_back("a Double level needs init_line_2 and tips_2");
    if (!twoSets && (hasSecond || hasSecondTips)) problems.push_back("only Double levels have a second set");

    if (rules::IsWon(StartBoard(level), level.goal_line)) problems.push_back("the start board is already won");
    // The replay stops being position-independent once coordinates round, so one faulty script can
    // add a message for each card position.
    for (const Vector3 card : kCardPositions) {
        if (const std::string replay = ReplayHints(level, card); !replay.empty()) problems.push_back(replay);
    }

    // The tutorials of level 1 script these exact boards and moves.
    if (number == 1 && mode == Mode::Normal) {
        if (!SameSegments(level.init_line, {{6, 8}, {8, 18}, {16, 18}, {6, 16}}))
            problems.push_back("Normal level 1 must start with the square 6-8-18-16 of the tutorial");
        // Unlike the start board, hints are compared exactly: step order and end order both
        // matter, so {8, 18, 14} would not pass for {18, 8, 14}.
        if (level.tips != std::vector<Step>{{6, 8, 2}, {18, 8, 14}, {16, 18, 22}, {6, 16, 10}})
            problems.push_back("Normal level 1 must hint the tutorial's moves");
    }
    if (number == 1 && mode == Mode::Double) {
        // A missing second set becomes an empty list here, which fails the comparison without
        // dereferencing an empty optional.
        if (!SameSegments(level.init_line, {{6, 8}}) || !SameSegments(level.init_line_2.value_or(std::vector<Segment>{}), {{16, 18}}))
            problems.push_back("Double level 1 must hold 6-8 in the first set and 16-18 in the second");
        if (level.tips != std::vector<Step>{{6, 8, 12}} || level.tips_2 != std::vector<Step>{{16, 18, 12}})
            problems.push_back("Double level 1 must hint the tutorial's moves");
    }
    return problems;
}

}  // namespace levels
