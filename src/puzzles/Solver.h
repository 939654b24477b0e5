// Least number of bends that wins a level under the board's rules (rules/Board.h), by iterative
// deepening with an admissible bound and a table of states already searched. Segments are kept
// as unordered dot pairs; sets are kept sorted, so states reached in any order are one state.
// The rules' answers on single segments are tabled once: which pairs cross, which segments
// relate to the goal, which unit pieces each draws.
#pragma once

#include <bitset>
#include <cstdint>
#include <vector>

#include "puzzles/Puzzle.h"

namespace puzzles {

// A bend found by the solver: in set 0 (init_line) or 1 (init_line_2), segment a–b onto c.
struct Bend {
    int set = 0;
    int a = 0, b = 0, c = 0;
};

// What counts as the end of a search: any win of the board's rule, a win that draws exactly the
// goal figure (IsExactDrawing), or a win that does not (a wrong picture that still wins).
enum class Win { Any, Exact, Loose };

struct SolveLimits {
    Win win = Win::Any;
    int maxDepth = 16;                     // no solution is looked for beyond this many bends
    std::uint64_t maxNodes = 20'000'000;   // give up (with the bound proved so far) after this
    int frozenSet = -1;                    // this set (0 or 1) is never bent: can the other win alone?
};

struct SolveResult {
    bool solved = false;        // a winning sequence was found
    bool proven = false;        // and no shorter one exists (the search was complete)
    int leastBends = -1;        // length of the solution when solved
    int lowerBound = 0;         // no solution is shorter than this (proved)
    std::vector<Bend> solution; // set-0 bends first, then set-1 bends, each legal in turn
    // Every bend of the solution is made by pressing its segment's middle (the press picks that
    // segment at every card position). The solver looks for such a shortest solution; false when
    // every shortest solution needs a press elsewhere, and the solution is one of those.
    bool pickable = false;
    std::uint64_t nodes = 0;
    bool cutShort = false;      // the node limit stopped the search
};

class Solver {
public:
    explicit Solver(const std::vector<Segment>& goal);

    // The admissible bound of a board: bends no solution can do without.
    int LowerBound(const rules::Board& board, Win win = Win::Any) const;
    SolveResult Solve(const rules::Board& start, const SolveLimits& limits = {}) const;

private:
    struct Search;
    using Code = std::uint16_t;  // min(a, b) × 25 + max(a, b)
    static constexpr int kInf = 1 << 20;

    static Code Encode(int a, int b);
    int Heuristic(const std::vector<Code>& s1, const std::vector<Code>& s2, Win win) const;
    bool IsWon(const std::vector<Code>& s1, const std::vector<Code>& s2, Win win) const;
    bool LegalBend(const std::vector<Code>& set, std::size_t index, int target) const;
    // A press at the middle of set[index] picks it, wherever the card sits.
    static bool PickedAtMiddle(const std::vector<Code>& set, std::size_t index);
    static bool PathPickable(std::vector<Code> s1, std::vector<Code> s2, const std::vector<Bend>& path);

    std::vector<Segment> goal_;
    std::uint64_t allGoals_ = 0;
    std::vector<std::uint64_t> related_;          // by code: mask of related goal segments
    std::vector<int> goalLine_;                   // goal index → index of its supporting line
    int lineCount_ = 0;
    const std::vector<std::uint8_t>* crosses_ = nullptr;  // code × code → the segments cross
    std::vector<std::bitset<625>> pieces_;        // by code: its unit pieces, by piece code
    std::bitset<625> goalPieces_;
    std::vector<bool> exact_;                     // by code: related, and every piece is the goal's
    int dist_[25][25] = {};                       // fewest good segments joining two dots
    int exactDist_[25][25] = {};                  // the same with exact segments only
    std::vector<int> targets_;                    // dots a winning bend can go to
};

// A win that does not draw the goal figure within maxBends bends from the puzzle's start, if the
// search finds one (solved); cutShort says the node limit stopped it first.
SolveResult FindLooseWin(const Puzzle& puzzle, int maxBends, std::uint64_t maxNodes = 20'000'000);

// The bends as the two hint scripts of a puzzle.
void SolutionToTips(const std::vector<Bend>& solution, std::vector<Step>& tips, std::vector<Step>& tips2);

}  // namespace puzzles
