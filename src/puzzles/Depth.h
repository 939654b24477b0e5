// How much thought a level asks for, beyond its bend count: whether its bends must come in one
// order to get out of each other's way, and whether bends that simply put both new legs on the
// figure win it anyway.
#pragma once

#include <cstdint>

#include "puzzles/Puzzle.h"

namespace puzzles {

struct Depth {
    double orderShare = 1;    // share of the orders of the hint's bends (each after the bend it needs) that work
    double obviousShare = 1;  // share of random plays of obvious bends that win within the least count
    int score = 0;            // 0 (anything works) to 100 (only the one line of thought works)
};

// Measured on the level's hint scripts (a shortest exact solution); deterministic from seed.
Depth MeasureDepth(const Puzzle& level, std::uint64_t seed = 1);

}  // namespace puzzles
