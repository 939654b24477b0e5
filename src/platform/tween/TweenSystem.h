// The running tweens: each maps its time to an eased progress and writes a value through a
// setter. Stepped once a frame on game time, after the delayed calls (Engine::Step).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/tween/Ease.h"

enum class LoopType { Restart };  // each loop starts again from the start value

// What a tween animates. Begin takes the start value when the tween starts (after its delay);
// Apply writes the value at an eased progress (which back and elastic curves take past 0..1).
class TweenTrack {
public:
    virtual ~TweenTrack() = default;
    virtual void Begin() = 0;
    virtual void Apply(float progress) = 0;
};

template <class T>
class ValueTrack final : public TweenTrack {
public:
    ValueTrack(std::function<T()> get, std::function<void(T)> set, T end)
        : get_(std::move(get)), set_(std::move(set)), end_(end) {}
    void Begin() override { start_ = get_(); }
    void Apply(float p) override { set_(start_ + (end_ - start_) * p); }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T start_{}, end_;
};

// One tween's settings and progress. Settings may change until its first step.
struct TweenState {
    std::unique_ptr<TweenTrack> track;
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    float overshootOrAmplitude = Easing::kBackOvershoot;
    float period = Easing::kElasticPeriod;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    std::string id;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    bool bound = false;  // ends, without completing, when `target` is gone
    std::weak_ptr<const void> target;

    double elapsed = 0;  // since the tween joined, delay included
    bool begun = false;
    bool over = false;  // completed or killed; removed at the end of the update
};

class TweenSystem {
public:
    TweenSystem() = default;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // Takes a new tween. It joins at the next Update, never during the call that made it.
    std::shared_ptr<TweenState> Add(std::unique_ptr<TweenTrack> track, float duration);

    // Steps every tween by dt seconds of game time, in the order they were made, running their
    // step and completion callbacks. Tweens made meanwhile wait for the next Update.
    void Update(float dt);

    // Stops every tween with this id where it is, without completing it.
    void Kill(const std::string& id);
    bool IsTweening(const std::string& id) const;
    // Tweens made and not yet over.
    size_t count() const;

private:
    void Step(TweenState& s, float dt);

    std::vector<std::shared_ptr<TweenState>> running_;
    std::vector<std::shared_ptr<TweenState>> joining_;
};
