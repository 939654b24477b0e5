// An object's shown/hidden flag, which the engine turns into show and hide hooks, and finding
// by name in its subtree.
#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"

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
