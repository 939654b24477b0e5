/*
 * Tests a button by working out where a press on it would land: the centre of its world rectangle
 * must lie within the camera's half extents, and the event system's raycast at that point must
 * return the same button. The buttons that pass are sorted into rows. Nothing is kept between
 * calls, so a result holds only for the scene as it stood.
 */
#include "platform/ui/ButtonReach.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace {
constexpr float kRowBand = 0.5f;  // world units: centres this close in height share a row
}

WorldRect WorldRectOf(const Button& button) {
    const RectTransform* rt = button.gameObject()->GetComponent<RectTransform>();
    const Vector3 at = button.transform().position();
    if (!rt) return {{at.x, at.y}, {at.x, at.y}};
    const Rect r = rt->rect();
    // Starts inside out so the first corner sets both bounds; all four are needed because rotation
    // can make any corner the extreme.
    WorldRect out{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (Vector2 corner : {r.min, r.max, Vector2{r.min.x, r.max.y}, Vector2{r.max.x, r.min.y}}) {
        const Vector3 w = button.transform().TransformPoint({corner.x, corner.y, 0});
        out.min = {std::min(out.min.x, w.x), std::min(out.min.y, w.y)};
        out.max = {std::max(out.max.x, w.x), std::max(out.max.y, w.y)};
    }
    return out;
}

bool CanReach(Engine& engine, const Button& button) {
    if (!button.isActiveAndEnabled() || !button.IsInteractable()) return false;
    const Vector2 c = WorldRectOf(button).center();
    if (std::abs(c.x) > Camera::kHalfWidth || std::abs(c.y) > Camera::kHalfHeight) return false;
    return engine.eventSystem().ButtonAt(engine, engine.camera().WorldToScreenPoint({c.x, c.y, 0})) == &button;
}

std::vector<Button*> ReachableButtons(Engine& engine) {
    std::vector<Button*> found;
    for (const auto& object : engine.objects()) {
        if (object->destroying() || !object->activeInHierarchy()) continue;
        if (auto* b = object->GetComponent<Button>(); b && CanReach(engine, *b)) found.push_back(b);
    }
    // Rounding gives each button one fixed row, so the sort stays consistent, which comparing
    // distances pair by pair would not ensure: heights 1.1 and 0.9 both give row 2, 1.3 gives row
    // 3.
    auto row = [](const Button* b) { return std::lround(WorldRectOf(*b).center().y / kRowBand); };
    std::stable_sort(found.begin(), found.end(), [&](const Button* a, const Button* b) {
        const long ra = row(a), rb = row(b);
        return ra != rb ? ra > rb : WorldRectOf(*a).center().x < WorldRectOf(*b).center().x;
    });
    return found;
}
