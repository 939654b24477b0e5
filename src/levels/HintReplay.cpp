/*
 * Replays a level's hint steps on a board built from its start lists and turns the first refused
 * step into a message. One board goes through both scripts, so tips_2 starts from what tips left.
 * Ids are indexed without a size check, so the level must have passed
 * LoadDataControl::ValidateLevel first.
 */
#include "levels/HintReplay.h"

#include "rules/Board.h"

namespace HintReplay {

namespace {

std::vector<rules::Segment> SetOf(const LevelEntries& entries) {
    std::vector<rules::Segment> set;
    for (const auto& e : entries) set.push_back({e[0], e[1]});
    return set;
}

std::string StepName(const char* script, std::size_t index, const std::vector<int32_t>& step) {
    return std::string(script) + "[" + std::to_string(index) + "] [" + std::to_string(step[0]) + ", " +
           std::to_string(step[1]) + ", " + std::to_string(step[2]) + "]";
}

// Covers the refusals that reach it: FirstFault handles NoSuchSegment and None itself, so the
// default text is not shown.
const char* Why(rules::Refusal refusal) {
    switch (refusal) {
        case rules::Refusal::NotADot: return "the target is no dot";
        case rules::Refusal::OwnEnd: return "the target is one of the segment's ends";
        case rules::Refusal::Crossing: return "a new leg crosses a segment of its set";
        case rules::Refusal::Overlap: return "a new leg lies along a segment of its set";
        default: return "";
    }
}

}  // namespace

std::optional<std::string> FirstFault(const LevelModule& level) {
    rules::Board board;
    board.sets[0] = SetOf(level.init_line);
    board.sets[1] = SetOf(level.init_line_2.value_or(LevelEntries{}));
    // An absent tips_2 becomes a null pointer and is skipped; an absent init_line_2 leaves the
    // second set empty.
    const LevelEntries* scripts[2] = {&level.tips, level.tips_2 ? &*level.tips_2 : nullptr};
    const char* names[2] = {"tips", "tips_2"};
    for (int s = 0; s < 2; ++s) {
        if (!scripts[s]) continue;
        for (std::size_t i = 0; i < scripts[s]->size(); ++i) {
            const std::vector<int32_t>& step = (*scripts[s])[i];
            const rules::Move move{s, {step[0], step[1]}, step[2]};
            const rules::Refusal refusal = rules::CheckBend(board, move);
            if (refusal == rules::Refusal::NoSuchSegment)
                return StepName(names[s], i, step) + ": no segment " + std::to_string(step[0]) + "-" +
                       std::to_string(step[1]) + " is on the board at that step";
            if (refusal != rules::Refusal::None)
                return StepName(names[s], i, step) + ": the bend is refused, " + Why(refusal);
            // Each step is checked against the board its predecessors left, so a script may bend a
            // segment that an earlier step created.
            board = rules::Bend(board, move);
        }
    }
    if (!rules::IsWon(board, SetOf(level.goal_line))) return std::string("the hint scripts end on a board that is not won");
    return std::nullopt;
}

}  // namespace HintReplay
