// Placing a UI graphic in the frame.
#include "platform/ui/Graphic.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/render/ScreenEdge.h"

namespace {
Affine Translation(Vector2 v) {
    Affine m;
    m.tx = v.x;
    m.ty = v.y;
    return m;
}
Affine Scaling(float s) {
    Affine m;
    m.a = m.d = s;
    return m;
}

// The held button this graphic belongs to (itself or an ancestor), if any.
const Button* PressedButtonOver(const GameObject& object) {
    // The walk starts at the object itself, so a graphic on the button's own object gets the
    // pressed look too.
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (auto* b = t->gameObject().GetComponent<Button>(); b && b->pressed()) return b;
    return nullptr;
}
}  // namespace

void Graphic::Awake() {
    if (!rectTransform()) gameObject()->AddComponent<RectTransform>();
}

Canvas* Graphic::canvas() const { return Canvas::Of(*gameObject()); }
RectTransform* Graphic::rectTransform() const { return gameObject()->GetComponent<RectTransform>(); }

Color Graphic::drawnColor() const { return ColorUnder(PressedButtonOver(*gameObject())); }

Color Graphic::ColorUnder(const Button* held) const {
    // Works on a copy: fade and shade are applied afresh at each call and never build up in the
    // color field.
    Color c = color;
    c.a *= GroupStateOf(*gameObject()).alpha;
    if (held) {
        c.r *= Button::kPressedShade;
        c.g *= Button::kPressedShade;
        c.b *= Button::kPressedShade;
    }
    return c;
}

bool Graphic::Place(DrawItem& item) const {
    const RectTransform* rt = rectTransform();
    const Canvas* on = canvas();
    // Checked before the first write, so on false the item is untouched and the caller has to drop
    // it.
    if (!rt || !on) return false;
    const Rect r = rt->rect();
    Affine toWorld = transform().localToWorld();
    const Button* held = PressedButtonOver(*gameObject());
    if (held) {
        // Shrink the button's whole subtree about the button's own centre.
        const Affine buttonToWorld = held->transform().localToWorld();
        const RectTransform* brt = held->gameObject()->GetComponent<RectTransform>();
        const Vector2 c = brt ? brt->rect().center() : Vector2{};
        // Read right to left: the button's centre moves to the origin, the scale applies, then the
        // centre moves back. With the centre at x = 100, a point at 200 goes to 100, then 95, then
        // 195.
        const Affine shrink = Translation(c).Then(Scaling(Button::kPressedScale)).Then(Translation(c * -1.0f));
        // The shrink is defined in the button's local space, so a world point is taken into that
        // space, shrunk and brought back. This lets a child at any depth shrink towards the
        // button's centre, not its own.
        toWorld = buttonToWorld.Then(shrink).Then(buttonToWorld.Inverse()).Then(toWorld);
    }
    item.layer = on->layer();
    item.sortingOrder = on->OrderOf(transform());
    item.sequence = sequence();
    // Moves the item's origin from the pivot to the rectangle's centre; with pivot (0, 0) and size
    // 100 × 100 that is a shift of (50, 50).
    item.transform = toWorld.Then(Translation(r.center()));
    item.size = r.size();
    item.color = ColorUnder(held);
    if (clipTo) {
        const Rect box = clipTo->rect();
        const Affine boxToWorld = clipTo->transform().localToWorld();
        // Two opposite corners give the box in world units; the min and max below keep it ordered
        // if a negative scale swaps them.
        const Vector3 a = boxToWorld.Apply({box.min.x, box.min.y, 0}), b = boxToWorld.Apply({box.max.x, box.max.y, 0});
        item.clipped = true;
        item.clipMin = {std::min(a.x, b.x), std::min(a.y, b.y)};
        item.clipMax = {std::max(a.x, b.x), std::max(a.y, b.y)};
    }
    // Comes last, since the edge works on an item whose placement, colour and clip are already
    // filled in.
    if (const ScreenEdge* edge = ScreenEdge::Over(*gameObject())) edge->Apply(*gameObject(), item);
    return true;
}
