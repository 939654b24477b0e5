/*
 * Plays a level's hint scripts through on copies of its starting segments and returns a message
 * for the first step that cannot be made, or for an end that is not won. Each script bends only
 * its own set; the two sets are joined just for the win test.
 */
#include "board/HintReplay.h"

#include "board/BoardRules.h"

namespace HintReplay {

namespace {

using BoardRules::Segment;

std::vector<Segment> SetOf(const LevelEntries& entries) {
    std::vector<Segment> set;
    for (const auto& e : entries) set.push_back({e[0], e[1]});
    return set;
}

std::string StepName(const char* script, std::size_t index, const std::vector<int32_t>& step) {
    return std::string(script) + "[" + std::to_string(index) + "] [" + std::to_string(step[0]) + ", " +
           std::to_string(step[1]) + ", " + std::to_string(step[2]) + "]";
}

}  // namespace

std::optional<std::string> FirstFault(const LevelModule& level) {
    std::vector<Segment> sets[2] = {SetOf(level.init_line), SetOf(level.init_line_2.value_or(LevelEntries{}))};
    // A level without a second script leaves null here and that set stays as it starts, yet it
    // still counts in the win test.
    const LevelEntries* scripts[2] = {&level.tips, level.tips_2 ? &*level.tips_2 : nullptr};
    const char* names[2] = {"tips", "tips_2"};
    for (int s = 0; s < 2; ++s) {
        if (!scripts[s]) continue;
        for (std::size_t i = 0; i < scripts[s]->size(); ++i) {
            const std::vector<int32_t>& step = (*scripts[s])[i];
            const int index = BoardRules::FindSegment(sets[s], step[0], step[1]);
            if (index < 0) {
                return StepName(names[s], i, step) + ": no segment " + std::to_string(step[0]) + "-" +
                       std::to_string(step[1]) + " is on the board at that step";
            }
            const auto at = static_cast<std::size_t>(index);
            if (!BoardRules::IsBendLegal(sets[s], at, step[2]))
                return StepName(names[s], i, step) + ": the bend is refused, a new leg crossing a segment of its set";
            // The next step is checked against the bent set, so it can name a segment this bend
            // made.
            sets[s] = BoardRules::ApplyBend(sets[s], at, step[2]);
        }
    }
    std::vector<Segment> board = sets[0];
    board.insert(board.end(), sets[1].begin(), sets[1].end());
    std::vector<Segment> goal = SetOf(level.goal_line);
    // With no steps at all, the starting board itself has to match the goal.
    if (!BoardRules::CheckWin2(board, goal)) return std::string("the hint scripts end on a board that is not won");
    return std::nullopt;
}

}  // namespace HintReplay
