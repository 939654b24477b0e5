// The board's plane geometry: point equality, "strictly inside", "lies inside" and the crossing
// of two segments, in single precision exactly as the board tests them during a drag.
#pragma once

#include "platform/core/Math.h"

namespace BoardGeometry {

// Squared distance below which two positions are the same point (the float value of 1e-10).
inline constexpr float kPointEqualitySqr = 9.99999944e-11f;
// Slack of the "strictly inside" test, in world units.
inline constexpr float kInsideTolerance = 0.01f;
// x (and y, z) of the result of CrossPoint when two segments do not cross.
inline constexpr float kNoCross = 9999.0f;

bool PointsEqual(Vector3 a, Vector3 b);

// pointCheck lies strictly inside point1–point2 (up to the tolerance); ends are never inside.
bool IsCBetweenAB(Vector3 point1, Vector3 point2, Vector3 pointCheck);

// Segment A1–A2 lies inside segment B1–B2 (a segment equal to B is not part of B).
bool LineAIsPartOfLineB(Vector3 A1, Vector3 A2, Vector3 B1, Vector3 B2);

// Where p1–p2 meets pCheck1–pCheck2: the middle of the shorter one when they coincide or one
// lies inside the other, the meeting point when it is strictly inside both, else (9999, 9999, 9999).
Vector3 CrossPoint(Vector3 p1, Vector3 p2, Vector3 pCheck1, Vector3 pCheck2);

inline bool Crosses(Vector3 p1, Vector3 p2, Vector3 pCheck1, Vector3 pCheck2) {
    return CrossPoint(p1, p2, pCheck1, pCheck2).x != kNoCross;
}

}  // namespace BoardGeometry
