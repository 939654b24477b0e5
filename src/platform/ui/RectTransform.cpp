// Rectangle layout: size from anchors and sizeDelta, position kept by the Transform.
#include "platform/ui/RectTransform.h"

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"

namespace {
Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

Rect RectTransform::parentRect() const {
    const Transform* parent = transform().parent();
    if (parent) {
        if (auto* rt = parent->gameObject().GetComponent<RectTransform>()) return rt->rect();
        if (parent->gameObject().GetComponent<Canvas>())
            return {{-Canvas::kWidth / 2, -Canvas::kHeight / 2}, {Canvas::kWidth / 2, Canvas::kHeight / 2}};
        return {};
    }
    // A root rect (the canvas's own) lays out in the reference screen.
    return {{-Canvas::kWidth / 2, -Canvas::kHeight / 2}, {Canvas::kWidth / 2, Canvas::kHeight / 2}};
}

Rect RectTransform::rect() const {
    const Vector2 parentSize = parentRect().size();
    const Vector2 size = Mul(parentSize, anchorMax - anchorMin) + sizeDelta;
    const Vector2 min{-pivot.x * size.x, -pivot.y * size.y};
    return {min, min + size};
}

// The point of the parent's rect the anchored position is measured from: the anchor point,
// or for stretched anchors the point between them at the pivot's fraction.
Vector2 RectTransform::AnchorReference() const {
    const Rect p = parentRect();
    const Vector2 anchor = Lerp(anchorMin, anchorMax, pivot);
    return Lerp(p.min, p.max, anchor);
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3 local = transform().localPosition();
    return Vector2{local.x, local.y} - AnchorReference();
}

void RectTransform::anchoredPosition(Vector2 p) {
    const Vector2 local = AnchorReference() + p;
    transform().localPosition({local.x, local.y, transform().localPosition().z});
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition({0, 0});
}

bool RectTransform::Contains(Vector2 world) const {
    const Vector3 local = transform().InverseTransformPoint({world.x, world.y, 0});
    return rect().Contains({local.x, local.y});
}

RectTransform* CreateRect(Engine& engine, std::string name, Transform& parent, Vector2 anchoredPosition, Vector2 size) {
    GameObject* object = engine.CreateObject(std::move(name), &parent);
    auto* rt = object->AddComponent<RectTransform>();
    rt->sizeDelta = size;
    rt->anchoredPosition(anchoredPosition);
    return rt;
}
