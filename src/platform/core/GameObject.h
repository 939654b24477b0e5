// An object of a scene: a name, a shown/hidden flag, a transform and its components.
// Hiding an object hides its subtree: their components get OnDisable and their routines stop.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <type_traits>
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
    // The first component that is a T (or derives from one), in the order added.
    template <class T>
    T* GetComponent() const {
        const auto found = Matching<T>();
        return found.empty() ? nullptr : static_cast<T*>(found.front());
    }
    // Every component that is a T, in the order added. Valid until a component is added here.
    template <class T>
    class ComponentsOf {
    public:
        explicit ComponentsOf(std::span<Component* const> list) : list_(list) {}
        struct iterator {
            std::span<Component* const>::iterator at;
            T* operator*() const { return static_cast<T*>(*at); }
            iterator& operator++() { return ++at, *this; }
            bool operator!=(const iterator& other) const { return at != other.at; }
        };
        iterator begin() const { return {list_.begin()}; }
        iterator end() const { return {list_.end()}; }

    private:
        std::span<Component* const> list_;
    };
    template <class T>
    ComponentsOf<T> GetComponents() const {
        return ComponentsOf<T>(Matching<T>());
    }
    template <class T>
    T* GetComponentInChildren(bool includeHidden = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // The first object of this subtree (this one included) with the name.
    GameObject* Find(const std::string& name);

private:
    friend class Engine;
    void Adopt(std::unique_ptr<Component> c);
    // Adds the component to the object's list and to every lookup kept so far.
    void Attach(std::unique_ptr<Component> c);

    // Lookups by type are answered from lists kept per type asked for: each is found once
    // with dynamic_cast and then grows as components are added (they are never removed).
    using TypeTest = bool (*)(const Component&);
    template <class T>
    static constexpr char kTypeKey = 0;
    template <class T>
    std::span<Component* const> Matching() const {
        using Bare = std::remove_cv_t<T>;
        return Matching(&kTypeKey<Bare>, [](const Component& c) { return dynamic_cast<const Bare*>(&c) != nullptr; });
    }
    std::span<Component* const> Matching(const void* type, TypeTest test) const;
    struct TypeMatches {
        const void* type;
        TypeTest test;
        std::vector<Component*> found;
    };
    mutable std::vector<TypeMatches> byType_;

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
