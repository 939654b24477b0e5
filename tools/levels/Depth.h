// The game's measure of a puzzle's depth (puzzles/Depth.h) under the level tools' names.
#pragma once

#include "levels/LevelFile.h"
#include "puzzles/Depth.h"

namespace levels {

using puzzles::Depth;
using puzzles::MeasureDepth;

}  // namespace levels
