/*
 * Finds the edge that governs a graphic, lowers a foot strip, and stretches draw items to the
 * camera's screen edges. Update measures from the height Start recorded, so the drop does not add
 * up over frames; Apply alters only the draw item.
 */
#include "platform/render/ScreenEdge.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"

const ScreenEdge* ScreenEdge::Over(const GameObject& object) {
    // An ancestor whose edge is disabled or lacks withChildren is passed over, and the walk goes
    // on upward.
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (auto* edge = t->gameObject().GetComponent<ScreenEdge>();
            edge && edge->enabled() && (t == &object.transform() || edge->withChildren))
            return edge;
    return nullptr;
}

void ScreenEdge::Start() { restY_ = transform().localPosition().y; }

void ScreenEdge::Update() {
    if (reach != Reach::Foot) return;
    // By as much as the safe area's bottom lies below the picture's: nothing on a screen of
    // the picture's shape, and never up into the picture.
    const Camera& camera = engine().camera();
    const float drop = std::max(0.0f, -Camera::kHalfHeight - camera.safeBottom());
    const float parentScale = transform().parent() ? transform().parent()->lossyScale().y : 1.0f;
    Vector3 p = transform().localPosition();
    // The drop is in world units: 0.8 under a parent scaled by 2 moves the strip 0.4 locally.
    p.y = restY_ - (parentScale != 0 ? drop / parentScale : 0);
    transform().localPosition(p);
}

void ScreenEdge::Apply(const GameObject& drawn, DrawItem& item) const {
    // Set before the early returns, so children and AsItIs layers get it too.
    item.bleed = true;
    if (&drawn != gameObject() || reach == Reach::AsItIs) return;
    const Affine& m = item.transform;
    if (m.b != 0 || m.c != 0 || m.d == 0) return;  // only an upright rectangle is grown
    const Camera& camera = engine().camera();
    const float half = std::abs(m.d) * item.size.y * 0.5f;
    const float top = reach == Reach::TopAndBottom ? std::max(m.ty + half, camera.screenTop()) : m.ty + half;
    const float bottom = std::min(m.ty - half, camera.screenBottom());
    // The size is before scaling, hence the division. With ty 0, half 5 and screen edges at ±6,
    // Foot gives a world height of 11 centred at −0.5.
    item.size.y = (top - bottom) / std::abs(m.d);
    item.transform.ty = (top + bottom) * 0.5f;
}
