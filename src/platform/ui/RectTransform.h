// The rectangle of a UI object in canvas units, laid out in its parent's rectangle.
// The object's Transform keeps the position: the anchored position is the local position
// measured from the anchor point, so for centre anchors in a centred parent both are equal
// and a tween of either moves the same rectangle.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

struct Rect {
    Vector2 min, max;
    Vector2 size() const { return max - min; }
    Vector2 center() const { return (min + max) * 0.5f; }
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};

    Vector2 anchoredPosition() const;
    void anchoredPosition(Vector2 p);
    // Sets anchors to stretch over the whole parent (a full-screen layer).
    void Stretch();

    // The rectangle in this object's local space (pivot at the origin).
    Rect rect() const;
    // The parent's rectangle in the parent's local space; a Canvas without a parent rect
    // covers the reference screen.
    Rect parentRect() const;
    // True when the world point falls inside the rectangle (rotation and scale included).
    bool Contains(Vector2 world) const;

private:
    Vector2 AnchorReference() const;
};

class Engine;
// A UI object under `parent` with centre anchors at an anchored position and size.
RectTransform* CreateRect(Engine& engine, std::string name, Transform& parent, Vector2 anchoredPosition, Vector2 size);
