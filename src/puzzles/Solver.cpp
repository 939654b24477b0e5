// Iterative-deepening search over boards. The bound: every segment on the board ends as a chain
// of segments related to the goal, so it needs at least (fewest related segments joining its
// ends − 1) bends; and every goal line still bare needs a new segment, two per bend.
#include "puzzles/Solver.h"

#include <algorithm>
#include <bit>
#include <deque>
#include <string>
#include <unordered_map>

#include "rules/LinePick.h"

namespace puzzles {

namespace {
int CodeA(std::uint16_t code) { return code / 25; }
int CodeB(std::uint16_t code) { return code % 25; }

// Integer cross product of (b − a) and (c − a) in grid steps.
int GridCross(int a, int b, int c) {
    return (b % 5 - a % 5) * (c / 5 - a / 5) - (b / 5 - a / 5) * (c % 5 - a % 5);
}
// Which pairs of grid segments cross, by code × code; the same for every level, built once. On
// the grid the answer depends neither on the order of the ends nor on which one is asked about,
// so unordered pairs are enough.
const std::vector<std::uint8_t>& GridCrossings() {
    static const std::vector<std::uint8_t> table = [] {
        std::vector<std::uint8_t> t(625 * 625, 0);
        for (int a = 0; a < 25; ++a)
            for (int b = a + 1; b < 25; ++b)
                for (int c = 0; c < 25; ++c)
                    for (int d = c + 1; d < 25; ++d)
                        t[(a * 25 + b) * 625 + c * 25 + d] = rules::Crosses({a, b}, {c, d}) ? 1 : 0;
        return t;
    }();
    return table;
}

}  // namespace

Solver::Code Solver::Encode(int a, int b) {
    return static_cast<Code>(a < b ? a * 25 + b : b * 25 + a);
}

Solver::Solver(const std::vector<Segment>& goal) : goal_(goal) {
    const int n = static_cast<int>(goal_.size());
    allGoals_ = n >= 64 ? ~0ull : ((1ull << n) - 1);

    // Goal segments on one straight line share a line index.
    goalLine_.assign(goal_.size(), -1);
    for (int i = 0; i < n; ++i) {
        if (goalLine_[i] >= 0) continue;
        goalLine_[i] = lineCount_;
        for (int j = i + 1; j < n; ++j) {
            if (GridCross(goal_[i].pc1, goal_[i].pc2, goal_[j].pc1) == 0 &&
                GridCross(goal_[i].pc1, goal_[i].pc2, goal_[j].pc2) == 0) {
                goalLine_[j] = lineCount_;
            }
        }
        ++lineCount_;
    }

    related_.assign(625, 0);
    for (int a = 0; a < 25; ++a)
        for (int b = a + 1; b < 25; ++b)
            for (int g = 0; g < n && g < 64; ++g)
                if (rules::IsRelated({a, b}, goal_[g])) related_[Encode(a, b)] |= 1ull << g;

    crosses_ = &GridCrossings();

    pieces_.assign(625, {});
    for (int a = 0; a < 25; ++a)
        for (int b = a + 1; b < 25; ++b)
            for (int piece : rules::FigureKey({{a, b}})) pieces_[Encode(a, b)].set(static_cast<std::size_t>(piece));
    for (int piece : rules::FigureKey(goal_)) goalPieces_.set(static_cast<std::size_t>(piece));
    exact_.assign(625, false);
    for (int code = 0; code < 625; ++code)
        exact_[code] = related_[code] && (pieces_[code] & ~goalPieces_).none();

    // Shortest chains of good segments between dots: related ones, and exact ones.
    auto chains = [&](int (&dist)[25][25], auto good) {
        for (int s = 0; s < 25; ++s) {
            for (int t = 0; t < 25; ++t) dist[s][t] = kInf;
            dist[s][s] = 0;
            std::deque<int> queue{s};
            while (!queue.empty()) {
                const int u = queue.front();
                queue.pop_front();
                for (int v = 0; v < 25; ++v) {
                    if (v == u || !good(Encode(u, v)) || dist[s][v] != kInf) continue;
                    dist[s][v] = dist[s][u] + 1;
                    queue.push_back(v);
                }
            }
        }
    };
    chains(dist_, [&](Code code) { return related_[code] != 0; });
    chains(exactDist_, [&](Code code) { return exact_[code]; });
    // A bend's target stays a corner of the final board, whose segments are all good.
    for (int d = 0; d < 25; ++d) {
        for (int e = 0; e < 25; ++e) {
            if (e != d && related_[Encode(d, e)]) {
                targets_.push_back(d);
                break;
            }
        }
    }
}

int Solver::Heuristic(const std::vector<Code>& s1, const std::vector<Code>& s2, Win win) const {
    // An exact drawing is made of exact segments only, so its chains are counted with those.
    const auto& dist = win == Win::Exact ? exactDist_ : dist_;
    int chains = 0;
    std::uint64_t covered = 0;
    for (const auto* set : {&s1, &s2}) {
        for (Code code : *set) {
            const int d = dist[CodeA(code)][CodeB(code)];
            if (d >= kInf) return kInf;
            chains += d - 1;
            covered |= related_[code];
        }
    }
    std::uint64_t bareLines = 0;
    const std::uint64_t bare = allGoals_ & ~covered;
    for (std::size_t g = 0; g < goal_.size() && g < 64; ++g) {
        if (bare & (1ull << g)) bareLines |= 1ull << goalLine_[g];
    }
    const int lines = std::popcount(bareLines);
    return std::max(chains, (lines + 1) / 2);
}

bool Solver::IsWon(const std::vector<Code>& s1, const std::vector<Code>& s2, Win win) const {
    std::uint64_t covered = 0;
    std::bitset<625> drawn;
    for (const auto* set : {&s1, &s2}) {
        for (Code code : *set) {
            if (!related_[code]) return false;
            covered |= related_[code];
            drawn |= pieces_[code];
        }
    }
    if (covered != allGoals_) return false;
    return win == Win::Any || (drawn == goalPieces_) == (win == Win::Exact);
}

bool Solver::LegalBend(const std::vector<Code>& set, std::size_t index, int target) const {
    const int a = CodeA(set[index]);
    const int b = CodeB(set[index]);
    if (target == a || target == b) return false;
    const std::size_t legA = static_cast<std::size_t>(Encode(a, target)) * 625;
    const std::size_t legB = static_cast<std::size_t>(Encode(b, target)) * 625;
    for (std::size_t i = 0; i < set.size(); ++i) {
        if (i == index) continue;
        if ((*crosses_)[legA + set[i]] || (*crosses_)[legB + set[i]]) return false;
    }
    return true;
}

bool Solver::PickedAtMiddle(const std::vector<Code>& set, std::size_t index) {
    std::vector<Segment> segments;
    segments.reserve(set.size());
    for (Code code : set) segments.push_back({CodeA(code), CodeB(code)});
    for (const Vector3 card : rules::kCardPositions)
        if (LinePick::PickAtMiddle(segments, index, card) != static_cast<int>(index)) return false;
    return true;
}

int Solver::LowerBound(const rules::Board& board, Win win) const {
    std::vector<Code> s1, s2;
    for (const Segment& s : board.sets[0]) s1.push_back(Encode(s.pc1, s.pc2));
    for (const Segment& s : board.sets[1]) s2.push_back(Encode(s.pc1, s.pc2));
    return Heuristic(s1, s2, win);
}

struct Solver::Search {
    const Solver& solver;
    const SolveLimits& limits;
    bool pickableOnly = false;  // only bends whose segment a press at its middle picks
    // State → budget proven not to be enough. States are keyed by two independent 64-bit hashes
    // of their codes: a clash of both (odds about 2^-128 per pair) is the only way to be wrong.
    struct StateKey {
        std::uint64_t h1 = 0, h2 = 0;
        friend bool operator==(StateKey, StateKey) = default;
    };
    struct StateHash {
        std::size_t operator()(StateKey k) const { return static_cast<std::size_t>(k.h1); }
    };
    std::unordered_map<StateKey, int, StateHash> failed;
    std::vector<Bend> path;
    std::uint64_t nodes = 0;
    bool outOfNodes = false;

    static std::uint64_t Mix(std::uint64_t z) {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    static StateKey Key(const std::vector<Code>& s1, const std::vector<Code>& s2) {
        StateKey key{0x243F6A8885A308D3ull, 0x13198A2E03707344ull};
        auto add = [&](std::uint64_t v) {
            key.h1 = Mix(key.h1 ^ v);
            key.h2 = Mix(key.h2 + v * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull);
        };
        for (Code c : s1) add(c);
        add(0xffff);  // between the two sets
        for (Code c : s2) add(c);
        return key;
    }

    static std::vector<Code> Bent(const std::vector<Code>& set, std::size_t index, int target) {
        std::vector<Code> next;
        next.reserve(set.size() + 1);
        for (std::size_t i = 0; i < set.size(); ++i)
            if (i != index) next.push_back(set[i]);
        next.push_back(Encode(CodeA(set[index]), target));
        next.push_back(Encode(CodeB(set[index]), target));
        std::sort(next.begin(), next.end());
        return next;
    }

    bool Dfs(const std::vector<Code>& s1, const std::vector<Code>& s2, int budget) {
        if (solver.IsWon(s1, s2, limits.win)) return true;
        if (budget <= 0 || solver.Heuristic(s1, s2, limits.win) > budget) return false;
        if (++nodes > limits.maxNodes) {
            outOfNodes = true;
            return false;
        }
        const StateKey key = Key(s1, s2);
        if (auto it = failed.find(key); it != failed.end() && it->second >= budget) return false;

        // The chain part of the bound changes only by the bent segment and its two legs, so most
        // bends are cut here, before the new board is built.
        const auto& dist = limits.win == Win::Exact ? solver.exactDist_ : solver.dist_;
        int chains = 0;
        for (const auto* set : {&s1, &s2})
            for (Code code : *set) chains += dist[CodeA(code)][CodeB(code)] - 1;
        for (int set = 0; set < 2; ++set) {
            if (set == limits.frozenSet) continue;
            const std::vector<Code>& moving = set == 0 ? s1 : s2;
            for (std::size_t i = 0; i < moving.size(); ++i) {
                if (pickableOnly && !PickedAtMiddle(moving, i)) continue;
                const int a = CodeA(moving[i]), b = CodeB(moving[i]);
                const int others = chains - (dist[a][b] - 1);
                for (int target : solver.targets_) {
                    const int da = dist[a][target], db = dist[b][target];
                    if (da >= kInf || db >= kInf || others + da + db - 2 > budget - 1) continue;
                    if (!solver.LegalBend(moving, i, target)) continue;
                    std::vector<Code> next = Bent(moving, i, target);
                    path.push_back({set, CodeA(moving[i]), CodeB(moving[i]), target});
                    const bool won = set == 0 ? Dfs(next, s2, budget - 1) : Dfs(s1, next, budget - 1);
                    if (won) return true;
                    path.pop_back();
                    if (outOfNodes) return false;
                }
            }
        }
        int& stored = failed[key];
        stored = std::max(stored, budget);
        return false;
    }
};

bool Solver::PathPickable(std::vector<Code> s1, std::vector<Code> s2, const std::vector<Bend>& path) {
    for (const Bend& bend : path) {
        std::vector<Code>& set = bend.set == 0 ? s1 : s2;
        const auto it = std::find(set.begin(), set.end(), Encode(bend.a, bend.b));
        if (it == set.end()) return false;
        const auto index = static_cast<std::size_t>(it - set.begin());
        if (!PickedAtMiddle(set, index)) return false;
        set = Search::Bent(set, index, bend.c);
    }
    return true;
}

SolveResult Solver::Solve(const rules::Board& start, const SolveLimits& limits) const {
    std::vector<Code> s1, s2;
    for (const Segment& s : start.sets[0]) s1.push_back(Encode(s.pc1, s.pc2));
    for (const Segment& s : start.sets[1]) s2.push_back(Encode(s.pc1, s.pc2));
    std::sort(s1.begin(), s1.end());
    std::sort(s2.begin(), s2.end());

    SolveResult result;
    Search search{*this, limits, false, {}, {}, 0, false};
    const int bound = Heuristic(s1, s2, limits.win);
    if (bound >= kInf) {
        result.lowerBound = kInf;
        result.proven = true;  // some segment can never become part of the figure
        return result;
    }
    result.lowerBound = bound;
    for (int depth = bound; depth <= limits.maxDepth; ++depth) {
        search.path.clear();
        const bool won = search.Dfs(s1, s2, depth);
        result.nodes = search.nodes;
        if (won) {
            result.solved = true;
            result.proven = true;
            result.leastBends = static_cast<int>(search.path.size());
            result.pickable = PathPickable(s1, s2, search.path);
            if (!result.pickable) {
                // Another shortest solution whose every bend starts at its segment's middle.
                Search picky{*this, limits, true, {}, {}, 0, false};
                if (picky.Dfs(s1, s2, depth)) {
                    search.path = picky.path;
                    result.pickable = true;
                }
                result.nodes += picky.nodes;
            }
            std::stable_partition(search.path.begin(), search.path.end(), [](const Bend& b) { return b.set == 0; });
            result.solution = search.path;
            return result;
        }
        if (search.outOfNodes) {
            result.cutShort = true;
            return result;
        }
        result.lowerBound = depth + 1;
    }
    return result;
}

SolveResult FindLooseWin(const Puzzle& puzzle, int maxBends, std::uint64_t maxNodes) {
    SolveLimits limits;
    limits.win = Win::Loose;
    limits.maxDepth = maxBends;
    limits.maxNodes = maxNodes;
    return Solver(puzzle.goal_line).Solve(StartBoard(puzzle), limits);
}

void SolutionToTips(const std::vector<Bend>& solution, std::vector<Step>& tips, std::vector<Step>& tips2) {
    tips.clear();
    tips2.clear();
    for (const Bend& bend : solution) (bend.set == 0 ? tips : tips2).push_back({bend.a, bend.b, bend.c});
}

}  // namespace puzzles
