// Symmetries of the 5 × 5 grid applied to dot ids, and the keys built on them.
#include "levels/Symmetry.h"

#include <algorithm>
#include <climits>
#include <set>

namespace levels {

namespace {

constexpr int kSize = rules::kGridSize;

// The dot of `id` under symmetry t (0–7: rotations, then the same after a mirror), shifted.
int Map(int id, int t, int dr = 0, int dc = 0) {
    int r = id / kSize, c = id % kSize;
    if (t & 4) c = kSize - 1 - c;
    for (int k = 0; k < (t & 3); ++k) {
        const int nr = c, nc = kSize - 1 - r;
        r = nr;
        c = nc;
    }
    return (r + dr) * kSize + c + dc;
}

int PairCode(int a, int b) { return std::min(a, b) * 25 + std::max(a, b); }

// The transformed pieces or segments (as pair codes), sorted.
std::vector<int> Mapped(const std::vector<int>& codes, int t, int dr, int dc) {
    std::vector<int> out;
    out.reserve(codes.size());
    for (int code : codes) out.push_back(PairCode(Map(code / 25, t, dr, dc), Map(code % 25, t, dr, dc)));
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<int> Codes(const std::vector<Segment>& segments) {
    std::vector<int> codes;
    for (const Segment& s : segments) codes.push_back(PairCode(s.pc1, s.pc2));
    return codes;
}

// The shift that moves the transformed dots of all lists to the top-left corner.
void Corner(const std::vector<const std::vector<int>*>& lists, int t, int& dr, int& dc) {
    int minR = INT_MAX, minC = INT_MAX;
    for (const auto* list : lists)
        for (int code : *list)
            for (int id : {code / 25, code % 25}) {
                const int m = Map(id, t);
                minR = std::min(minR, m / kSize);
                minC = std::min(minC, m % kSize);
            }
    dr = minR == INT_MAX ? 0 : -minR;
    dc = minC == INT_MAX ? 0 : -minC;
}

// The smallest key over the 8 symmetries, each shifted to the corner; lists are separated by −1.
std::vector<int> Smallest(const std::vector<const std::vector<int>*>& lists) {
    std::vector<int> best;
    for (int t = 0; t < 8; ++t) {
        int dr = 0, dc = 0;
        Corner(lists, t, dr, dc);
        std::vector<int> key;
        for (const auto* list : lists) {
            const std::vector<int> mapped = Mapped(*list, t, dr, dc);
            key.insert(key.end(), mapped.begin(), mapped.end());
            key.push_back(-1);
        }
        if (best.empty() || key < best) best = std::move(key);
    }
    return best;
}

// Every shift of a piece list that keeps it on the grid.
template <typename Visit>
void EachShift(const std::vector<int>& pieces, int t, Visit visit) {
    int minR = INT_MAX, minC = INT_MAX, maxR = INT_MIN, maxC = INT_MIN;
    for (int code : pieces)
        for (int id : {code / 25, code % 25}) {
            const int m = Map(id, t);
            minR = std::min(minR, m / kSize);
            maxR = std::max(maxR, m / kSize);
            minC = std::min(minC, m % kSize);
            maxC = std::max(maxC, m % kSize);
        }
    for (int dr = -minR; dr < kSize - maxR; ++dr)
        for (int dc = -minC; dc < kSize - maxC; ++dc) visit(Mapped(pieces, t, dr, dc));
}

}  // namespace

std::vector<int> PuzzleKey(const LevelFile& level, bool swapColours) {
    const std::vector<int> goal = rules::FigureKey(level.goal_line);
    std::vector<int> one = Codes(level.init_line);
    std::vector<int> two = Codes(level.init_line_2.value_or(std::vector<Segment>{}));
    std::vector<int> key = Smallest({&goal, &one, &two});
    if (swapColours) key = std::min(key, Smallest({&goal, &two, &one}));
    return key;
}

std::vector<int> GoalKey(const std::vector<Segment>& goal) {
    const std::vector<int> pieces = rules::FigureKey(goal);
    return Smallest({&pieces});
}

namespace {

// The most unit pieces of a that b has too, over every symmetry and shift of b.
std::size_t MostCommon(const std::vector<int>& a, const std::vector<int>& b) {
    std::size_t best = 0;
    for (int t = 0; t < 8; ++t) {
        EachShift(b, t, [&](const std::vector<int>& moved) {
            std::vector<int> common;
            std::set_intersection(a.begin(), a.end(), moved.begin(), moved.end(), std::back_inserter(common));
            best = std::max(best, common.size());
        });
    }
    return best;
}

// The lists map onto themselves under symmetry t, shifted back to where they were.
bool Invariant(const std::vector<const std::vector<int>*>& lists, int t) {
    int dr0 = 0, dc0 = 0, dr = 0, dc = 0;
    Corner(lists, 0, dr0, dc0);
    Corner(lists, t, dr, dc);
    for (const auto* list : lists) {
        if (Mapped(*list, t, dr, dc) != Mapped(*list, 0, dr0, dc0)) return false;
    }
    return true;
}

}  // namespace

bool NearCopy(const std::vector<Segment>& goalA, const std::vector<Segment>& goalB) {
    std::vector<int> small = rules::FigureKey(goalA);
    std::vector<int> large = rules::FigureKey(goalB);
    if (small.size() > large.size()) std::swap(small, large);
    if (small.empty()) return false;
    const std::size_t common = MostCommon(small, large);
    // In whole pieces: common ≥ 90% of the small figure, and the large one's extra ≤ 25% of it.
    return common * 10 >= small.size() * 9 && (large.size() - common) * 4 <= small.size();
}

bool SymmetricFigure(const std::vector<Segment>& goal) {
    const std::vector<int> pieces = rules::FigureKey(goal);
    for (int t = 1; t < 8; ++t)
        if (Invariant({&pieces}, t)) return true;
    return false;
}

bool MirroredBoard(const LevelFile& level) {
    const std::vector<int> goal = rules::FigureKey(level.goal_line);
    const std::vector<int> one = Codes(level.init_line);
    const std::vector<int> two = Codes(level.init_line_2.value_or(std::vector<Segment>{}));
    // Symmetries 4–7 are the four mirrors (a mirror, then a turn).
    for (int t = 4; t < 8; ++t)
        if (Invariant({&goal, &one, &two}, t)) return true;
    return false;
}

std::vector<int> StartKey(const LevelFile& level) {
    const std::vector<int> one = Codes(level.init_line);
    const std::vector<int> two = Codes(level.init_line_2.value_or(std::vector<Segment>{}));
    return std::min(Smallest({&one, &two}), Smallest({&two, &one}));
}

}  // namespace levels
