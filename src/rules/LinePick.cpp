// The pick rule for a press among overlapping touch areas.
#include "rules/LinePick.h"

#include <algorithm>

namespace LinePick {

namespace {

// Distances closer than this are equal: collinear segments and segments meeting at a dot are
// equally near in exact geometry, and only rounding would part them.
constexpr float kSame = 1e-3f;

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float len2 = ab.x * ab.x + ab.y * ab.y;
    const float t = len2 > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2, 0.0f, 1.0f) : 0.0f;
    return (p - (a + ab * t)).magnitude();
}

struct Candidate {
    int index = -1;
    float line = 0;
    float middle = 0;
    float length = 0;
};

// a is a better pick than b, both lines being as near the press.
bool Better(const Candidate& a, const Candidate& b) {
    if (a.middle < b.middle - kSame) return true;
    if (a.middle > b.middle + kSame) return false;
    if (a.length < b.length - kSame) return true;
    if (a.length > b.length + kSame) return false;
    return a.index > b.index;
}

}  // namespace

int PickSegment(const std::vector<TouchArea>& areas, Vector2 press) {
    std::vector<Candidate> held;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const TouchArea& area = areas[i];
        const float line = DistanceToSegment(press, area.end1, area.end2);
        if (line > area.radius) continue;
        const Vector2 middle = (area.end1 + area.end2) * 0.5f;
        held.push_back({static_cast<int>(i), line, (press - middle).magnitude(), (area.end2 - area.end1).magnitude()});
    }
    if (held.empty()) return -1;
    // The nearest line first, so that the tolerance is measured from the best distance and
    // not chained from candidate to candidate; the other rules decide among the lines as near.
    const float nearest = std::min_element(held.begin(), held.end(), [](const Candidate& a, const Candidate& b) {
                              return a.line < b.line;
                          })->line;
    Candidate best;
    for (const Candidate& c : held) {
        if (c.line > nearest + kSame) continue;
        if (best.index < 0 || Better(c, best)) best = c;
    }
    return best.index;
}

int PickAtMiddle(const std::vector<rules::Segment>& set, std::size_t index, Vector3 card) {
    if (index >= set.size()) return -1;
    auto at = [&](int id) {
        const Vector3 p = rules::DotPosition(id, card);
        return Vector2{p.x, p.y};
    };
    std::vector<TouchArea> areas;
    areas.reserve(set.size());
    for (const rules::Segment& s : set) areas.push_back({at(s.pc1), at(s.pc2)});
    const TouchArea& pressed = areas[index];
    return PickSegment(areas, (pressed.end1 + pressed.end2) * 0.5f);
}

}  // namespace LinePick
