// A component's object, enabling, routines and delayed calls, passed on to the engine.
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

// These members reach the engine through object_, which Engine::Adopt sets only after
// construction, so a component's constructor must not call them. The engine keeps the routines and
// delayed calls, filed under this component.
Transform& Component::transform() const { return object_->transform(); }

Engine& Component::engine() const { return object_->engine(); }

const Lifetime& Component::life() const { return object_->life(); }

void Component::enabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    // On a hidden object this runs no handler; the flag set above is read when the object is next
    // shown.
    engine().SetComponentEnabled(*this, on);
}

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && object_->activeInHierarchy(); }

// Only the object's visibility counts, so a disabled component can still start routines.
RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!object_->activeInHierarchy()) return {};  // a hidden object runs no routines
    return engine().routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) { engine().routines().Stop(handle); }

// A zero or negative delay asked for in Update runs later that same frame; from within a delayed
// call, it waits a frame.
void Component::Invoke(const std::string& name, std::function<void()> fn, float delay) {
    engine().Invoke(*this, name, std::move(fn), delay);
}

void Component::CancelInvoke(const std::string& name) { engine().CancelInvoke(*this, &name); }

// A null name matches every pending call of this component.
void Component::CancelInvoke() { engine().CancelInvoke(*this, nullptr); }

bool Component::IsInvoking(const std::string& name) const { return engine().IsInvoking(*this, name); }
