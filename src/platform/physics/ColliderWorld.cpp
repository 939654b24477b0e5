// Finding the collider under a press and delivering the press to its object.
#include "platform/physics/ColliderWorld.h"

#include <climits>
#include <tuple>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"

namespace {
// How high an object draws: the highest (layer, sorting order) of its shown renderers.
std::pair<int, int> DrawRank(const GameObject& object) {
    DrawList list;
    for (const auto& c : object.components())
        if (auto* d = dynamic_cast<const Drawable*>(c.get()); d && d->enabled()) d->Draw(list);
    std::pair<int, int> best{0, 0};
    bool any = false;
    for (const DrawItem& item : list.items) {
        const std::pair<int, int> rank{item.layer, item.sortingOrder};
        if (!any || rank > best) best = rank;
        any = true;
    }
    return best;
}
}  // namespace

Collider2D* ColliderWorld::HitTest(Engine& engine, Vector2 world) const {
    Collider2D* best = nullptr;
    std::pair<int, int> bestRank{INT_MIN, INT_MIN};
    // Objects are in creation order, so ">=" lets the later created win a tie.
    for (const auto& object : engine.objects()) {
        if (object->destroying() || !object->activeInHierarchy()) continue;
        for (const auto& c : object->components()) {
            auto* collider = dynamic_cast<Collider2D*>(c.get());
            if (!collider || !collider->enabled() || !collider->OverlapPoint(world)) continue;
            const auto rank = DrawRank(*object);
            if (rank >= bestRank) {
                best = collider;
                bestRank = rank;
            }
            break;
        }
    }
    return best;
}

void ColliderWorld::DispatchPointer(Engine& engine) {
    Input& input = engine.input();
    if (!input.GetMouseButtonDown() || coveredByAnotherView) return;
    const Vector3 world = engine.camera().ScreenToWorldPoint(input.pressPosition());
    Collider2D* hit = HitTest(engine, {world.x, world.y});
    if (!hit) return;
    // Handlers may add components or destroy the object; work on handles to a copy.
    std::vector<Ref<Component>> targets;
    for (const auto& c : hit->gameObject()->components()) targets.push_back(RefTo(c.get()));
    for (const Ref<Component>& c : targets)
        if (c && c->isActiveAndEnabled()) c->OnMouseDown();
}
