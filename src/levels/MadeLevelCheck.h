// What a level made in the editor is held to before it gets a share code: it can be played and
// fits a code, the game's own solver draws its goal (its least bends), no wrong picture wins
// within one bend more, and in Double neither colour wins alone. Every search is bounded, so a
// check never holds the game up: past the bound the level is refused as too hard to check.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "levels/ShareCode.h"
#include "puzzles/Puzzle.h"

enum class MadeLevelVerdict {
    Accepted,
    NoGoal,         // the goal has no segment
    NoStart,        // a colour the mode has has no start segment
    Impossible,     // overlapping goal strokes, or the start covers the goal already
    TooBig,         // it does not fit in a share code
    Unsolvable,     // no bends within kMaxBends draw the goal
    WrongPicture,   // a board that does not draw the goal wins within least + 1 bends
    OneColourWins,  // Double: one colour wins while the other is never bent
    TooHard,        // a search reached its bound first
};

struct MadeLevelCheck {
    MadeLevelVerdict verdict = MadeLevelVerdict::Accepted;
    int leastBends = 0;
    std::string code;             // when accepted
    std::vector<puzzles::Step> tips, tips2;  // a shortest solution, as the level's hints
};

// Bounds of the check's searches: states each search may visit, and the longest solution
// looked for. Tight enough that a check takes well under a second in the browser.
struct MadeLevelLimits {
    std::uint64_t nodes = 400'000;
    int maxBends = 10;
};

MadeLevelCheck CheckMadeLevel(const SharedLevel& level, const MadeLevelLimits& limits = {});

// The level record the board builds from a shared level, with the check's solution as its hint
// steps and its length as the par (neither when the check refused it).
LevelModule PlayableLevel(const SharedLevel& level, const MadeLevelCheck& check);
