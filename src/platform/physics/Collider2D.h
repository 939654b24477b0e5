// 2D colliders: touch areas that deliver a press to the components of their object.
// Shapes are in the object's local space; a disabled collider is never hit.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Collider2D : public Component {
public:
    // True when the world point lies on this collider's area.
    virtual bool OverlapPoint(Vector2 world) const = 0;
};

// A polyline thickened by edgeRadius (a capsule around each segment).
class EdgeCollider2D : public Collider2D {
public:
    std::vector<Vector2> points;
    float edgeRadius = 0;
    bool OverlapPoint(Vector2 world) const override;
};

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};
    Vector2 offset;
    bool OverlapPoint(Vector2 world) const override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    Vector2 offset;
    bool OverlapPoint(Vector2 world) const override;
};
