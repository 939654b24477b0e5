// Segment geometry of the board. Vertical segments get infinite slopes and two opposite
// vertical segments a not-a-number meeting point, which the inside tests then reject.
#include "rules/Geometry.h"

#include <cmath>

namespace BoardGeometry {

bool PointsEqual(Vector3 a, Vector3 b) {
    // The threshold is a squared distance, so 1e-10 here means points about 0.00001 apart; a NaN
    // coordinate makes the comparison false.
    return (a - b).sqrMagnitude() < kPointEqualitySqr;
}

bool IsCBetweenAB(Vector3 point1, Vector3 point2, Vector3 pointCheck) {
    // Rejecting the ends keeps segments that only share a dot from crossing, and a zero-length
    // segment has no inside.
    if (PointsEqual(pointCheck, point1) || PointsEqual(pointCheck, point2) || PointsEqual(point1, point2)) {
        return false;
    }
    const float d1 = Vector3::Distance(point1, pointCheck);
    const float d2 = Vector3::Distance(pointCheck, point2);
    const float d3 = Vector3::Distance(point1, point2);
    // The detour through the point may exceed the direct length by 0.01. For (0,0)–(2,0), (1,0.05)
    // gives about 2.0025 and is inside; (1,0.2) gives about 2.04 and is not. NaN fails both
    // comparisons.
    return d3 - kInsideTolerance < d1 + d2 && d1 + d2 < d3 + kInsideTolerance;
}

bool LineAIsPartOfLineB(Vector3 A1, Vector3 A2, Vector3 B1, Vector3 B2) {
    const bool a1 = IsCBetweenAB(B1, B2, A1);
    const bool a2 = IsCBetweenAB(B1, B2, A2);
    return (a1 && a2) || (a2 && PointsEqual(A1, B1)) || (a2 && PointsEqual(A1, B2)) ||
           (a1 && PointsEqual(A2, B1)) || (a1 && PointsEqual(A2, B2));
}

Vector3 CrossPoint(Vector3 p1, Vector3 p2, Vector3 pCheck1, Vector3 pCheck2) {
    const Vector3 noCross{kNoCross, kNoCross, kNoCross};
    const Vector3 middleP{(p1.x + p2.x) / 2, (p1.y + p2.y) / 2, 0};
    // Equal segments, in either direction, need their own test because LineAIsPartOfLineB answers
    // false for them.
    if ((PointsEqual(p1, pCheck1) && PointsEqual(p2, pCheck2)) ||
        (PointsEqual(p1, pCheck2) && PointsEqual(p2, pCheck1))) {
        return middleP;
    }
    if (LineAIsPartOfLineB(p1, p2, pCheck1, pCheck2)) return middleP;
    if (LineAIsPartOfLineB(pCheck1, pCheck2, p1, p2)) {
        return {(pCheck1.x + pCheck2.x) / 2, (pCheck1.y + pCheck2.y) / 2, 0};
    }

    // Plain division on purpose: a vertical segment has an infinite slope.
    const float k1 = (p2.y - p1.y) / (p2.x - p1.x);
    const float k2 = (pCheck2.y - pCheck1.y) / (pCheck2.x - pCheck1.x);
    if (k1 == k2) return noCross;
    const float b1 = p1.y - p1.x * k1;
    const float b2 = pCheck1.y - pCheck1.x * k2;

    Vector3 meet;
    const bool pVertical = p1.x == p2.x;
    const bool cVertical = pCheck1.x == pCheck2.x;
    // A vertical line has no usable intercept, so its x goes into the other line's equation.
    if (cVertical && !pVertical) {
        meet = {pCheck1.x, pCheck1.x * k1 + b1, 0};
    } else if (pVertical && !cVertical) {
        meet = {p1.x, p1.x * k2 + b2, 0};
    } else {
        // For (0,0)–(2,2) and (0,2)–(2,0): slopes 1 and −1, intercepts 0 and 2, so x = 2 / 2 = 1
        // and y = 1.
        const float x = (b2 - b1) / (k1 - k2);
        meet = {x, b1 + k1 * x, p1.z};
    }
    if (IsCBetweenAB(p1, p2, meet) && IsCBetweenAB(pCheck1, pCheck2, meet)) return meet;
    return noCross;
}

}  // namespace BoardGeometry
