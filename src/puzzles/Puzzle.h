// One puzzle as the solver, the generator and the checks take it: the goal figure, the one or
// two starting sets and the hint scripts, on the grid of dot ids. Level files, the daily puzzle
// and shared levels all become this.
#pragma once

#include <optional>
#include <vector>

#include "rules/Board.h"

namespace puzzles {

using rules::Segment;

// One hint step: pull the segment a–b onto dot c.
struct Step {
    int a = 0, b = 0, c = 0;
    friend constexpr bool operator==(Step, Step) = default;
};

struct Puzzle {
    std::vector<Segment> goal_line;
    std::vector<Segment> init_line;
    std::vector<Step> tips;
    std::optional<std::vector<Segment>> init_line_2;
    std::optional<std::vector<Step>> tips_2;
    // The fewest bends that draw the goal (the par a perfect win meets); absent where unknown.
    std::optional<int> least_bends;
    friend bool operator==(const Puzzle&, const Puzzle&) = default;
};

// The starting board: init_line as the first set, init_line_2 (if any) as the second.
rules::Board StartBoard(const Puzzle& puzzle);
// A hint step of script `set` (0: tips, 1: tips_2) as a bend of that set.
rules::Move MoveOf(int set, const Step& step);
// Hint steps of both scripts together: the bends the hints take.
int HintLength(const Puzzle& puzzle);

}  // namespace puzzles
