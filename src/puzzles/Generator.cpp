// Level generation. Figures are made clean (no two segments overlapping along a line), starts
// have no crossing within a set, and only levels whose least bend count the solver proves are kept.
#include "puzzles/Generator.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "puzzles/PuzzleChecks.h"

namespace puzzles {

namespace {

using Segments = std::vector<Segment>;

// Twice the signed area of the triangle a, b, c, with a dot's column as id % 5 and its row as id /
// 5. Zero means the three dots lie on one line: 0, 6, 12 give 1*2 - 1*2 = 0, while 0, 1, 5 give
// 1*1 - 0*0 = 1. It stays in integers, so the test for zero is exact.
int GridCross(int a, int b, int c) {
    return (b % 5 - a % 5) * (c / 5 - a / 5) - (b / 5 - a / 5) * (c % 5 - a % 5);
}

// Horizontal, vertical or at 45 degrees: grown figures keep to these, so no two strokes meet at
// a sliver of an angle.
bool Octilinear(Segment s) {
    // 0-6 passes with one row and one column; 0-7 fails with one row and two columns. A segment of
    // no length passes too, so callers must rule that out themselves.
    const int dr = std::abs(s.pc1 / 5 - s.pc2 / 5), dc = std::abs(s.pc1 % 5 - s.pc2 % 5);
    return dr == 0 || dc == 0 || dr == dc;
}

// Dot v lies on segment s, strictly between its ends: integer grid steps, so every platform
// makes the same choice.
bool StrictlyInside(Segment s, int v) {
    if (v == s.pc1 || v == s.pc2 || GridCross(s.pc1, s.pc2, v) != 0) return false;
    const int ar = s.pc1 / 5, ac = s.pc1 % 5, br = s.pc2 / 5, bc = s.pc2 % 5, vr = v / 5, vc = v % 5;
    // With v already known to be on the line, the product of the steps a to v and v to b is
    // positive only between the ends: for 0-4, dot 2 gives 2*2 = 4, but for 0-2, dot 4 gives
    // 4*(-2) = -8.
    return (vr - ar) * (br - vr) + (vc - ac) * (bc - vc) > 0;
}

// The dot reflected left to right about the middle column: 5 becomes 9, and 7 stays 7. The row is
// kept, and mirroring twice gives the dot back.
int Mirror(int id) { return id / 5 * 5 + (4 - id % 5); }

// Smaller id first, so that a segment can be compared with its mirror image whichever way round it
// is written: 0-4 mirrors to 4-0, which is the same stroke.
Segment Norm(Segment s) { return s.pc1 < s.pc2 ? s : Segment{s.pc2, s.pc1}; }

bool Contains(const Segments& list, Segment s) { return rules::FindSegment(list, s.pc1, s.pc2) >= 0; }

// The unit pieces of a segment overlap those of any segment in the lists.
bool OverlapsAlongALine(Segment s, const std::vector<const Segments*>& lists) {
    // Both keys must be sorted for the binary search. Segments that only cross or share an end
    // have no unit piece in common and do not count as overlapping.
    const std::vector<int> mine = rules::FigureKey({s});
    for (const Segments* list : lists) {
        const std::vector<int> theirs = rules::FigureKey(*list);
        for (int piece : mine)
            if (std::binary_search(theirs.begin(), theirs.end(), piece)) return true;
    }
    return false;
}

bool CrossesAny(Segment s, const Segments& set) {
    for (const Segment& other : set)
        if (rules::Crosses(s, other)) return true;
    return false;
}

Segments AllOf(const Segments& a, const Segments& b) {
    Segments all = a;
    all.insert(all.end(), b.begin(), b.end());
    return all;
}

// The solved level, with its hint scripts from the solution, if it is a fair one.
std::optional<GeneratedLevel> Finish(std::string name, GameMode mode, const Segments& goal, const Segments& set1,
                                     const Segments& set2, const SolveLimits& limits) {
    // A start that already wins would leave nothing to play, so it is turned away before the
    // costly search.
    if (goal.size() < 2 || rules::IsWon(AllOf(set1, set2), goal)) return std::nullopt;
    const Solver solver(goal);
    GeneratedLevel level;
    level.name = std::move(name);
    SolveLimits exact = limits;
    // The caller's limits are kept except for the kind of win: the hints must end in the goal
    // figure itself, not in another drawing that happens to win.
    exact.win = Win::Exact;
    level.result = solver.Solve({set1, set2}, exact);
    // Solved is not enough: without the proof a shorter solution could exist, and the hints would
    // not be the least bends.
    if (!level.result.solved || !level.result.proven || level.result.leastBends < 1) return std::nullopt;
    if (!level.result.pickable) return std::nullopt;  // a hint the player could not follow by its middle
    level.file.goal_line = goal;
    level.file.init_line = set1;
    std::vector<Step> tips2;
    SolutionToTips(level.result.solution, level.file.tips, tips2);
    if (mode == GameMode::Double) {
        if (set2.empty() || level.file.tips.empty() || tips2.empty()) return std::nullopt;  // both colours take part
        level.file.init_line_2 = set2;
        level.file.tips_2 = tips2;
    }
    // The colours must matter: neither set may win alone, however long it takes.
    if (!CheckPuzzle(mode, level.file, limits.maxNodes, std::min<std::uint64_t>(limits.maxNodes, 200'000)).empty())
        return std::nullopt;
    return level;
}

}  // namespace

// Works in three passes: cut the merged goal into edges at its corners, walk the edges into
// chains, then replace each chain by the segment joining its two ends. A bend swaps one segment
// for two, so a chain of k edges takes k - 1 bends to draw from its shortcut. Finish then solves
// the result on its own, without relying on that count.
std::optional<GeneratedLevel> LevelFromFigure(const std::vector<Segment>& figure, GameMode mode, int maxChain, Rng& rng,
                                             const SolveLimits& limits) {
    // Merging first leaves only the ends of whole strokes as corners, however the caller had split
    // the strokes.
    const Segments goal = MergeCollinear(figure);
    std::set<int> vertices;
    for (const Segment& s : goal) vertices.insert({s.pc1, s.pc2});

    // Edges: the goal segments cut at every corner lying inside them.
    std::vector<Segment> edges;
    // Corners are collected in any order and then sorted by grid distance from pc1, which grows
    // steadily along a straight line. For 0-4 with a corner at 2, along is 0, 4, 2, sorts to 0, 2,
    // 4 and gives the edges 0-2 and 2-4. Strokes that cross where neither ends are not cut there.
    for (const Segment& s : goal) {
        std::vector<int> along{s.pc1, s.pc2};
        for (int v : vertices)
            if (StrictlyInside(s, v)) along.push_back(v);
        auto key = [&](int v) { return std::abs(v % 5 - s.pc1 % 5) + std::abs(v / 5 - s.pc1 / 5); };
        std::sort(along.begin(), along.end(), [&](int x, int y) { return key(x) < key(y); });
        for (std::size_t i = 0; i + 1 < along.size(); ++i) edges.push_back({along[i], along[i + 1]});
    }

    // Chains: random walks over unused edges, turning where they can.
    std::vector<bool> used(edges.size(), false);
    std::vector<std::vector<int>> chains;
    std::size_t left = edges.size();
    while (left > 0) {
        // pick counts unused edges only: with edge 1 of three used, a pick of 1 passes edge 0,
        // skips edge 1 and stops at edge 2. left must therefore equal the number of unused edges,
        // or the search would run past the end.
        int pick = rng.Below(static_cast<int>(left));
        std::size_t first = 0;
        for (; first < edges.size(); ++first)
            if (!used[first] && pick-- == 0) break;
        used[first] = true;
        --left;
        std::vector<int> chain{edges[first].pc1, edges[first].pc2};
        std::vector<std::size_t> chainEdges{first};
        // The walk grows the chain at its back, so the chain is turned round to grow the other end
        // and turned again afterwards. Both sides share the one limit of maxChain edges.
        for (int side = 0; side < 2; ++side) {
            while (static_cast<int>(chain.size()) - 1 < maxChain) {
                const int end = chain.back();
                const int prev = chain[chain.size() - 2];
                std::vector<std::size_t> turns, straight;
                for (std::size_t e = 0; e < edges.size(); ++e) {
                    if (used[e] || (edges[e].pc1 != end && edges[e].pc2 != end)) continue;
                    const int next = edges[e].pc1 == end ? edges[e].pc2 : edges[e].pc1;
                    (GridCross(prev, end, next) == 0 ? straight : turns).push_back(e);
                }
                // Going straight on is a fallback, since a straight step adds no corner to the
                // chain.
                const auto& options = turns.empty() ? straight : turns;
                if (options.empty()) break;
                const std::size_t e = options[static_cast<std::size_t>(rng.Below(static_cast<int>(options.size())))];
                used[e] = true;
                --left;
                chain.push_back(edges[e].pc1 == end ? edges[e].pc2 : edges[e].pc1);
                chainEdges.push_back(e);
            }
            std::reverse(chain.begin(), chain.end());
            std::reverse(chainEdges.begin(), chainEdges.end());
        }
        // For example 0-4-24-0 becomes 0-4-24 with the shortcut 0-24, and edge 24-0 is left for a
        // later chain. The two lists are reversed together, so the last edge is the one leading to
        // the dot removed. A closed chain has more than one edge, so each round still uses some up
        // and the loop ends.
        if (chain.front() == chain.back()) {  // a closed chain has no shortcut: give back one edge
            used[chainEdges.back()] = false;
            ++left;
            chain.pop_back();
        }
        chains.push_back(chain);
    }

    Segments sets[2];
    std::vector<int> setOf(chains.size(), 0);
    // Outside Double mode all chains stay in set 0 and no random number is drawn. In Double mode
    // every chain may land in one set; Finish then returns nothing.
    if (mode == GameMode::Double) {
        for (int& s : setOf) s = rng.Below(2);
    }
    for (std::size_t i = 0; i < chains.size(); ++i) {
        const Segment shortcut{chains[i].front(), chains[i].back()};
        Segments& set = sets[setOf[i]];
        // One bad shortcut drops the whole figure, as leaving its chain out would leave part of
        // the goal undrawn. Only the shortcut's own set is looked at: segments of different sets
        // may cross.
        if (shortcut.pc1 == shortcut.pc2 || Contains(set, shortcut) || CrossesAny(shortcut, set)) return std::nullopt;
        set.push_back(shortcut);
    }
    return Finish("figure", mode, goal, sets[0], sets[1], limits);
}

namespace {

// A grown figure: the start it grew from and the final board, merged.
struct Grown {
    Segments start[2];
    Segments goal;
    int bends = 0;
};

// Draws at random and throws away what does not fit, within a fixed number of tries, so it can
// return with fewer bends than asked. The bends member holds the number really made.
Grown Grow(GameMode mode, int bends, bool symmetric, Rng& rng) {
    const int setCount = mode == GameMode::Double ? 2 : 1;
    Segments sets[2];
    // Overlap is tested against both sets, because they merge into one goal, but crossing only
    // within the segment's own set.
    auto clean = [&](Segment s, int set) {
        return s.pc1 != s.pc2 && Octilinear(s) && !OverlapsAlongALine(s, {&sets[0], &sets[1]}) && !CrossesAny(s, sets[set]);
    };
    for (int set = 0; set < setCount; ++set) {
        // One or two segments per set in Double mode, one to three otherwise. A mirrored pair can
        // go one over: a count of 1 may give 2.
        const int count = 1 + rng.Below(mode == GameMode::Double ? 2 : 3);
        for (int tries = 0; tries < 200 && static_cast<int>(sets[set].size()) < count; ++tries) {
            // The braces fix the order of the two draws from left to right. Drawn as arguments of
            // an ordinary function call, their order would be up to the compiler and the same seed
            // could give different puzzles.
            const Segment s{rng.Below(25), rng.Below(25)};
            if (!clean(s, set)) continue;
            sets[set].push_back(s);
            const Segment m{Mirror(s.pc1), Mirror(s.pc2)};
            if (symmetric && !(Norm(m) == Norm(s))) {
                // The twin is tested with s already in the set, so a pair that crosses or overlaps
                // itself is dropped whole.
                if (!clean(m, set)) {
                    sets[set].pop_back();
                    continue;
                }
                sets[set].push_back(m);
            }
        }
    }
    // Copied now because the bends below change sets into the final board.
    const Segments start[2] = {sets[0], sets[1]};

    // One bend of set `set`, segment `index` onto `target`, if it keeps the figure clean.
    auto tryBend = [&](int set, std::size_t index, int target) {
        Segments& list = sets[set];
        const Segment s = list[index];
        const rules::Board board{{sets[0], sets[1]}};
        const rules::Move move{set, s, target};
        // A target on the segment's own line would make no corner.
        if (GridCross(s.pc1, s.pc2, target) == 0 || rules::CheckBend(board, move) != rules::Refusal::None) return false;
        Segments without = list;
        without.erase(without.begin() + static_cast<std::ptrdiff_t>(index));
        const Segments& other = sets[1 - set];
        // The legs are tested against the figure without the segment they replace. They need no
        // test against each other: with the target off the line of s, they cannot run along one
        // line.
        for (const Segment leg : {Segment{s.pc1, target}, Segment{s.pc2, target}}) {
            if (!Octilinear(leg) || OverlapsAlongALine(leg, {&without, &other})) return false;
        }
        list = rules::Bend(board, move).sets[static_cast<std::size_t>(set)];
        return true;
    };

    int done = 0;
    for (int tries = 0; tries < 2000 && done < bends; ++tries) {
        const int set = rng.Below(setCount);
        if (sets[set].empty()) continue;
        const std::size_t index = static_cast<std::size_t>(rng.Below(static_cast<int>(sets[set].size())));
        const int target = rng.Below(25);
        const Segment s = sets[set][index];
        const Segment m{Mirror(s.pc1), Mirror(s.pc2)};
        const bool selfMirrored = Norm(m) == Norm(s);
        // A stroke that is its own mirror image stays symmetric only when pulled onto the middle
        // column: 0-4 may go to 12 but not to 11.
        if (symmetric && selfMirrored && target % 5 != 2) continue;
        const Segments before = sets[set];
        if (!tryBend(set, index, target)) continue;
        if (symmetric && !selfMirrored) {
            // Looked up by its ends, since the first bend has changed the list and an index taken
            // earlier may no longer fit.
            const int mirrorIndex = rules::FindSegment(sets[set], m.pc1, m.pc2);
            if (mirrorIndex < 0 || !tryBend(set, static_cast<std::size_t>(mirrorIndex), Mirror(target))) {
                // Half a mirrored pair would break the symmetry, so the first bend is undone as
                // well.
                sets[set] = before;
                continue;
            }
            // A pair counts as two bends, so the total can pass the number asked by one: with 3
            // asked and 2 done, a pair makes 4.
            ++done;
        }
        ++done;
    }
    return {{start[0], start[1]}, MergeCollinear(AllOf(sets[0], sets[1])), done};
}

}  // namespace

// The name gives the bends used in growing; the solver may find a shorter way, so
// level.result.leastBends can be lower.
std::optional<GeneratedLevel> LevelByGrowing(GameMode mode, int bends, bool symmetric, Rng& rng, const SolveLimits& limits) {
    const Grown grown = Grow(mode, bends, symmetric, rng);
    std::ostringstream name;
    name << (symmetric ? "symmetric " : "") << "figure grown by " << grown.bends << " bends";
    return Finish(name.str(), mode, grown.goal, grown.start[0], grown.start[1], limits);
}

std::optional<GeneratedLevel> LevelFromGrownFigure(GameMode mode, int bends, bool symmetric, Rng& rng, const SolveLimits& limits) {
    const Grown grown = Grow(mode, bends, symmetric, rng);
    // Chains of at most 2 to 5 edges. Only the grown goal is used; the start it grew from is
    // dropped.
    auto level = LevelFromFigure(grown.goal, mode, 2 + rng.Below(4), rng, limits);
    if (level) level->name = std::string(symmetric ? "symmetric " : "") + "figure cut into chains";
    return level;
}

}  // namespace puzzles
