// Level checks shared by the verifier and the generator: replaying the hint scripts with the
// board's own bend rule and win test, and the drawing of a goal figure for comparisons.
#pragma once

#include <string>
#include <vector>

#include "levels/LevelFile.h"

namespace levels {

// Replays tips on the first set, then tips_2 on the second, with BoardRules. Returns an empty
// string when every step bends legally and the board is won at the end, else what went wrong.
std::string ReplayHints(const LevelFile& level);

// Problems of one level on its own (ids, ends, a won start, the hint replay, the mode's layout).
std::vector<std::string> CheckLevel(Mode mode, int number, const LevelFile& level);

// The goal figure as drawn: its segments cut into unit pieces between neighbouring grid dots,
// sorted, so that two goal lists that draw the same picture compare equal.
std::vector<int> FigureKey(const std::vector<Segment>& goal);

// The goal segments merged where collinear segments meet or overlap, so the figure is drawn with
// as few strokes as possible (and FigureKey is unchanged).
std::vector<Segment> MergeCollinear(const std::vector<Segment>& segments);

}  // namespace levels
