// Local and world position, rotation and scale, and re-parenting in the object tree.
#include "platform/core/Transform.h"

#include <algorithm>
#include <numbers>

#include "platform/core/Engine.h"

namespace {
// World values are rebuilt through the parents on each call, so local setters have no cache to
// refresh. localMatrix describes one level and Then stacks the levels, while the world setters
// convert back into the parent's space. Rotation and lossyScale add angles and multiply scales per
// axis instead of reading the matrix, so they can't express the skew that a turned child gets
// under an unevenly scaled parent.
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
float SafeDivide(float a, float b) { return b == 0 ? 0 : a / b; }
}  // namespace

// Applies the argument first, then this: a parent with scale 2 and tx 10 around a child at 3 gives
// 2 * 3 + 10 = 16.
Affine Affine::Then(const Affine& in) const {
    Affine r;
    r.a = a * in.a + b * in.c;
    r.b = a * in.b + b * in.d;
    r.c = c * in.a + d * in.c;
    r.d = c * in.b + d * in.d;
    r.tx = a * in.tx + b * in.ty + tx;
    r.ty = c * in.tx + d * in.ty + ty;
    r.sz = sz * in.sz;
    r.tz = sz * in.tz + tz;
    return r;
}

Affine Affine::Inverse() const {
    const float det = a * d - b * c;
    Affine r;
    // A zero x or y scale has no inverse; the identity stands in for it.
    if (det == 0) return r;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    // With scale 2 and tx 10, r.a is 0.5 and r.tx is -5, so 16 maps back to 3.
    r.tx = -(r.a * tx + r.b * ty);
    r.ty = -(r.c * tx + r.d * ty);
    r.sz = SafeDivide(1, sz);
    r.tz = -r.sz * tz;
    return r;
}

Affine Transform::localMatrix() const {
    const float rad = localRotation_ * kDegToRad;
    const float cs = std::cos(rad), sn = std::sin(rad);
    Affine m;
    // Scale acts before rotation. At 90 degrees and scale 1 the local x axis lands on the parent's
    // y axis.
    m.a = cs * localScale_.x;
    m.b = -sn * localScale_.y;
    m.c = sn * localScale_.x;
    m.d = cs * localScale_.y;
    m.tx = localPosition_.x;
    m.ty = localPosition_.y;
    m.sz = localScale_.z;
    m.tz = localPosition_.z;
    return m;
}

Affine Transform::localToWorld() const {
    return parent_ ? parent_->localToWorld().Then(localMatrix()) : localMatrix();
}

Vector3 Transform::position() const {
    return parent_ ? parent_->localToWorld().Apply(localPosition_) : localPosition_;
}

void Transform::position(Vector3 world) {
    localPosition_ = parent_ ? parent_->localToWorld().Inverse().Apply(world) : world;
}

float Transform::rotation() const { return parent_ ? parent_->rotation() + localRotation_ : localRotation_; }

void Transform::rotation(float worldDegrees) {
    localRotation_ = parent_ ? worldDegrees - parent_->rotation() : worldDegrees;
}

Vector3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    const Vector3 p = parent_->lossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // The walk starts at newParent itself, so an object can't become its own parent either.
    for (Transform* up = newParent; up; up = up->parent_)
        if (up == this) return;  // would make a cycle
    // Read before the link changes, as these calls would then answer through the new parent.
    const Vector3 worldPos = position();
    const float worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    ++owner_.engine().treeVersion_;
    if (worldPositionStays) {
        rotation(worldRot);
        const Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        // World scale 3 under a parent scale of 2 stores 1.5; a parent axis of 0 stores 0.
        localScale_ = {SafeDivide(worldScale.x, ps.x), SafeDivide(worldScale.y, ps.y), SafeDivide(worldScale.z, ps.z)};
        position(worldPos);
    }
}
