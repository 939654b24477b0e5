// What a mode's levels are held to beyond each level's own rules: Double levels need both colours,
// no figure is a near copy of another and no start is reused much, difficulty ramps up, late
// levels are tight, and few boards can be solved by mirroring one half.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "levels/LevelFile.h"
#include "puzzles/PuzzleChecks.h"

namespace levels {

// Shortest solutions are counted up to this; one more means "more than this".
inline constexpr int kMostSolutions = 100;

using puzzles::OneSet;
using puzzles::OneSetAlone;

// The ideas a level's hint script asks of the player beyond unfolding a chain, one bit each.
enum Idea : unsigned {
    kSplit = 1,      // a segment bent onto a dot inside it, its new legs along the old one
    kPastEnd = 2,    // a segment bent onto a dot on its own line beyond an end
    kOrder = 4,      // some order of the bends is refused: one must wait for another
    kThrough = 8,    // Double: the colours cross or meet mid-stroke in the final drawing
};
inline constexpr unsigned kIdeas[] = {kSplit, kPastEnd, kOrder, kThrough};
const char* IdeaName(unsigned idea);

struct LevelMeasures {
    int least = 0;          // bends of the shortest exact drawing
    int depth = 0;          // the manifest's depth score
    int solutions = 0;      // distinct shortest exact solutions as sets of bends, at most kMostSolutions + 1
    bool orderMatters = false;   // some order of the hint's bends is refused
    bool symmetricGoal = false;
    bool mirroredBoard = false;
    int colourCrossings = 0;     // Double: unlike-coloured segments crossing or touching mid-stroke at the end
    OneSet oneSet = OneSet::NeedsBoth;
    std::string oneSetHow;       // which set wins alone and in how many bends, or why it is unproved
    std::string picture;         // the named picture the goal draws, if any
    bool character = false;      // that picture is a letter or a digit
    unsigned ideas = 0;          // Idea bits
};

// The ideas of a level's hint scripts; order and crossings are measured elsewhere and passed in.
unsigned IdeasOf(const LevelFile& level, bool orderMatters, int colourCrossings);

// Distinct sets of bends that draw the goal exactly in `least` bends, counted up to cap + 1.
int CountShortestSolutions(const LevelFile& level, int least, int cap = kMostSolutions);

LevelMeasures MeasureLevel(Mode mode, const LevelFile& level, int least, int depth, std::uint64_t maxNodes);

struct GoalResult {
    std::string id;                     // short name: "both-sets", "near-copies", …
    std::string goal;                   // what is asked, as the table names it
    std::string measured;               // what the mode has, for the table
    std::vector<std::string> problems;  // each level or page that misses it; empty when met
};

// The goals of one mode, levels 1, 2, … in order with their measures.
std::vector<GoalResult> CheckModeGoals(Mode mode, const std::vector<LevelFile>& levels,
                                       const std::vector<LevelMeasures>& measures, int pageSize = 12);

}  // namespace levels
