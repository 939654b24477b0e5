// The mode-wide goals: measures of each level (shortest solutions, order, symmetry, one colour
// alone) and the checks over a mode's list of levels.
#include "levels/Goals.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <set>

#include "levels/Depth.h"
#include "levels/Generator.h"
#include "levels/Solver.h"
#include "levels/Symmetry.h"

namespace levels {

namespace {

using rules::Board;
using BendSet = std::vector<int>;  // a solution's bends, as sorted codes

// The same code whichever end comes first: 7 and 3 give 3 * 25 + 7 = 82. Dot ids stay below 25, so
// two different pairs never share a code.
int PairCode(int a, int b) { return std::min(a, b) * 25 + std::max(a, b); }

// Dots a bend of a winning line can go to: every target stays a corner of the final board, whose
// segments all lie on the goal's lines.
std::vector<int> GoalLineDots(const std::vector<Segment>& goal) {
    std::vector<int> dots;
    for (int d = 0; d < rules::kDotCount; ++d) {
        bool on = false;
        // A dot counts as soon as one other dot makes a segment with it that IsRelated accepts for
        // some goal segment. The dot itself is left out, since a segment needs two ends.
        for (int e = 0; e < rules::kDotCount && !on; ++e)
            for (const Segment& g : goal) on = on || (e != d && rules::IsRelated({d, e}, g));
        if (on) dots.push_back(d);
    }
    return dots;
}

// Every set of bends that finishes an exact drawing in exactly `budget` more bends, from each
// board met, kept per board so a board reached in another order is searched once.
struct SolutionCounter {
    const LevelFile& level;
    Solver solver;
    std::vector<int> targets;
    std::size_t cap;
    // The budget is part of the key, because the same board has other finishes when more or fewer
    // bends remain.
    std::map<std::pair<std::vector<int>, int>, std::set<BendSet>> memo;

    // Names a board by its segments alone: codes are sorted, so neither the order of segments nor
    // of their ends matters. The -1 after each set cannot be a code, so moving a segment to the
    // other set changes the key.
    static std::vector<int> Key(const Board& board) {
        std::vector<int> key;
        for (const auto& set : board.sets) {
            std::vector<int> codes;
            for (const Segment& s : set) codes.push_back(PairCode(s.pc1, s.pc2));
            std::sort(codes.begin(), codes.end());
            key.insert(key.end(), codes.begin(), codes.end());
            key.push_back(-1);
        }
        return key;
    }

    bool Drawn(const Board& board) const {
        return rules::IsWon(board, level.goal_line) && rules::IsExactDrawing(board, level.goal_line);
    }

    // Tries each legal bend and joins it to every way of finishing the resulting board with one
    // bend less. With no budget left, a drawn board returns one empty bend set, meaning one way
    // with nothing more to do, while an undrawn board returns no sets at all. Callers depend on
    // that difference.
    std::set<BendSet> Finishes(const Board& board, int budget) {
        if (budget == 0) return Drawn(board) ? std::set<BendSet>{BendSet{}} : std::set<BendSet>{};
        // Cuts the branch when even the solver's lower bound needs more bends than remain.
        if (solver.LowerBound(board, Win::Exact) > budget) return {};
        const auto key = std::make_pair(Key(board), budget);
        if (const auto it = memo.find(key); it != memo.end()) return it->second;
        std::set<BendSet> found;
        // The search stops once more than cap sets are found, so a stored result may be
        // incomplete. That does no harm to the count: distinct remainders stay distinct when the
        // same bend is added to them, so a child over the cap pushes its parent over it too. Such
        // a size means only "more than cap".
        for (int s = 0; s < rules::kSetCount && found.size() <= cap; ++s) {
            for (std::size_t i = 0; i < board.sets[s].size() && found.size() <= cap; ++i) {
                const Segment seg = board.sets[s][i];
                for (int c : targets) {
                    const rules::Move move{s, seg, c};
                    if (rules::CheckBend(board, move) != rules::Refusal::None) continue;
                    const Board next = rules::Bend(board, move);
                    // Packs set, segment and target into one number. A pair code is at most 624,
                    // so 625 separates the sets: set 1, segment 3-7, target 12 gives (625 + 82) *
                    // 25 + 12 = 17687.
                    const int bend = (s * 625 + PairCode(seg.pc1, seg.pc2)) * 25 + c;
                    for (BendSet rest : Finishes(next, budget - 1)) {
                        // Inserting in sorted place makes the same bends played in another order
                        // compare equal, so the outer set holds them once.
                        rest.insert(std::upper_bound(rest.begin(), rest.end(), bend), bend);
                        found.insert(std::move(rest));
                        if (found.size() > cap) break;
                    }
                    if (found.size() > cap) break;
                }
            }
        }
        // Deeper calls only use smaller budgets, so none of them can have stored this key in the
        // meantime.
        return memo.emplace(key, std::move(found)).first->second;
    }
};

// Cross product of a-b and a-c, taking a dot id as row * 5 + column. Its sign tells on which side
// of the line a-b the dot c lies, and 0 means on that line. For 0, 12 and 2 it is 2 * 0 - 2 * 2 =
// -4.
int GridCross(int a, int b, int c) { return (b % 5 - a % 5) * (c / 5 - a / 5) - (b / 5 - a / 5) * (c % 5 - a % 5); }

// The two strokes meet somewhere other than a shared end: an X, or one ending on the other's middle.
bool MeetMidStroke(Segment p, Segment q) {
    if (p.pc1 == q.pc1 || p.pc1 == q.pc2 || p.pc2 == q.pc1 || p.pc2 == q.pc2) return false;
    const int d1 = GridCross(p.pc1, p.pc2, q.pc1), d2 = GridCross(p.pc1, p.pc2, q.pc2);
    const int d3 = GridCross(q.pc1, q.pc2, p.pc1), d4 = GridCross(q.pc1, q.pc2, p.pc2);
    if (d1 == 0 && d2 == 0) return false;  // along one line: drawn over each other, not crossing
    // Each stroke's ends must lie on opposite sides of the other, or on its line. For 0-12 and
    // 2-10 both products are -16, an X. For 0-2 and 1-11 the first product is 0 and the second -4:
    // dot 1 ends on the middle of 0-2, which counts as well.
    return d1 * d2 <= 0 && d3 * d4 <= 0;
}

// Plays the level's own hint scripts from the start board, the first on set 0 and then the second
// on set 1. The bends are applied without asking CheckBend, so the scripts are taken to be legal.
Board FinalBoard(const LevelFile& level) {
    Board board = StartBoard(level);
    const std::vector<Step>* scripts[2] = {&level.tips, nullptr};
    const std::vector<Step> none;
    scripts[1] = level.tips_2 ? &*level.tips_2 : &none;
    for (int s = 0; s < 2; ++s) {
        for (const Step& step : *scripts[s]) {
            // A step whose segment is not on the board ends that set's script there; the other
            // set's script is still played.
            if (rules::FindSegment(board.sets[s], step.a, step.b) < 0) break;
            board = rules::Bend(board, MoveOf(s, step));
        }
    }
    return board;
}

std::string OneDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::string LevelName(Mode mode, int number) { return std::string(GameModeName(mode)) + " " + LevelFileName(number); }

// Takes the level number, counted from 1, so callers holding an index pass i + 1. Copy has no
// tutorial.
bool IsTutorial(Mode mode, int number) { return number == 1 && mode != Mode::Copy; }

// Works on its own copy, so sorting leaves the caller's list in level order. An even count
// averages the middle two: 4, 7, 12, 20 gives 9.5. An empty list gives 0.
double Median(std::vector<int> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// What every goal reads: one mode's levels in order, their measures, and its pages.
struct ModeLevels {
    Mode mode;
    // Both lists are borrowed and must outlive this struct. Index i in either one stands for level
    // number i + 1.
    const std::vector<LevelFile>& levels;
    const std::vector<LevelMeasures>& measures;
    int count, pageSize, pages;
    std::string page(int p) const { return "page " + std::to_string(p + 1); }
};

// Any verdict other than NeedsBoth is a problem, with oneSetHow as its explanation. A level adds
// at most one problem, which is why the passing count can be taken as count minus problems.
void BothSets(const ModeLevels& m, std::vector<GoalResult>& goals) {
    GoalResult g{"both-sets", "both sets needed (no win by one set alone, at any length)", "", {}};
    for (int i = 0; i < m.count; ++i)
        if (m.measures[i].oneSet != OneSet::NeedsBoth) g.problems.push_back(LevelName(m.mode, i + 1) + ": " + m.measures[i].oneSetHow);
    g.measured = std::to_string(m.count - static_cast<int>(g.problems.size())) + " of " + std::to_string(m.count);
    goals.push_back(std::move(g));
}

void Crossings(const ModeLevels& m, std::vector<GoalResult>& goals) {
    GoalResult c{"crossings", "colours cross or meet mid-stroke in most levels", "", {}};
    // The tutorial's two V's only meet at their tips, as it wants them to.
    int crossing = 0, counted = 0;
    for (int i = 0; i < m.count; ++i) {
        if (IsTutorial(m.mode, i + 1)) continue;
        ++counted;
        crossing += m.measures[i].colourCrossings > 0 ? 1 : 0;
    }
    c.measured = std::to_string(crossing) + " of " + std::to_string(counted);
    // Most means strictly more than half: 10 of 20 is reported, 11 of 20 passes. With no level
    // counted there is nothing to report.
    if (counted > 0 && crossing * 2 <= counted) c.problems.push_back(GameModeName(m.mode) + std::string(": the colours cross in ") + c.measured);
    goals.push_back(std::move(c));
}

// Compares each pair once, the earlier figure first, and names the later level as the copy. A
// level close to several earlier ones is listed once for each.
void NearCopies(const ModeLevels& m, std::vector<GoalResult>& goals) {
    GoalResult g{"near-copies", "no near copies (90% inside another, adding at most 25%)", "", {}};
    for (int j = 0; j < m.count; ++j)
        for (int i = 0; i < j; ++i)
            if (NearCopy(m.levels[i].goal_line, m.levels[j].goal_line))
                g.problems.push_back(LevelName(m.mode, j + 1) + ": a near copy of level " + std::to_string(i + 1));
    g.measured = std::to_string(g.problems.size()) + " pairs";
    goals.push_back(std::move(g));
}

// Groups level numbers by StartKey. Two levels may share a start; a third makes the whole group
// one problem, listing all its numbers.
void Starts(const ModeLevels& m, std::vector<GoalResult>& goals) {
    GoalResult g{"starts", "no start board more than twice", "", {}};
    std::map<std::vector<int>, std::vector<int>> starts;
    for (int i = 0; i < m.count; ++i) starts[StartKey(m.levels[i])].push_back(i + 1);
    std::size_t most = 0;
    for (const auto& [key, numbers] : starts) {
        most = std::max(most, numbers.size());
        if (numbers.size() <= 2) continue;
        std::string list;
        for (int n : numbers) list += (list.empty() ? "" : ", ") + std::to_string(n);
        g.problems.push_back(std::string(GameModeName(m.mode)) + ": levels " + list + " start from one board");
    }
    g.measured = std::to_string(starts.size()) + " starts, one used " + std::to_string(most) + "x";
    goals.push_back(std::move(g));
}

void PageRise(const ModeLevels& m, std::vector<GoalResult>& goals) {
    // The tutorial's fixed board stays out of its page's mean and order.
    GoalResult g{"page-rise", "page means of least bends rise by 0.5 or more", "", {}};
    // Holds the mean of the page just before, not the highest so far, so one weak page also lowers
    // the bar for the next.
    double previous = 0;
    for (int p = 0; p < m.pages; ++p) {
        double sum = 0;
        int n = 0;
        for (int i = p * m.pageSize; i < std::min(m.count, (p + 1) * m.pageSize); ++i) {
            if (IsTutorial(m.mode, i + 1)) continue;
            sum += m.measures[i].least;
            ++n;
        }
        // A page holding nothing but the tutorial has no levels to average and gets 0.
        const double mean = n ? sum / n : 0;
        g.measured += (p ? " " : "") + OneDecimal(mean);
        // The small tolerance keeps a rise of exactly 0.5 from failing through floating-point
        // rounding, since means such as 40 / 12 are not exact.
        if (p > 0 && mean < previous + 0.5 - 1e-9)
            g.problems.push_back(std::string(GameModeName(m.mode)) + " " + m.page(p) + ": " + OneDecimal(mean) + " bends on average, " +
                                 m.page(p - 1) + " " + OneDecimal(previous));
        previous = mean;
    }
    goals.push_back(std::move(g));
}

void NoDropAndOneBend(const ModeLevels& m, std::vector<GoalResult>& goals) {
    GoalResult drop{"no-drop", "after level 12 none more than 2 bends below the hardest before", "", {}};
    GoalResult one{"one-bend", "no one-bend level after level 3", "", {}};
    int hardest = 0;
    for (int i = 0; i < m.count; ++i) {
        const int least = m.measures[i].least;
        // The first page is exempt: with 12 levels a page the check starts at level 13. After a
        // hardest of 7, a level of 5 bends passes and one of 4 is reported.
        if (i >= m.pageSize && least < hardest - 2)
            drop.problems.push_back(LevelName(m.mode, i + 1) + ": " + std::to_string(least) + " bends after a level of " +
                                    std::to_string(hardest));
        if (i >= 3 && least <= 1) one.problems.push_back(LevelName(m.mode, i + 1) + ": one bend");
        // Raised on every level, the first page and the tutorial included, so later levels are
        // measured against the whole list before them.
        hardest = std::max(hardest, least);
    }
    drop.measured = std::to_string(drop.problems.size()) + " levels";
    one.measured = std::to_string(one.problems.size()) + " levels";
    goals.push_back(std::move(drop));
    goals.push_back(std::move(one));
}

void DepthOrder(const ModeLevels& m, std::vector<GoalResult>& goals) {
    GoalResult g{"depth-order", "within a page, by depth", "", {}};
    for (int p = 0; p < m.pages; ++p) {
        // Starts afresh on each page, so a page may open with a shallower level than the previous
        // one ended on.
        int last = -1;
        for (int i = p * m.pageSize; i < std::min(m.count, (p + 1) * m.pageSize); ++i) {
            if (IsTutorial(m.mode, i + 1)) continue;
            if (m.measures[i].depth < last)
                g.problems.push_back(LevelName(m.mode, i + 1) + ": depth " + std::to_string(m.measures[i].depth) +
                                     " after depth " + std::to_string(last));
            // Keeps the deepest so far, not the last seen: depths 5, 3, 4 report both the 3 and
            // the 4. Equal depths are in order.
            last = std::max(last, m.measures[i].depth);
        }
    }
    g.measured = std::to_string(g.problems.size()) + " out of order";
    goals.push_back(std::move(g));
}

void Tight(const ModeLevels& m, std::vector<GoalResult>& goals) {
    GoalResult g{"tight", "pages 4-5: median shortest solutions 12 or fewer, none over 100", "", {}};
    // Page index 3 is page 4. A mode with fewer than four pages measures nothing here and passes
    // with an empty measure.
    for (int p = 3; p < m.pages; ++p) {
        std::vector<int> counts;
        for (int i = p * m.pageSize; i < std::min(m.count, (p + 1) * m.pageSize); ++i) {
            counts.push_back(m.measures[i].solutions);
            if (m.measures[i].solutions > kMostSolutions)
                g.problems.push_back(LevelName(m.mode, i + 1) + ": over " + std::to_string(kMostSolutions) + " shortest solutions");
        }
        const double median = Median(counts);
        g.measured += (g.measured.empty() ? "" : ", ") + m.page(p) + " " + OneDecimal(median);
        // A median of exactly 12 passes; 12.5, which an even number of levels can give, is
        // reported.
        if (median > 12) g.problems.push_back(std::string(GameModeName(m.mode)) + " " + m.page(p) + ": a median of " + OneDecimal(median) + " shortest solutions");
    }
    goals.push_back(std::move(g));
}

void Order(const ModeLevels& m, std::vector<GoalResult>& goals) {
    GoalResult g{"order", "pages 3-5: order matters in half the levels or more", "", {}};
    for (int p = 2; p < m.pages; ++p) {
        int n = 0, matters = 0;
        for (int i = p * m.pageSize; i < std::min(m.count, (p + 1) * m.pageSize); ++i, ++n) matters += m.measures[i].orderMatters ? 1 : 0;
        g.measured += (g.measured.empty() ? "" : ", ") + m.page(p) + " " + std::to_string(matters) + "/" + std::to_string(n);
        // Doubling avoids rounding half of an odd page: 6 of 12 passes, while 5 of 11 is reported
        // because 10 is below 11.
        if (matters * 2 < n)
            g.problems.push_back(std::string(GameModeName(m.mode)) + " " + m.page(p) + ": order matters in " + std::to_string(matters) +
                                 " of " + std::to_string(n));
    }
    goals.push_back(std::move(g));
}

void Mirrors(const ModeLevels& m, std::vector<GoalResult>& goals) {
    // A mirrored board is a breather in any m.mode; Normal, whose figures are often symmetric,
    // is held to at most three a page.
    GoalResult g{"mirrors", m.mode == Mode::Normal ? "at most 3 mirrored boards a page" : "mirrored boards a page (reported)", "", {}};
    for (int p = 0; p < m.pages; ++p) {
        int mirrored = 0;
        for (int i = p * m.pageSize; i < std::min(m.count, (p + 1) * m.pageSize); ++i) mirrored += m.measures[i].mirroredBoard ? 1 : 0;
        g.measured += (p ? " " : "") + std::to_string(mirrored);
        // Only Normal can fail this goal; the other modes still get their counts in the table.
        if (m.mode == Mode::Normal && mirrored > 3)
            g.problems.push_back(std::string(GameModeName(m.mode)) + " " + m.page(p) + ": " + std::to_string(mirrored) + " mirrored boards");
    }
    goals.push_back(std::move(g));
}

// Gives a count for the table and never adds a problem.
void Symmetric(const ModeLevels& m, std::vector<GoalResult>& goals) {
    GoalResult g{"symmetric", "symmetric goal figures (reported)", "", {}};
    int symmetric = 0;
    for (int i = 0; i < m.count; ++i) symmetric += m.measures[i].symmetricGoal ? 1 : 0;
    g.measured = std::to_string(symmetric) + " of " + std::to_string(m.count);
    goals.push_back(std::move(g));
}

void Readable(const ModeLevels& m, std::vector<GoalResult>& goals) {
    // A figure the player can hold in mind: symmetric, or a glyph with a name.
    GoalResult g{"readable", "figures symmetric or a named glyph", "", {}};
    // A level fails only when it is neither symmetric nor matched to a picture, so an empty
    // picture name is fine for a symmetric figure.
    for (int i = 0; i < m.count; ++i)
        if (!m.measures[i].symmetricGoal && m.measures[i].picture.empty())
            g.problems.push_back(LevelName(m.mode, i + 1) + ": an asymmetric figure that is no named glyph");
    g.measured = std::to_string(m.count - static_cast<int>(g.problems.size())) + " of " + std::to_string(m.count);
    goals.push_back(std::move(g));
}

void Pictures(const ModeLevels& m, std::vector<GoalResult>& goals) {
    // Letters and digits wait for the last two m.pages: the player first meets things to name.
    GoalResult g{"pictures", "named pictures, letters and digits only on pages 4-5", "", {}};
    // Index of the first level that may show a character. Five pages of 12 give 3 * 12 = 36, so
    // level 37 on page 4 is the first. With two pages or fewer it is 0 and no character is early.
    const int late = std::max(0, m.pages - 2) * m.pageSize;
    int named = 0, early = 0;
    for (int i = 0; i < m.count; ++i) {
        if (m.measures[i].picture.empty()) {
            g.problems.push_back(LevelName(m.mode, i + 1) + ": a figure that is no named picture");
            // An unnamed figure is not in the named count and needs no check for characters.
            continue;
        }
        ++named;
        if (m.measures[i].character && i < late) {
            ++early;
            g.problems.push_back(LevelName(m.mode, i + 1) + ": " + m.measures[i].picture + " before page " + std::to_string(late / m.pageSize + 1));
        }
    }
    g.measured = std::to_string(named) + " of " + std::to_string(m.count) + " named, " + std::to_string(early) + " characters early";
    goals.push_back(std::move(g));
}

void Taught(const ModeLevels& m, std::vector<GoalResult>& goals) {
    // Each idea is met first on its own, near the start of a page, so the player can tell
    // what the new trick was; ideas taught before may come along.
    GoalResult g{"taught", "each idea first met alone, in the first 4 levels of its page", "", {}};
    // Bits of the ideas met in earlier levels. It starts empty and the tutorial is not skipped, so
    // ideas in level 1 count as taught there.
    unsigned taught = 0;
    for (int i = 0; i < m.count; ++i) {
        const unsigned fresh = m.measures[i].ideas & ~taught;
        if (!fresh) continue;
        for (unsigned idea : kIdeas) {
            if (!(fresh & idea)) continue;
            g.measured += (g.measured.empty() ? "" : ", ") + std::string(IdeaName(idea)) + " " + std::to_string(i + 1);
            // More than one new bit in a level means each of them is reported. The place on the
            // page is checked only for an idea met alone: with 12 a page, index 16 is the fifth
            // level of page 2 and comes too late.
            if (fresh != idea)
                g.problems.push_back(LevelName(m.mode, i + 1) + ": " + IdeaName(idea) + " first met beside another new idea");
            else if (i % m.pageSize >= 4)
                g.problems.push_back(LevelName(m.mode, i + 1) + ": " + IdeaName(idea) + " first met as level " +
                                     std::to_string(i % m.pageSize + 1) + " of its page");
        }
        // Marked even when the meeting broke a rule, so an idea is judged only where it first
        // appears.
        taught |= fresh;
    }
    goals.push_back(std::move(g));
}

// The goals in the order the table lists them; some hold in one mode only.
struct ModeGoal {
    // Empty means the goal is checked in every mode.
    std::optional<Mode> only;
    void (*check)(const ModeLevels&, std::vector<GoalResult>&);
};
// The order here is the order of the results. A function may append more than one:
// NoDropAndOneBend adds two.
const ModeGoal kModeGoals[] = {
    {Mode::Double, BothSets},
    {Mode::Double, Crossings},
    {std::nullopt, NearCopies},
    {std::nullopt, Starts},
    {std::nullopt, PageRise},
    {std::nullopt, NoDropAndOneBend},
    {std::nullopt, DepthOrder},
    {std::nullopt, Tight},
    {std::nullopt, Order},
    {std::nullopt, Mirrors},
    {std::nullopt, Symmetric},
    {Mode::Normal, Readable},
    {Mode::Copy, Pictures},
    {std::nullopt, Taught},
};

}  // namespace

// Expects a single idea bit. A combination of bits falls to the default, which is why Taught asks
// for one idea at a time.
const char* IdeaName(unsigned idea) {
    switch (idea) {
        case kSplit: return "split at its own middle";
        case kPastEnd: return "bend past an end";
        case kOrder: return "crossing order";
        case kThrough: return "colours passing through";
        default: return "?";
    }
}

// Two ideas come from measures the caller already has; the other two are read from the steps of
// both hint scripts. So the result describes the scripted solution, not every possible one.
unsigned IdeasOf(const LevelFile& level, bool orderMatters, int colourCrossings) {
    unsigned ideas = (orderMatters ? kOrder : 0u) | (colourCrossings > 0 ? kThrough : 0u);
    const std::vector<Step> none;
    for (const auto* script : {&level.tips, level.tips_2 ? &*level.tips_2 : &none}) {
        for (const Step& step : *script) {
            // A target off the segment's line is an ordinary bend and teaches neither of the two
            // ideas below.
            if (GridCross(step.a, step.b, step.c) != 0) continue;
            // Along the segment's own line: inside it when it lies between the ends.
            const int along = (step.b % 5 - step.a % 5) * (step.c % 5 - step.a % 5) + (step.b / 5 - step.a / 5) * (step.c / 5 - step.a / 5);
            // The squared length, on the same scale as the dot product above, so the two compare
            // without a square root.
            const int length = (step.b % 5 - step.a % 5) * (step.b % 5 - step.a % 5) + (step.b / 5 - step.a / 5) * (step.b / 5 - step.a / 5);
            // For segment 0-2, target 1 gives 2 against 4, between the ends, so a split. Target 3
            // gives 6, beyond the far end. For segment 1-2, target 0 gives -1, behind the near
            // end, which is past an end as well.
            ideas |= along > 0 && along < length ? kSplit : kPastEnd;
        }
    }
    return ideas;
}

// The budget must be the level's true least count: a smaller one finds nothing, and a larger one
// counts longer solutions. The result is at most cap + 1, which stands for "more than cap".
// Solutions that differ only in the order of their bends count as one.
int CountShortestSolutions(const LevelFile& level, int least, int cap) {
    SolutionCounter counter{level, Solver(level.goal_line), GoalLineDots(level.goal_line), static_cast<std::size_t>(cap), {}};
    return static_cast<int>(std::min(counter.Finishes(StartBoard(level), least).size(), static_cast<std::size_t>(cap) + 1));
}

// The least count and the depth score are taken from the caller as they are; the rest is measured
// here. maxNodes goes only to the one-set search.
LevelMeasures MeasureLevel(Mode mode, const LevelFile& level, int least, int depth, std::uint64_t maxNodes) {
    LevelMeasures m;
    m.least = least;
    m.depth = depth;
    m.solutions = CountShortestSolutions(level, least);
    // A share below 1 is read as some order of the bends failing, so the order matters.
    m.orderMatters = MeasureDepth(level).orderShare < 1;
    m.symmetricGoal = SymmetricFigure(level.goal_line);
    m.mirroredBoard = MirroredBoard(level);
    // The other modes keep the default values of these fields, and the goals that read them,
    // BothSets and Crossings, run for Double alone.
    if (mode == Mode::Double) {
        const Board end = FinalBoard(level);
        // Counts pairs of strokes, one from each set, on the board the hint scripts end on. One
        // stroke crossing three of the other colour adds 3.
        for (const Segment& p : end.sets[0])
            for (const Segment& q : end.sets[1]) m.colourCrossings += MeetMidStroke(p, q) ? 1 : 0;
        m.oneSet = OneSetAlone(level, maxNodes, m.oneSetHow);
    }
    if (const Picture* picture = PictureOf(level.goal_line)) {
        m.picture = picture->name;
        m.character = picture->character;
    }
    // Has to come after the order and the crossings are measured, since it turns both into idea
    // bits.
    m.ideas = IdeasOf(level, m.orderMatters, m.colourCrossings);
    return m;
}

// Runs the table's goals that apply to the mode and returns their results in table order. Levels
// and measures are matched by index, and extra entries in the longer list are ignored. pageSize
// must be above 0, as it is divided by.
std::vector<GoalResult> CheckModeGoals(Mode mode, const std::vector<LevelFile>& levels,
                                       const std::vector<LevelMeasures>& measures, int pageSize) {
    const int count = static_cast<int>(std::min(levels.size(), measures.size()));
    // Rounds the pages up, so a short last page still counts: 50 levels at 12 a page make 61 / 12
    // = 5 pages.
    const ModeLevels m{mode, levels, measures, count, pageSize, (count + pageSize - 1) / pageSize};
    std::vector<GoalResult> goals;
    for (const ModeGoal& goal : kModeGoals)
        if (!goal.only || *goal.only == mode) goal.check(m, goals);
    return goals;
}

}  // namespace levels
