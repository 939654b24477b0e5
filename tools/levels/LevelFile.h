// A level file of the game as the level tools read and write it: the goal figure, the one or two
// starting sets and the hint scripts, parsed strictly (plain integers, dot ids 0–24).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/GameMode.h"
#include "puzzles/Puzzle.h"

namespace levels {

// A level file holds one puzzle; the tools use the game's own puzzle code (src/puzzles) on it.
using LevelFile = puzzles::Puzzle;
using puzzles::Segment;
using puzzles::Step;
using puzzles::StartBoard;
using puzzles::MoveOf;

using Mode = GameMode;

std::string ModeFolder(Mode mode);  // "NormalMode", …
// A mode by its name ("Normal") or its folder ("NormalMode").
std::optional<Mode> ParseMode(const std::string& name);

// Parses a level text; on failure returns nothing and says why in error.
std::optional<LevelFile> ParseLevel(const std::string& text, std::string& error);
// Reads and parses a level file; error is "cannot be read" or why the text does not parse.
std::optional<LevelFile> ReadLevel(const std::string& path, std::string& error);
// The text of a level file, one entry per line group, members in the game's order.
std::string WriteLevel(const LevelFile& level);

// "Level_07" for 7; at least two digits.
std::string LevelFileName(int level);

std::optional<std::string> ReadText(const std::string& path);

}  // namespace levels
