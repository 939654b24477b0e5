// Raycasts against UI graphics and the press/release logic of button clicks.
#include "platform/ui/EventSystem.h"

#include <tuple>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace {
// The button a press on this graphic belongs to: on its object or the nearest above it.
Button* ButtonOf(const Graphic* g) {
    if (!g) return nullptr;
    for (const Transform* t = &g->transform(); t; t = t->parent())
        if (auto* b = t->gameObject().GetComponent<Button>(); b && b->isActiveAndEnabled()) return b;
    return nullptr;
}
}  // namespace

Graphic* EventSystem::Raycast(Engine& engine, Vector2 screen) const {
    const Vector3 w = engine.camera().ScreenToWorldPoint(screen);
    const Vector2 world{w.x, w.y};
    Graphic* best = nullptr;
    std::tuple<int, int, uint64_t> bestRank{};
    for (const auto& object : engine.objects()) {
        if (object->destroying() || !object->activeInHierarchy()) continue;
        for (const auto& c : object->components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (!g || !g->enabled() || !g->raycastTarget) continue;
            const Canvas* canvas = g->canvas();
            const RectTransform* rt = g->rectTransform();
            if (!canvas || !rt || !rt->Contains(world) || !GroupStateOf(*object).blocksRaycasts) continue;
            const std::tuple<int, int, uint64_t> rank{canvas->layer(), canvas->OrderOf(g->transform()), g->sequence()};
            if (!best || rank > bestRank) {
                best = g;
                bestRank = rank;
            }
        }
    }
    return best;
}

Button* EventSystem::ButtonAt(Engine& engine, Vector2 screen) const { return ButtonOf(Raycast(engine, screen)); }

bool EventSystem::IsPointerOverUI(Engine& engine, int fingerId) const {
    Input& input = engine.input();
    if (fingerId < 0) return Raycast(engine, input.mousePosition()) != nullptr;
    for (const Touch& t : input.touches())
        if (t.fingerId == fingerId) return Raycast(engine, t.position) != nullptr;
    return false;
}

void EventSystem::DispatchPointer(Engine& engine) {
    Input& input = engine.input();
    auto press = [&] {
        Button* b = ButtonOf(Raycast(engine, input.pressPosition()));
        pressed_ = RefTo(b);
        if (b) b->pressed_ = b->IsInteractable();
        holding_ = true;
    };
    auto release = [&] {
        holding_ = false;
        Button* b = pressed_.get();
        pressed_ = nullptr;
        if (!b) return;
        b->pressed_ = false;
        if (ButtonOf(Raycast(engine, input.releasePosition())) == b && b->IsInteractable() && b->isActiveAndEnabled())
            b->onClick.Invoke();
    };

    // A press held when the window lost the input clicks nothing.
    if (input.inputLost()) {
        if (Button* b = pressed_.get()) b->pressed_ = false;
        pressed_ = nullptr;
        holding_ = false;
    }
    // An up and a down can share a frame in either order: a held press that ends first,
    // or a new press that also ends in it.
    if (input.GetMouseButtonUp() && holding_ && input.GetMouseButtonDown()) release();
    if (input.GetMouseButtonDown()) press();
    if (input.GetMouseButtonUp() && holding_ && !input.GetMouseButton()) release();

    // While held, the button looks pressed only with the pointer still over it.
    if (Button* b = pressed_.get(); b && holding_)
        b->pressed_ = b->IsInteractable() && ButtonOf(Raycast(engine, input.mousePosition())) == b;
}
