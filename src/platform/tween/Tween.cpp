// The fluent tween builders and settings: each builder gives the running tween its target,
// track and duration.
#include "platform/tween/Tween.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

TweenSystem& Tween::Running() { return Engine::Current().tweens(); }

// The system owns the tween's state and the handle only watches it. A new tween waits in the
// system's joining list until the next Update, so settings chained onto the returned handle are in
// place before its first step.
Tween Tween::Make(TweenSystem& system, std::unique_ptr<TweenTrack> track, float duration) {
    return Tween(system.Add(std::move(track), duration));
}

// The empty handle lets a chain such as MoveX(nullptr, ...).Delay(...).OnComplete(fn) run on
// harmlessly; fn is never called.
Tween Tween::Missing(const char* what) {
    Log::Error(std::string("Tween::") + what + " of no object; nothing is animated");
    return {};
}

// ---------------------------------------------------------------- objects

Tween Tween::AxisMove(GameObject* obj, bool world, float Vector3::*axis, float end, float duration,
                      const char* what) {
    // Checked here as well as in To, because the transform is taken first; `what` makes the error
    // name the builder that was called.
    if (!obj) return Missing(what);
    Transform* t = &obj->transform();
    // The other axes are read at every step, so tweens of other axes run beside this one.
    auto get = [t, world, axis] { return (world ? t->position() : t->localPosition()).*axis; };
    auto set = [t, world, axis](float v) {
        Vector3 p = world ? t->position() : t->localPosition();
        p.*axis = v;
        world ? t->position(p) : t->localPosition(p);
    };
    // The accessors hold a bare Transform pointer. Passing the owner binds the tween to it, and
    // Update tests that binding before each step, so they are not called once the object is gone.
    return To(obj, get, set, end, duration);
}

// Sets all three axes at once, unlike AxisMove, so it competes with a MoveX or MoveY of the same
// object: the one stepped later in an update decides that axis.
Tween Tween::Move(GameObject* obj, Vector3 world, float duration) {
    if (!obj) return Missing("Move");
    Transform* t = &obj->transform();
    return To(obj, [t] { return t->position(); }, [t](Vector3 v) { t->position(v); }, world, duration);
}

Tween Tween::MoveX(GameObject* obj, float x, float d) { return AxisMove(obj, true, &Vector3::x, x, d, "MoveX"); }
Tween Tween::MoveY(GameObject* obj, float y, float d) { return AxisMove(obj, true, &Vector3::y, y, d, "MoveY"); }

Tween Tween::LocalMove(GameObject* obj, Vector3 local, float duration) {
    if (!obj) return Missing("LocalMove");
    Transform* t = &obj->transform();
    return To(obj, [t] { return t->localPosition(); }, [t](Vector3 v) { t->localPosition(v); }, local, duration);
}

Tween Tween::LocalMoveX(GameObject* obj, float x, float d) {
    return AxisMove(obj, false, &Vector3::x, x, d, "LocalMoveX");
}
Tween Tween::LocalMoveY(GameObject* obj, float y, float d) {
    return AxisMove(obj, false, &Vector3::y, y, d, "LocalMoveY");
}

Tween Tween::Scale(GameObject* obj, Vector3 localScale, float duration) {
    if (!obj) return Missing("Scale");
    Transform* t = &obj->transform();
    return To(obj, [t] { return t->localScale(); }, [t](Vector3 v) { t->localScale(v); }, localScale, duration);
}

Tween Tween::Scale(GameObject* obj, float uniform, float duration) {
    // The factor goes to z as well; a null object is reported by the overload called here.
    return Scale(obj, Vector3(uniform, uniform, uniform), duration);
}

// ---------------------------------------------------------------- opacity

namespace {
// Turns a colour accessor pair into a float track. The setter needs the getter too, as it fetches
// the current colour and swaps only the alpha, so red, green and blue changed meanwhile survive;
// hence `get` is copied into both lambdas while `set` is moved.
std::unique_ptr<TweenTrack> AlphaTrack(Tween::ColorGetter get, Tween::ColorSetter set, float alpha) {
    auto getAlpha = [get] { return get().a; };
    auto setAlpha = [get, set = std::move(set)](float a) { set(get().WithAlpha(a)); };
    return std::make_unique<ValueTrack<float>>(getAlpha, setAlpha, alpha);
}
}  // namespace

Tween Tween::Fade(GameObject* owner, ColorGetter get, ColorSetter set, float alpha, float duration) {
    if (!owner) return Missing("Fade");
    return Make(owner->engine().tweens(), AlphaTrack(std::move(get), std::move(set), alpha), duration).Target(owner);
}

// Bound to nothing, so whatever the accessors capture must outlive the tween unless Target is
// called on the result.
Tween Tween::Fade(ColorGetter get, ColorSetter set, float alpha, float duration) {
    return Fade(Running(), std::move(get), std::move(set), alpha, duration);
}

Tween Tween::Fade(TweenSystem& system, ColorGetter get, ColorSetter set, float alpha, float duration) {
    return Make(system, AlphaTrack(std::move(get), std::move(set), alpha), duration);
}

// ---------------------------------------------------------------- getter and setter

Tween Tween::To(FloatGetter get, FloatSetter set, float end, float duration) {
    return To(Running(), std::move(get), std::move(set), end, duration);
}

Tween Tween::To(VectorGetter get, VectorSetter set, Vector3 end, float duration) {
    return To(Running(), std::move(get), std::move(set), end, duration);
}

Tween Tween::To(TweenSystem& system, FloatGetter get, FloatSetter set, float end, float duration) {
    return Make(system, std::make_unique<ValueTrack<float>>(std::move(get), std::move(set), end), duration);
}

Tween Tween::To(TweenSystem& system, VectorGetter get, VectorSetter set, Vector3 end, float duration) {
    return Make(system, std::make_unique<ValueTrack<Vector3>>(std::move(get), std::move(set), end), duration);
}

// Uses the owner's own engine rather than the current one, and binds the tween to the owner.
Tween Tween::To(GameObject* owner, FloatGetter get, FloatSetter set, float end, float duration) {
    if (!owner) return Missing("To");
    return To(owner->engine().tweens(), std::move(get), std::move(set), end, duration).Target(owner);
}

Tween Tween::To(GameObject* owner, VectorGetter get, VectorSetter set, Vector3 end, float duration) {
    if (!owner) return Missing("To");
    return To(owner->engine().tweens(), std::move(get), std::move(set), end, duration).Target(owner);
}

// ---------------------------------------------------------------- groups

void Tween::Kill(const std::string& id) { Running().Kill(id); }

// Tweens still waiting to join or sitting out their delay count; killed ones and those whose bound
// object is gone do not.
bool Tween::IsTweening(const std::string& id) { return Running().IsTweening(id); }

// ---------------------------------------------------------------- settings and handle

Tween& Tween::Ease(::Ease ease) {
    // The lock fails for an empty handle and once the system has dropped the finished tween, so a
    // late setting is ignored. The other settings follow the same pattern.
    if (auto s = state_.lock()) s->ease = ease;
    return *this;
}

Tween& Tween::Ease(::Ease ease, float overshootOrAmplitude) {
    if (auto s = state_.lock()) {
        s->ease = ease;
        s->overshootOrAmplitude = overshootOrAmplitude;
    }
    return *this;
}

Tween& Tween::Ease(::Ease ease, float amplitude, float period) {
    if (auto s = state_.lock()) {
        s->ease = ease;
        // Amplitude and overshoot share this one field, so the last call that sets either wins.
        s->overshootOrAmplitude = amplitude;
        s->period = period;
    }
    return *this;
}

Tween& Tween::Delay(float seconds) {
    // Time past the delay is not lost: with a delay of 0.25 and steps of 0.1, the third step
    // reaches 0.3 and starts the tween 0.05 in.
    if (auto s = state_.lock()) s->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::Loops(int count, LoopType type) {
    if (auto s = state_.lock()) {
        // Any negative count becomes -1, endless, and 0 becomes 1. Three loops of 0.4 s end 1.2 s
        // after the delay.
        s->loops = count < 0 ? -1 : std::max(1, count);
        s->loopType = type;
    }
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    // Replaces an earlier callback. It runs after the value is applied, on the last step too, just
    // before onComplete.
    if (auto s = state_.lock()) s->onUpdate = std::move(fn);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    // Called once, after the final step, with the tween already marked over, so active() is false
    // inside it. A killed tween or one whose object has gone never calls it.
    if (auto s = state_.lock()) s->onComplete = std::move(fn);
    return *this;
}

Tween& Tween::Id(std::string id) {
    if (auto s = state_.lock()) s->id = std::move(id);
    return *this;
}

Tween& Tween::Target(const GameObject* obj) {
    // A null object leaves any earlier binding as it was.
    if (!obj) return *this;
    return Target(obj->life());
}

Tween& Tween::Target(const Lifetime& life) {
    if (auto s = state_.lock()) {
        // The flag is needed because a weak pointer that was never set also reports expired;
        // without it, unbound tweens would look as if their object had gone.
        s->bound = true;
        s->target = life.Watch();
    }
    return *this;
}

void Tween::Kill() {
    // Only marks the tween, which keeps this usable from callbacks while Update walks its list;
    // Update erases it afterwards. The value stays where the last step left it, and onComplete is
    // not called.
    if (auto s = state_.lock()) s->over = true;
}

bool Tween::active() const {
    auto s = state_.lock();
    // The target is tested here too, since `over` is not set for a vanished object until the next
    // Update.
    return s && !s->over && !(s->bound && s->target.expired());
}
