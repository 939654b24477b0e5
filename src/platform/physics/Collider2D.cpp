// Point tests of the collider shapes, in world units.
#include "platform/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

namespace {
// Each test brings point and shape into one space: edges are moved to world space and measured
// segment by segment, while boxes and circles take the point into local space, where the
// transform's rotation and scale are already undone.
float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float len2 = ab.x * ab.x + ab.y * ab.y;
    // The clamp keeps the nearest point on the segment: from (0,0) to (4,0), the point (6,1) gives
    // 24/16 = 1.5, cut to 1, so the end (4,0) is used. Coinciding ends would divide by zero and
    // take t = 0.
    const float t = len2 > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2, 0.0f, 1.0f) : 0.0f;
    return (p - (a + ab * t)).magnitude();
}

Vector2 ToLocal(const Transform& t, Vector2 world) {
    const Vector3 p = t.InverseTransformPoint({world.x, world.y, 0});
    return {p.x, p.y};
}
}  // namespace

bool EdgeCollider2D::OverlapPoint(Vector2 world) const {
    if (points.empty()) return false;
    // The radius scales with the object, as the shape does.
    const Vector3 s = transform().lossyScale();
    const float radius = edgeRadius * std::max(std::abs(s.x), std::abs(s.y));
    const Transform& t = transform();
    auto toWorld = [&](Vector2 p) {
        const Vector3 w = t.TransformPoint({p.x, p.y, 0});
        return Vector2{w.x, w.y};
    };
    Vector2 previous = toWorld(points.front());
    // A single point has no segment and acts as a disc.
    if (points.size() == 1) return (world - previous).magnitude() <= radius;
    for (size_t i = 1; i < points.size(); ++i) {
        const Vector2 next = toWorld(points[i]);
        if (DistanceToSegment(world, previous, next) <= radius) return true;
        previous = next;
    }
    return false;
}

bool BoxCollider2D::OverlapPoint(Vector2 world) const {
    const Vector2 p = ToLocal(transform(), world) - offset;
    return std::abs(p.x) <= size.x * 0.5f && std::abs(p.y) <= size.y * 0.5f;
}

bool CircleCollider2D::OverlapPoint(Vector2 world) const {
    return (ToLocal(transform(), world) - offset).magnitude() <= radius;
}
