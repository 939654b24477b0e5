// The puzzle value's board and moves.
#include "puzzles/Puzzle.h"

namespace puzzles {

// Without a second set the board still gets one, empty, so code that walks both sets needs no
// special case.
rules::Board StartBoard(const Puzzle& puzzle) {
    return rules::Board{{puzzle.init_line, puzzle.init_line_2.value_or(std::vector<Segment>{})}};
}

rules::Move MoveOf(int set, const Step& step) { return {set, {step.a, step.b}, step.c}; }

int HintLength(const Puzzle& puzzle) {
    return static_cast<int>(puzzle.tips.size() + (puzzle.tips_2 ? puzzle.tips_2->size() : 0));
}

}  // namespace puzzles
