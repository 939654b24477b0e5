// The fluent tween API, worded like the game's own sentences:
//     Tween::MoveY(obj, 20, 0.4f).Ease(Ease::InBack).Delay(0.25f).OnComplete(fn).Id("abc");
// A Tween is also the handle of the tween it made: Kill() stops it, active() tells if it runs.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenSystem.h"

class GameObject;
class Lifetime;

// Anything with a colour accessor pair (sprite renderers, images).
template <class T>
concept ColorAccess = requires(T& t, Color c) {
    { t.color() } -> std::convertible_to<Color>;
    t.color(c);
    { t.gameObject() } -> std::convertible_to<GameObject*>;
};

// Anything with an opacity accessor pair and no colour (canvas groups).
template <class T>
concept AlphaAccess = !ColorAccess<T> && requires(T& t, float a) {
    { t.alpha() } -> std::convertible_to<float>;
    t.alpha(a);
    { t.gameObject() } -> std::convertible_to<GameObject*>;
};

class Tween {
public:
    using FloatGetter = std::function<float()>;
    using FloatSetter = std::function<void(float)>;
    using VectorGetter = std::function<Vector3()>;
    using VectorSetter = std::function<void(Vector3)>;
    using ColorGetter = std::function<Color()>;
    using ColorSetter = std::function<void(Color)>;

    // An empty handle: its settings do nothing and it is never active.
    Tween() = default;

    // ---- objects: tweens of an object go to its engine's tweens and end with the object.
    static Tween Move(GameObject* obj, Vector3 world, float duration);
    static Tween MoveX(GameObject* obj, float x, float duration);
    static Tween MoveY(GameObject* obj, float y, float duration);
    static Tween LocalMove(GameObject* obj, Vector3 local, float duration);
    static Tween LocalMoveX(GameObject* obj, float x, float duration);
    static Tween LocalMoveY(GameObject* obj, float y, float duration);
    static Tween Scale(GameObject* obj, Vector3 localScale, float duration);
    static Tween Scale(GameObject* obj, float uniform, float duration);

    // ---- opacity: only the alpha moves, the rest of the colour is read fresh every step.
    template <ColorAccess T>
    static Tween Fade(T* c, float alpha, float duration) {
        if (!c) return Missing("Fade");
        return Fade(c->gameObject(), [c] { return Color(c->color()); }, [c](Color v) { c->color(v); }, alpha,
                    duration);
    }
    template <AlphaAccess T>
    static Tween Fade(T* c, float alpha, float duration) {
        if (!c) return Missing("Fade");
        return To(c->gameObject(), [c] { return float(c->alpha()); }, [c](float v) { c->alpha(v); }, alpha,
                  duration);
    }
    static Tween Fade(GameObject* owner, ColorGetter get, ColorSetter set, float alpha, float duration);
    static Tween Fade(ColorGetter get, ColorSetter set, float alpha, float duration);
    static Tween Fade(TweenSystem& system, ColorGetter get, ColorSetter set, float alpha, float duration);

    // ---- any number or vector through a getter and setter. Without an owner object the tween
    // goes to the running engine's tweens (or the system given) and is bound to nothing; bind
    // it with Target when the setter reaches into an object.
    static Tween To(FloatGetter get, FloatSetter set, float end, float duration);
    static Tween To(VectorGetter get, VectorSetter set, Vector3 end, float duration);
    static Tween To(TweenSystem& system, FloatGetter get, FloatSetter set, float end, float duration);
    static Tween To(TweenSystem& system, VectorGetter get, VectorSetter set, Vector3 end, float duration);
    static Tween To(GameObject* owner, FloatGetter get, FloatSetter set, float end, float duration);
    static Tween To(GameObject* owner, VectorGetter get, VectorSetter set, Vector3 end, float duration);

    // ---- groups, in the running engine's tweens
    static void Kill(const std::string& id);
    static bool IsTweening(const std::string& id);

    // ---- settings, read when the tween first steps
    // Back curves take the overshoot, the elastic one the amplitude and the period (a fraction
    // of the duration).
    Tween& Ease(::Ease ease);
    Tween& Ease(::Ease ease, float overshootOrAmplitude);
    Tween& Ease(::Ease ease, float amplitude, float period);
    Tween& Delay(float seconds);
    // Plays `count` times in all (-1: endlessly), each time from the start value; the delay
    // comes once, before the first.
    Tween& Loops(int count, LoopType type = LoopType::Restart);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    Tween& Id(std::string id);
    // Ends the tween silently once this object (or whatever the lifetime watches) is gone.
    Tween& Target(const GameObject* obj);
    Tween& Target(const Lifetime& life);

    // ---- the handle
    void Kill();
    bool active() const;

private:
    explicit Tween(std::weak_ptr<TweenState> s) : state_(std::move(s)) {}
    static Tween Make(TweenSystem& system, std::unique_ptr<TweenTrack> track, float duration);
    static Tween Missing(const char* what);
    static TweenSystem& Running();
    static Tween AxisMove(GameObject* obj, bool world, float Vector3::*axis, float end, float duration,
                          const char* what);

    std::weak_ptr<TweenState> state_;
};
