// An object of a scene: a name, a shown/hidden flag, a transform and its components.
// Hiding an object hides its subtree: their components get OnDisable and their routines stop.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Transform.h"

class Engine;

class GameObject {
public:
    GameObject(Engine& engine, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void name(std::string n) { name_ = std::move(n); }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Engine& engine() const { return engine_; }
    const Lifetime& life() const { return life_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool on);

    // Kept when another scene is loaded.
    bool dontDestroyOnLoad = false;
    // Set once Destroy was asked for; the object goes at the end of the frame.
    bool destroying() const { return destroying_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Adopt(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeHidden = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // The first object of this subtree (this one included) with the name.
    GameObject* Find(const std::string& name);

private:
    friend class Engine;
    void Adopt(std::unique_ptr<Component> c);

    Engine& engine_;
    std::string name_;
    Transform transform_;
    Lifetime life_;
    bool activeSelf_ = true;
    bool destroying_ = false;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeHidden) const {
    if (!includeHidden && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children())
        if (auto* t = child->gameObject().GetComponentInChildren<T>(includeHidden)) return t;
    return nullptr;
}
