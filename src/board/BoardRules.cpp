// Rules of the board on dot ids, built on the segment geometry of Geometry.h.
#include "board/BoardRules.h"

#include "board/Geometry.h"
#include "board/LinePick.h"

namespace BoardRules {

// Answers the board's questions by turning dot ids into positions and handing those to the segment
// geometry; id 7, for example, is row 1, column 2, so its local position is (0, 1.6). IsRelated
// builds on the matching and containment tests, and CheckWin2 applies it in both directions.
// IsBendLegal has to come before ApplyBend, which checks nothing itself. No state is kept, so
// callers must pass the same card position throughout one decision.
Vector3 DotPosition(int id, Vector3 card) {
    const int row = id / kGridSize;
    const int col = id % kGridSize;
    const Vector3 local{kDotSpacing * static_cast<float>(col - 2), kDotSpacing * static_cast<float>(2 - row), 0};
    return {local.x + card.x, local.y + card.y, local.z + card.z};
}

bool isLineAMatchLineB(int pcA1, int pcA2, int pcB1, int pcB2) {
    return (pcA1 == pcB1 && pcA2 == pcB2) || (pcA1 == pcB2 && pcA2 == pcB1);
}

bool LineAIsPartOfLineB(int pcA1, int pcA2, int pcB1, int pcB2, Vector3 card) {
    return BoardGeometry::LineAIsPartOfLineB(DotPosition(pcA1, card), DotPosition(pcA2, card), DotPosition(pcB1, card),
                                             DotPosition(pcB2, card));
}

bool Crosses(int p1, int p2, int pCheck1, int pCheck2, Vector3 card) {
    return BoardGeometry::Crosses(DotPosition(p1, card), DotPosition(p2, card), DotPosition(pCheck1, card),
                                  DotPosition(pCheck2, card));
}

bool IsRelated(Segment line, Segment goal, Vector3 card) {
    return isLineAMatchLineB(goal.pc1, goal.pc2, line.pc1, line.pc2) ||
           LineAIsPartOfLineB(line.pc1, line.pc2, goal.pc1, goal.pc2, card) ||
           LineAIsPartOfLineB(goal.pc1, goal.pc2, line.pc1, line.pc2, card);
}

// The first pass fails on a line that belongs to no goal, the second on a goal that no line
// touches. One line may serve several goals, as 0–2 does for 0–1 and 1–2. Two empty lists win; one
// empty list against a filled one does not.
bool CheckWin2(const std::vector<Segment>& listLine, const std::vector<Segment>& listLineGoal, Vector3 card) {
    for (const Segment& line : listLine) {
        bool related = false;
        for (const Segment& goal : listLineGoal) {
            if (IsRelated(line, goal, card)) {
                related = true;
                break;
            }
        }
        if (!related) return false;
    }
    for (const Segment& goal : listLineGoal) {
        bool related = false;
        for (const Segment& line : listLine) {
            if (IsRelated(line, goal, card)) {
                related = true;
                break;
            }
        }
        if (!related) return false;
    }
    return true;
}

bool IsBendLegal(const std::vector<Segment>& sameSet, std::size_t index, int target, Vector3 card) {
    if (index >= sameSet.size() || !IsDotId(target)) return false;
    const Segment bent = sameSet[index];
    if (target == bent.pc1 || target == bent.pc2) return false;
    for (std::size_t i = 0; i < sameSet.size(); ++i) {
        // The bent segment is left out because the bend removes it; only the segments that stay
        // can block the new legs.
        if (i == index) continue;
        const Segment other = sameSet[i];
        if (Crosses(bent.pc1, target, other.pc1, other.pc2, card)) return false;
        if (Crosses(bent.pc2, target, other.pc1, other.pc2, card)) return false;
    }
    return true;
}

// The index must be in range, since it is used unchecked. Segments after it move down one place,
// so indices held from before the bend go stale: bending index 0 of three puts the old 1 and 2 at
// 0 and 1, and the legs at 2 and 3.
std::vector<Segment> ApplyBend(const std::vector<Segment>& sameSet, std::size_t index, int target) {
    std::vector<Segment> result;
    result.reserve(sameSet.size() + 1);
    for (std::size_t i = 0; i < sameSet.size(); ++i) {
        if (i != index) result.push_back(sameSet[i]);
    }
    const Segment bent = sameSet[index];
    result.push_back({bent.pc1, target});
    result.push_back({bent.pc2, target});
    return result;
}

int PickAtMiddle(const std::vector<Segment>& sameSet, std::size_t index, Vector3 card) {
    if (index >= sameSet.size()) return -1;
    auto at = [&](int id) {
        const Vector3 p = DotPosition(id, card);
        return Vector2{p.x, p.y};
    };
    std::vector<LinePick::TouchArea> areas;
    areas.reserve(sameSet.size());
    // Areas are added in the order of sameSet, so the index picked among them is also an index
    // into sameSet.
    for (const Segment& s : sameSet) areas.push_back({at(s.pc1), at(s.pc2)});
    const LinePick::TouchArea& hinted = areas[index];
    return LinePick::PickSegment(areas, (hinted.end1 + hinted.end2) * 0.5f);
}

// With duplicates, the first match in list order is returned.
int FindSegment(const std::vector<Segment>& segments, int a, int b) {
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (isLineAMatchLineB(segments[i].pc1, segments[i].pc2, a, b)) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace BoardRules
