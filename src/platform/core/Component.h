// A behaviour attached to an object. The engine calls its handlers in this order: Awake
// (creation) for every component of a new scene or template copy, then OnEnable (show) for
// those shown; Start before the component's first frame; Update once a frame; OnDisable (hide)
// and OnDestroy at the end. Touch handlers (OnMouseDown) come from the collider under a press.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Lifetime.h"
#include "platform/core/Routine.h"

class Engine;
class GameObject;
class Transform;

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject* gameObject() const { return object_; }
    Transform& transform() const;
    Engine& engine() const;
    const Lifetime& life() const;

    bool enabled() const { return enabled_; }
    void enabled(bool on);
    bool isActiveAndEnabled() const;

    // Starts a routine and runs it to its first wait. It stops when stopped through its
    // handle, when this object is hidden, or when it is destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);

    // Calls fn after `delay` seconds of game time unless cancelled by name first. Hiding the
    // object does not cancel it; destroying it does.
    void Invoke(const std::string& name, std::function<void()> fn, float delay);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

protected:
    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

public:
    // Called by the collider under a press (the "touch handler").
    virtual void OnMouseDown() {}

private:
    friend class Engine;
    friend class GameObject;
    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool showing_ = false;  // OnEnable ran and OnDisable has not
    bool destroyed_ = false;
};

// A handle to a component (or object) that reads as none once its object is destroyed.
template <class T>
Ref<T> RefTo(T* c) {
    return c ? Ref<T>(c, c->life()) : Ref<T>();
}
