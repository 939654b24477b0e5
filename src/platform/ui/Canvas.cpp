// Canvas placement and the drawing order of its tree.
#include "platform/ui/Canvas.h"

#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"

namespace {
constexpr float kWorldUnitsPerCanvasUnit = 1.0f / 100.0f;

void Place(Canvas& canvas) {
    if (canvas.transform().parent()) return;  // a nested canvas keeps its place in the tree
    canvas.transform().localPosition({0, 0, 0});
    // At this scale the 1080 by 1920 reference area spans 10.8 by 19.2 world units.
    canvas.transform().localScale({kWorldUnitsPerCanvasUnit, kWorldUnitsPerCanvasUnit, 1});
}
}  // namespace

void Canvas::Awake() { Place(*this); }

Canvas* Canvas::Of(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) return c;
    return nullptr;
}

void Canvas::Rebuild() const {
    order_.clear();
    int next = 0;
    std::vector<const Transform*> stack{&transform()};
    while (!stack.empty()) {
        const Transform* t = stack.back();
        stack.pop_back();
        order_[t] = next++;
        const auto& children = t->children();
        // Children are pushed last to first so that the first is popped first. A root with
        // children A and B, where A holds C, numbers root 0, A 1, C 2, B 3: a parent draws below
        // its children, and a whole subtree before the next sibling.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
    }
    orderVersion_ = engine().treeVersion();
    orderBuilt_ = true;
}

int Canvas::OrderOf(const Transform& t) const {
    // Kept until the object tree changes anywhere.
    if (!orderBuilt_ || orderVersion_ != engine().treeVersion()) Rebuild();
    const auto it = order_.find(&t);
    // A transform outside this canvas's tree gets 0, the same as the canvas root.
    return it == order_.end() ? 0 : it->second;
}

Canvas* CreateCanvas(Engine& engine, const std::string& name, int sortingOrder) {
    GameObject* object = engine.CreateObject(name);
    auto* canvas = object->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    // Placement only assigns constants, so repeating it is harmless whether or not Awake has
    // already run.
    Place(*canvas);
    object->AddComponent<RectTransform>()->Stretch();
    return canvas;
}
