// A control is a UI element (its RectTransform's centre; the topmost UI raycast target there
// must belong to it) or a collider of the world (its shape's centre; the collider hit test
// must give it, and no visible UI graphic drawn above the world may lie there).
#include "app/ControlFinder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ColliderWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/ScreenEdge.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "scenes/HandlerTag.h"

namespace {

// Climbs from t to the top of its hierarchy, starting with t itself, so an object counts as within
// itself and a label counts as within its button.
bool IsWithin(const Transform& t, const GameObject& root) {
    for (const Transform* p = &t; p; p = p->parent())
        if (&p->gameObject() == &root) return true;
    return false;
}

// On the screen, and inside the portrait picture unless drawn beyond it (the banner on a tall
// screen's foot).
bool OnScreen(Engine& engine, Vector2 world, const GameObject& object) {
    const Camera& camera = engine.camera();
    const Vector2 s = camera.WorldToScreenPoint({world.x, world.y, 0});
    // The pixel range leaves out the far edge: on a screen 1080 wide, x may be 0 but not 1080. The
    // world limits are needed as well, because a screen of another shape has pixels outside the
    // portrait picture. ScreenEdge::Over lifts only the vertical limit, not the horizontal one.
    return s.x >= 0 && s.y >= 0 && s.x < float(camera.screenWidth()) && s.y < float(camera.screenHeight()) &&
           std::abs(world.x) <= Camera::kHalfWidth &&
           (std::abs(world.y) <= Camera::kHalfHeight || ScreenEdge::Over(object));
}

std::string Describe(const GameObject& object) { return "\"" + object.name() + "\""; }

// The world centre of a collider's shape.
Vector2 ColliderCentre(const Collider2D& collider) {
    const Transform& t = collider.transform();
    Vector2 local;
    if (auto* box = dynamic_cast<const BoxCollider2D*>(&collider)) {
        local = box->offset;
    } else if (auto* circle = dynamic_cast<const CircleCollider2D*>(&collider)) {
        local = circle->offset;
    } else if (auto* edge = dynamic_cast<const EdgeCollider2D*>(&collider); edge && !edge->points.empty()) {
        // Takes the middle of the box around the points, not their average: (0, 0), (1, 0) and (4,
        // 2) give (2, 1). For a bent edge this point may lie off the line itself.
        Vector2 lo = edge->points.front(), hi = lo;
        for (Vector2 p : edge->points) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        local = (lo + hi) * 0.5f;
    }
    // Offsets and points are in the object's own space, so its position, rotation and scale are
    // applied here.
    const Vector3 w = t.TransformPoint({local.x, local.y, 0});
    return {w.x, w.y};
}

// The highest drawing layer of an object's own renderers (0 without any).
int DrawLayer(const GameObject& object) {
    DrawList list;
    for (const auto& c : object.components())
        if (auto* d = dynamic_cast<const Drawable*>(c.get()); d && d->enabled()) d->Draw(list);
    int layer = 0;
    bool any = false;
    for (const DrawItem& item : list.items) {
        // The first item sets the layer outright, so layers -5 and -2 give -2; a plain maximum
        // starting from 0 would give 0.
        layer = any ? std::max(layer, item.layer) : item.layer;
        any = true;
    }
    return layer;
}

// A UI graphic that a player sees over the world at this point (a dimming layer, a popup).
const Graphic* UiOver(Engine& engine, Vector2 world, int worldLayer) {
    // Returns the first cover in the engine's object order, which need not be the topmost one.
    // That is enough for Check, which needs to know that there is one and to name it.
    for (const auto& object : engine.objects()) {
        if (object->destroying() || !object->activeInHierarchy()) continue;
        for (const auto& c : object->components()) {
            auto* g = dynamic_cast<const Graphic*>(c.get());
            if (!g || !g->enabled() || g->drawnColor().a <= 0) continue;
            const Canvas* canvas = g->canvas();
            const RectTransform* rt = g->rectTransform();
            // Only a canvas strictly above the object's own layer counts as a cover. The test uses
            // the graphic's rectangle, and any drawn alpha above zero is enough, however faint.
            if (canvas && rt && canvas->layer() > worldLayer && rt->Contains(world)) return g;
        }
    }
    return nullptr;
}

// Where a player would press this tagged control, or why they could not.
ControlSearch Check(Engine& engine, const GameObject& object) {
    // Expects an object that is active in the hierarchy, which FindVisibleControl tests first. The
    // checks run in a fixed order and the first that fails gives the reason.
    if (GroupStateOf(object).alpha <= 0) return {std::nullopt, Describe(object) + " is faded out"};
    // A collider takes precedence: an object that has both a collider and a RectTransform is
    // judged as a world control only.
    if (auto* collider = object.GetComponent<Collider2D>()) {
        if (!collider->enabled()) return {std::nullopt, Describe(object) + " does not take touches now"};
        const Vector2 centre = ColliderCentre(*collider);
        if (!OnScreen(engine, centre, object)) return {std::nullopt, Describe(object) + " is off screen"};
        if (engine.colliders().HitTest(engine, centre) != collider)
            return {std::nullopt, Describe(object) + " lies under another touch area"};
        // The hit test above knows only colliders, so a popup or dimming layer drawn over the
        // object has to be looked for separately.
        if (const Graphic* over = UiOver(engine, centre, DrawLayer(object)))
            return {std::nullopt, Describe(object) + " is covered by " + Describe(*over->gameObject())};
        return {centre, ""};
    }
    if (auto* rt = object.GetComponent<RectTransform>()) {
        // The centre of the rectangle, not the transform's position, which lies at the pivot: a
        // rectangle from (0, 0) to (200, 80) is pressed at (100, 40) in its own space.
        const Vector3 w = rt->transform().TransformPoint({rt->rect().center().x, rt->rect().center().y, 0});
        const Vector2 centre{w.x, w.y};
        if (!OnScreen(engine, centre, object)) return {std::nullopt, Describe(object) + " is off screen"};
        const Graphic* top = engine.eventSystem().Raycast(engine, engine.camera().WorldToScreenPoint(w));
        if (!top) return {std::nullopt, Describe(object) + " does not catch touches at its centre"};
        // The graphic that catches the touch may be a child of the control, such as its label, so
        // its ancestors are searched too.
        if (!IsWithin(top->transform(), object))
            return {std::nullopt, Describe(object) + " is covered by " + Describe(*top->gameObject())};
        return {centre, ""};
    }
    return {std::nullopt, Describe(object) + " is neither a UI control nor a touch area"};
}

}  // namespace

// Checks each tagged object that matches and succeeds only when exactly one can be pressed.
// Otherwise the centre is empty and `why` is a message for the script's author.
ControlSearch FindVisibleControl(Engine& engine, const std::string& handler, const std::string& argument) {
    std::vector<std::pair<const GameObject*, Vector2>> visible;
    // Holds the first reason met for a matching control that cannot be pressed; later ones are
    // dropped. It is used only when none qualifies.
    std::string hidden;
    for (const auto& object : engine.objects()) {
        if (object->destroying()) continue;
        for (const auto& c : object->components()) {
            auto* tag = dynamic_cast<const HandlerTag*>(c.get());
            if (!tag || tag->handler != handler || (!argument.empty() && tag->argument != argument)) continue;
            if (!object->activeInHierarchy()) {
                if (hidden.empty()) hidden = Describe(*object) + " is hidden";
                continue;
            }
            ControlSearch found = Check(engine, *object);
            if (found.centre)
                visible.emplace_back(object.get(), *found.centre);
            else if (hidden.empty())
                hidden = found.why;
        }
    }
    const std::string name = handler + (argument.empty() ? "" : " " + argument);
    if (visible.size() == 1) return {visible.front().second, ""};
    // Several candidates are an error instead of a silent choice, so a script cannot come to
    // depend on object order. The names are listed to help pick an argument that tells them apart.
    if (visible.size() > 1) {
        std::string list;
        for (const auto& [object, centre] : visible) list += (list.empty() ? "" : ", ") + Describe(*object);
        return {std::nullopt, "more than one visible control is bound to " + name + ": " + list};
    }
    // The part in brackets is missing when no live object carries a matching tag, which tells a
    // misspelt handler from a control that is merely hidden or covered.
    return {std::nullopt, "no visible control is bound to " + name + (hidden.empty() ? "" : " (" + hidden + ")")};
}
