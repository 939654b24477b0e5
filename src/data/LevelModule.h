// One level's record, as its file gives it: lists of entries of dot ids. Segment entries are
// [a, b], hint steps [a, b, c]; readers ignore any further integers of an entry.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

using LevelEntries = std::vector<std::vector<int32_t>>;

struct LevelModule {
    LevelEntries goal_line;  // the goal figure, both line types
    LevelEntries init_line;  // starting segments of the first line type
    LevelEntries tips;       // hint steps: pull segment a-b onto dot c
    // Optional members: absent in a file without them, which is not the same as empty.
    std::optional<LevelEntries> init_line_2;  // Double mode's second set
    std::optional<LevelEntries> tips_2;       // hint steps after those of `tips`
    // The fewest bends that draw the goal: a win in that many, without a hint, is perfect.
    // A level without it has no par and no star to earn.
    std::optional<int32_t> least_bends;
};
