// A level file of the game as the level tools read and write it: the goal figure, the one or two
// starting sets, the hint scripts and the par, parsed strictly (plain integers, dot ids 0–24).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/GameMode.h"
#include "rules/Board.h"

namespace levels {

using rules::Segment;

// One hint step: pull the segment a–b onto dot c.
struct Step {
    int a = 0, b = 0, c = 0;
    friend constexpr bool operator==(Step, Step) = default;
};

using Mode = GameMode;

std::string ModeFolder(Mode mode);  // "NormalMode", …
// A mode by its name ("Normal") or its folder ("NormalMode").
std::optional<Mode> ParseMode(const std::string& name);

struct LevelFile {
    std::vector<Segment> goal_line;
    std::vector<Segment> init_line;
    std::vector<Step> tips;
    std::optional<std::vector<Segment>> init_line_2;
    std::optional<std::vector<Step>> tips_2;
    // The fewest bends that draw the goal (the par a perfect win meets); absent where unknown.
    std::optional<int> least_bends;
};

// The level's starting board: init_line as the first set, init_line_2 (if any) as the second.
rules::Board StartBoard(const LevelFile& level);
// A hint step of script `set` (0: tips, 1: tips_2) as a bend of that set.
rules::Move MoveOf(int set, const Step& step);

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
