// A single puzzle's checks on the board's rules, without a scene.
#include "puzzles/PuzzleChecks.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <set>

#include "puzzles/Solver.h"
#include "rules/LinePick.h"

namespace puzzles {

namespace {

std::string Text(const Step& step) {
    return "[" + std::to_string(step.a) + ", " + std::to_string(step.b) + ", " + std::to_string(step.c) + "]";
}

bool OnFigure(const Segment& s, const std::vector<Segment>& goal) {
    return std::any_of(goal.begin(), goal.end(), [&](const Segment& g) { return rules::IsRelated(s, g); });
}

// The most segments one set of a won board can hold: they all lie on the goal's lines, and on a
// line of n dots at most n − 1 segments can lie without one containing another.
int MostSegmentsOnGoal(const std::vector<Segment>& goal) {
    // Each line is kept as a mask of the dots on it, so goal segments on the same line count once:
    // 0-2 and 2-4 both give dots 0 to 4. That line adds 5 - 1 = 4, and the outline 0-4, 4-24,
    // 24-20, 20-0 adds up to 16.
    std::set<std::uint32_t> lines;
    for (const Segment& g : goal) {
        std::uint32_t dots = 0;
        const int ar = g.pc1 / 5, ac = g.pc1 % 5, br = g.pc2 / 5, bc = g.pc2 % 5;
        for (int d = 0; d < rules::kDotCount; ++d) {
            const int r = d / 5, c = d % 5;
            if ((br - ar) * (c - ac) - (bc - ac) * (r - ar) == 0) dots |= 1u << d;
        }
        lines.insert(dots);
    }
    int most = 0;
    for (std::uint32_t dots : lines) most += std::popcount(dots) - 1;
    return most;
}

}  // namespace

std::string CardText(Vector3 card) {
    char text[64];
    std::snprintf(text, sizeof text, "card (%g, %g)", static_cast<double>(card.x), static_cast<double>(card.y));
    return text;
}

// Plays all of tips and then all of tips_2 on one board, and returns the first failure as text, or
// an empty string when the scripts hold. The card position matters only to the press test.
std::string ReplayHints(const Puzzle& puzzle, Vector3 card) {
    rules::Board board = StartBoard(puzzle);
    const std::vector<Step> scripts[rules::kSetCount] = {puzzle.tips, puzzle.tips_2.value_or(std::vector<Step>{})};
    const std::string at = " at " + CardText(card);
    for (int s = 0; s < rules::kSetCount; ++s) {
        // A reference into board, so after each bend it shows the set as it now stands. A copy
        // would look for later steps among the starting segments.
        const std::vector<Segment>& set = board.sets[static_cast<std::size_t>(s)];
        for (std::size_t i = 0; i < scripts[s].size(); ++i) {
            const Step& step = scripts[s][i];
            const rules::Move move = MoveOf(s, step);
            const std::string name = std::string(s == 0 ? "tips" : "tips_2") + " step " + std::to_string(i + 1) + " " + Text(step);
            // The missing segment is reported first because the lookup below needs one that
            // exists: a result of -1 turned into an unsigned index would be far out of range.
            // Other refusals wait until after the press test.
            const rules::Refusal refusal = rules::CheckBend(board, move);
            if (refusal == rules::Refusal::NoSuchSegment) {
                return name + ": no segment " + std::to_string(step.a) + "-" + std::to_string(step.b) + " in " +
                       (s == 0 ? "init_line" : "init_line_2") + " at that moment" + at;
            }
            const auto index = static_cast<std::size_t>(rules::FindSegment(set, step.a, step.b));
            // The hint is followed by pressing the middle of the segment, so that press must pick
            // this very segment and not a neighbour.
            const int picked = LinePick::PickAtMiddle(set, index, card);
            if (picked != static_cast<int>(index)) {
                std::string other = "nothing";
                if (picked >= 0) {
                    const Segment o = set[static_cast<std::size_t>(picked)];
                    other = std::to_string(o.pc1) + "-" + std::to_string(o.pc2);
                }
                return name + ": a press at the middle of " + std::to_string(step.a) + "-" + std::to_string(step.b) +
                       " picks " + other + at;
            }
            if (refusal != rules::Refusal::None) return name + " is not a legal bend" + at;
            board = rules::Bend(board, move);
        }
    }
    if (!rules::IsWon(board, puzzle.goal_line)) return "the hint scripts do not end in a win" + at;
    if (!rules::IsExactDrawing(board, puzzle.goal_line)) return "the hint scripts win without drawing the goal figure" + at;
    return {};
}

// Tries each set in turn with the other frozen. A win found ends it at once; a search cut short is
// remembered while the other set is still tried, since that may yet give a definite win. how is
// written only when the answer is not NeedsBoth.
OneSet OneSetAlone(const Puzzle& puzzle, std::uint64_t maxNodes, std::string& how) {
    const rules::Board start = StartBoard(puzzle);
    const auto& sets = start.sets;
    OneSet answer = OneSet::NeedsBoth;
    for (int moving = 0; moving < 2; ++moving) {
        const auto& still = sets[1 - moving];
        // A stroke off the figure that is never bent keeps the board from winning.
        if (!std::all_of(still.begin(), still.end(), [&](const Segment& s) { return OnFigure(s, puzzle.goal_line); })) continue;
        SolveLimits limits;
        limits.win = Win::Any;
        limits.frozenSet = 1 - moving;
        // Each bend adds one segment to the moving set, so the room left on the goal's lines
        // bounds the bends: with room for 16 and 2 at the start, 14 are enough to search.
        limits.maxDepth = std::max(0, MostSegmentsOnGoal(puzzle.goal_line) - static_cast<int>(sets[moving].size()));
        limits.maxNodes = maxNodes;
        const SolveResult r = Solver(puzzle.goal_line).Solve(start, limits);
        const std::string which = moving == 0 ? "the first set" : "the second set";
        if (r.solved) {
            how = which + " alone wins in " + std::to_string(r.leastBends) + " bends";
            return OneSet::WinsAlone;
        }
        if (r.cutShort) {
            how = "the search for a win by " + which + " alone was cut short at " + std::to_string(r.lowerBound) + " bends";
            answer = OneSet::Unproved;
        }
    }
    return answer;
}

// Returns the first reason to reject the puzzle, or an empty string if it passes. A search that
// runs out of nodes counts as a failure, because it has proved nothing.
std::string CheckPuzzle(GameMode mode, const Puzzle& puzzle, std::uint64_t looseNodes, std::uint64_t oneSetNodes) {
    for (const Vector3 card : rules::kCardPositions) {
        if (std::string replay = ReplayHints(puzzle, card); !replay.empty()) return replay;
    }
    const int hints = HintLength(puzzle);
    // The bound is one more than the hints take: hints of 5 bends give 6.
    const SolveResult loose = FindLooseWin(puzzle, hints + 1, looseNodes);
    if (loose.solved) return std::to_string(loose.leastBends) + " bends win without drawing the goal figure";
    if (loose.cutShort) return "the search for a win without the goal figure was cut short";
    if (mode == GameMode::Double) {
        std::string how;
        // how has text for both other answers, so an unproved result rejects the puzzle just as a
        // win by one set does.
        if (OneSetAlone(puzzle, oneSetNodes, how) != OneSet::NeedsBoth) return how;
    }
    return {};
}

std::vector<Segment> MergeCollinear(const std::vector<Segment>& segments) {
    // Group unit pieces by line, then emit each maximal run of touching pieces as one segment.
    const std::vector<int> key = rules::FigureKey(segments);
    // The ordered set makes the result follow the piece codes, not the order of the input. A piece
    // is coded as a * 25 + b, so 0-1 is 1 and 1-2 is 27; 0-2 and 2-4 together come out as 0-4.
    const std::set<int> pieces(key.begin(), key.end());
    std::vector<Segment> merged;
    std::set<int> used;
    for (int piece : pieces) {
        if (used.count(piece)) continue;
        int a = piece / 25, b = piece % 25;
        const int step = b - a;  // the same unit step all along the run (a < b)
        used.insert(piece);
        // The test on x is needed beside inGrid: from dot 0 with step 1, inGrid(-1, 0) finds a
        // column change of 0 - (-1) = 1 and agrees, and only x >= 0 refuses it.
        auto has = [&](int x, int y) { return x >= 0 && y < 25 && pieces.count(std::min(x, y) * 25 + std::max(x, y)); };
        const int dc = b % 5 - a % 5;
        // Comparing the column change stops a run at the edge of the grid: after 3-4 the next id
        // is 5, but its column change is -4 and not 1, so the run does not wrap into the next row.
        auto inGrid = [&](int from, int to) { return to >= 0 && to < 25 && (to % 5 - from % 5) == dc; };
        while (inGrid(a - step, a) && has(a - step, a)) {
            used.insert((a - step) * 25 + a);
            a -= step;
        }
        while (inGrid(b, b + step) && has(b, b + step)) {
            // Pieces taken into a run are marked so that the outer loop does not start the same
            // stroke again from its middle.
            used.insert(b * 25 + b + step);
            b += step;
        }
        merged.push_back({a, b});
    }
    return merged;
}

}  // namespace puzzles
