// A level's hint scripts replayed through the board's rules, as a player following every arrow
// would carry them out: the start-up check of the content stops a game whose hints would lead
// the player astray.
#pragma once

#include <optional>
#include <string>

#include "data/LevelModule.h"

namespace HintReplay {

// Bends tips on the first set, then tips_2 on the second, from the level's start. The first
// fault, naming the step ("tips[1] [6, 12, 10]: ..."), when a step's segment is not on the board
// at its turn or its bend is refused, or when the board the scripts leave is not won; none when
// the scripts win the level.
std::optional<std::string> FirstFault(const LevelModule& level);

}  // namespace HintReplay
