// A level file made in a test from its goal and starting segments.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "levels/LevelFile.h"

inline levels::LevelFile Level(std::vector<levels::Segment> goal, std::vector<levels::Segment> one,
                               std::optional<std::vector<levels::Segment>> two = {}) {
    levels::LevelFile level;
    level.goal_line = std::move(goal);
    level.init_line = std::move(one);
    level.init_line_2 = std::move(two);
    return level;
}
