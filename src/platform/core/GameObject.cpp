// An object's shown/hidden flag, which the engine turns into show and hide hooks, finding by
// name in its subtree, and its components looked up by type.
#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"

// Whether an object is visible is not stored but worked out up the parent chain, and SetActive
// compares that answer before and after to choose the engine call. Type lookups are cached:
// Matching builds a list on first request and Attach keeps it current.
GameObject::GameObject(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() { life_.End(); }

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject().activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool on) {
    if (on == activeSelf_) return;
    const bool before = activeInHierarchy();
    activeSelf_ = on;
    const bool after = activeInHierarchy();
    // Under a hidden parent both answers are false, so the flag changes but no hooks run.
    if (before == after) return;
    if (after)
        engine_.Show(*this);
    else
        engine_.Hide(*this);
}

GameObject* GameObject::Find(const std::string& wanted) {
    if (name_ == wanted) return this;
    for (Transform* child : transform_.children())
        if (auto* found = child->gameObject().Find(wanted)) return found;
    return nullptr;
}

void GameObject::Adopt(std::unique_ptr<Component> c) { engine_.Adopt(*this, std::move(c)); }

void GameObject::Attach(std::unique_ptr<Component> c) {
    // Without this, a type already asked for would never report a component added later.
    for (TypeMatches& m : byType_)
        if (m.test(*c)) m.found.push_back(c.get());
    components_.push_back(std::move(c));
}

std::span<Component* const> GameObject::Matching(const void* type, TypeTest test) const {
    for (const TypeMatches& m : byType_)
        if (m.type == type) return m.found;
    // Stored even when nothing matches, so a miss isn't searched twice.
    TypeMatches& m = byType_.emplace_back(TypeMatches{type, test, {}});
    for (const auto& c : components_)
        if (test(*c)) m.found.push_back(c.get());
    return m.found;
}
