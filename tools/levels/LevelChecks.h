// The checks of one shipped level: the game's puzzle checks (puzzles/PuzzleChecks.h) and what
// the level list and the tutorials need of a level file.
#pragma once

#include <string>
#include <vector>

#include "levels/LevelFile.h"
#include "puzzles/PuzzleChecks.h"

namespace levels {

using puzzles::CardText;
using puzzles::MergeCollinear;
using puzzles::ReplayHints;
using rules::kCardPositions;

// Problems of one level on its own (ids, ends, a won start and the hint replay at every card
// position, the mode's layout).
std::vector<std::string> CheckLevel(Mode mode, int number, const LevelFile& level);

}  // namespace levels
