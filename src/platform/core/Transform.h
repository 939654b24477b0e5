// Position, rotation about z and scale of an object, and its place in the object tree.
// World values are computed from the chain of parents on demand.
#pragma once

#include <vector>

#include "platform/core/Math.h"

class GameObject;

// The 2D affine map of a transform (x, y mixed by rotation and scale; z only scaled and moved).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, sz = 1, tz = 0;
    Vector3 Apply(Vector3 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty, sz * p.z + tz}; }
    Affine Then(const Affine& inner) const;  // this ∘ inner
    Affine Inverse() const;
    friend bool operator==(const Affine&, const Affine&) = default;
};

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    Vector3 localPosition() const { return localPosition_; }
    void localPosition(Vector3 p) { localPosition_ = p; }
    Vector3 position() const;  // world
    void position(Vector3 world);

    // Degrees about z.
    float localRotation() const { return localRotation_; }
    void localRotation(float degrees) { localRotation_ = degrees; }
    float rotation() const;
    void rotation(float worldDegrees);

    Vector3 localScale() const { return localScale_; }
    void localScale(Vector3 s) { localScale_ = s; }
    Vector3 lossyScale() const;

    Transform* parent() const { return parent_; }
    // Keeps the world position, rotation and scale by default, as re-parenting on the board needs.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }

    Affine localToWorld() const;
    Vector3 TransformPoint(Vector3 local) const { return localToWorld().Apply(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return localToWorld().Inverse().Apply(world); }

private:
    friend class GameObject;
    Affine localMatrix() const;

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    float localRotation_ = 0;
    Vector3 localScale_ = Vector3::one();
};
