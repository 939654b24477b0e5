// The board's rules on dot ids, built on the segment geometry of Geometry.h at the card-local
// positions of the dots.
#include "rules/Board.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "rules/Geometry.h"

namespace rules {

namespace {

// The card argument stays at its default origin, so the rule tests built on this get the same
// coordinates wherever the card sits.
Vector3 At(int id) { return DotPosition(id); }

bool Overlapping(Segment a, Segment b) { return SameDots(a, b) || LiesInside(a, b) || LiesInside(b, a); }

// Unit pieces of segment s: each is the pair of neighbouring dots along it, smaller id first.
void Pieces(Segment s, std::vector<int>& out) {
    // The gcd of the row and column distances is the number of unit steps. For 0–12 it is gcd(2,
    // 2) = 2, giving pieces 0–6 and 6–12, coded 6 and 162. For 0–7 it is gcd(1, 2) = 1, so the
    // whole segment is one piece.
    const int r1 = s.pc1 / kGridSize, c1 = s.pc1 % kGridSize, r2 = s.pc2 / kGridSize, c2 = s.pc2 % kGridSize;
    const int g = std::gcd(std::abs(r2 - r1), std::abs(c2 - c1));
    // Both ends on one dot give a gcd of 0, which the divisions below could not take; such a
    // segment adds no piece.
    if (g == 0) return;
    const int dr = (r2 - r1) / g, dc = (c2 - c1) / g;
    for (int k = 0; k < g; ++k) {
        const int a = (r1 + k * dr) * kGridSize + c1 + k * dc;
        const int b = (r1 + (k + 1) * dr) * kGridSize + c1 + (k + 1) * dc;
        // Ordering the two dots makes the code independent of direction: 12–0 yields the same
        // pieces as 0–12.
        out.push_back(std::min(a, b) * kDotCount + std::max(a, b));
    }
}

bool ValidSet(int set) { return set >= 0 && set < kSetCount; }

}  // namespace

// Ids run left to right from the top row, so y falls as the row grows: id 7 is row 1, column 2, at
// card-local (0, 1.6, 0).
Vector3 DotPosition(int id, Vector3 card) {
    const int row = id / kGridSize;
    const int col = id % kGridSize;
    const Vector3 local{kDotSpacing * static_cast<float>(col - 2), kDotSpacing * static_cast<float>(2 - row), 0};
    return {local.x + card.x, local.y + card.y, local.z + card.z};
}

bool SameDots(Segment a, Segment b) {
    return (a.pc1 == b.pc1 && a.pc2 == b.pc2) || (a.pc1 == b.pc2 && a.pc2 == b.pc1);
}

bool LiesInside(Segment a, Segment b) {
    return BoardGeometry::LineAIsPartOfLineB(At(a.pc1), At(a.pc2), At(b.pc1), At(b.pc2));
}

bool Crosses(Segment a, Segment b) {
    return BoardGeometry::Crosses(At(a.pc1), At(a.pc2), At(b.pc1), At(b.pc2));
}

int FindSegment(const std::vector<Segment>& set, int a, int b) {
    for (std::size_t i = 0; i < set.size(); ++i)
        if (SameDots(set[i], {a, b})) return static_cast<int>(i);
    return -1;
}

std::array<Segment, 2> Legs(Segment s, int target) { return {Segment{s.pc1, target}, Segment{s.pc2, target}}; }

std::optional<Blocker> FindBlocker(const std::vector<Segment>& set, std::size_t index, int target) {
    if (index >= set.size()) return std::nullopt;
    const std::array<Segment, 2> legs = Legs(set[index], target);
    for (std::size_t i = 0; i < set.size(); ++i) {
        // The segment being bent is replaced by its legs, so it cannot block them.
        if (i == index) continue;
        const Segment other = set[i];
        for (const Segment leg : legs) {
            const Vector3 x = BoardGeometry::CrossPoint(At(leg.pc1), At(leg.pc2), At(other.pc1), At(other.pc2));
            if (x.x == BoardGeometry::kNoCross) continue;
            // The overlap test only names the kind of a meeting already found, because a cross
            // point is reported for overlaps too.
            return Blocker{i, Overlapping(leg, other) ? Refusal::Overlap : Refusal::Crossing, x};
        }
    }
    return std::nullopt;
}

// The order of the tests fixes which refusal is reported when several apply, and guards the later
// steps: the set number is checked before it indexes, and own ends are ruled out before
// FindBlocker, which would otherwise get a leg of zero length.
Refusal CheckBend(const Board& board, const Move& move) {
    if (!ValidSet(move.set)) return Refusal::NoSuchSegment;
    const std::vector<Segment>& set = board.sets[static_cast<std::size_t>(move.set)];
    const int index = FindSegment(set, move.segment.pc1, move.segment.pc2);
    if (index < 0) return Refusal::NoSuchSegment;
    if (!IsDotId(move.target)) return Refusal::NotADot;
    if (move.target == move.segment.pc1 || move.target == move.segment.pc2) return Refusal::OwnEnd;
    const std::optional<Blocker> blocker = FindBlocker(set, static_cast<std::size_t>(index), move.target);
    return blocker ? blocker->kind : Refusal::None;
}

Board Bend(const Board& board, const Move& move) {
    if (!ValidSet(move.set)) return board;
    Board after = board;
    std::vector<Segment>& set = after.sets[static_cast<std::size_t>(move.set)];
    const int index = FindSegment(set, move.segment.pc1, move.segment.pc2);
    if (index < 0) return board;
    // Copied before the erase, since the legs are built from it afterwards. Its stored end order,
    // not the move's, decides which leg comes first.
    const Segment bent = set[static_cast<std::size_t>(index)];
    set.erase(set.begin() + index);
    for (const Segment leg : Legs(bent, move.target)) set.push_back(leg);
    return after;
}

// List order is not restored: {0–4, 4–24} with 0–4 bent onto 12 becomes {4–24, 0–12, 4–12}, and
// undoing that gives {4–24, 0–4}. A leg that is not found is skipped, yet the segment is still
// appended.
Board Unbend(const Board& board, const Move& move) {
    if (!ValidSet(move.set)) return board;
    Board before = board;
    std::vector<Segment>& set = before.sets[static_cast<std::size_t>(move.set)];
    for (const Segment leg : Legs(move.segment, move.target)) {
        const int index = FindSegment(set, leg.pc1, leg.pc2);
        if (index >= 0) set.erase(set.begin() + index);
    }
    set.push_back(move.segment);
    return before;
}

std::vector<Segment> AllSegments(const Board& board) {
    std::vector<Segment> all;
    for (const std::vector<Segment>& set : board.sets) all.insert(all.end(), set.begin(), set.end());
    return all;
}

// Ids off the grid are skipped, as setting a bit outside the bitset would throw.
std::bitset<kDotCount> ShownDots(const Board& board) {
    std::bitset<kDotCount> shown;
    for (const std::vector<Segment>& set : board.sets)
        for (const Segment s : set)
            for (const int id : {s.pc1, s.pc2})
                if (IsDotId(id)) shown.set(static_cast<std::size_t>(id));
    return shown;
}

bool IsRelated(Segment line, Segment goal) {
    return SameDots(goal, line) || LiesInside(line, goal) || LiesInside(goal, line);
}

bool IsWon(const std::vector<Segment>& segments, const std::vector<Segment>& goal) {
    auto relatedToAny = [](Segment s, const std::vector<Segment>& others, bool sIsGoal) {
        return std::any_of(others.begin(), others.end(),
                           [&](Segment o) { return sIsGoal ? IsRelated(o, s) : IsRelated(s, o); });
    };
    // An empty board fails the second half unless the goal is empty too; with both empty the test
    // passes.
    return std::all_of(segments.begin(), segments.end(), [&](Segment s) { return relatedToAny(s, goal, false); }) &&
           std::all_of(goal.begin(), goal.end(), [&](Segment g) { return relatedToAny(g, segments, true); });
}

bool IsWon(const Board& board, const std::vector<Segment>& goal) { return IsWon(AllSegments(board), goal); }

std::vector<int> FigureKey(const std::vector<Segment>& segments) {
    std::vector<int> pieces;
    for (const Segment s : segments) Pieces(s, pieces);
    std::sort(pieces.begin(), pieces.end());
    // Removing repeats works only on neighbours, hence the sort first: 0–2 and 1–3 give 1, 27, 27,
    // 53, which shrinks to 1, 27, 53.
    pieces.erase(std::unique(pieces.begin(), pieces.end()), pieces.end());
    return pieces;
}

bool IsExactDrawing(const std::vector<Segment>& segments, const std::vector<Segment>& goal) {
    return FigureKey(segments) == FigureKey(goal);
}

bool IsExactDrawing(const Board& board, const std::vector<Segment>& goal) {
    return IsExactDrawing(AllSegments(board), goal);
}

}  // namespace rules
