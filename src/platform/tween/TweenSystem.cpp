// Stepping the running tweens on game time: delays, eases, loops, callbacks and stopping by id.
#include "platform/tween/TweenSystem.h"

#include <cmath>
#include <exception>

#include "platform/core/Log.h"

std::shared_ptr<TweenState> TweenSystem::Add(std::unique_ptr<TweenTrack> track, float duration) {
    auto s = std::make_shared<TweenState>();
    s->track = std::move(track);
    s->duration = std::max(0.0f, duration);
    joining_.push_back(s);
    return s;
}

void TweenSystem::Update(float dt) {
    for (auto& s : joining_) running_.push_back(std::move(s));
    joining_.clear();

    // Index loop: callbacks may add tweens (to joining_) or kill any, but never erase here.
    const size_t n = running_.size();
    for (size_t i = 0; i < n; ++i) {
        const std::shared_ptr<TweenState> s = running_[i];  // a callback may drop its own handle
        if (s->over) continue;
        if (s->bound && s->target.expired()) {
            s->over = true;  // its object is gone: end silently
            continue;
        }
        try {
            Step(*s, dt);
        } catch (const std::exception& e) {
            s->over = true;
            Log::Error("tween \"" + s->id + "\" stopped by an error in its callback: " + e.what());
        } catch (...) {
            s->over = true;
            Log::Error("tween \"" + s->id + "\" stopped by an error in its callback");
        }
    }
    std::erase_if(running_, [](const auto& s) { return s->over; });
}

void TweenSystem::Step(TweenState& s, float dt) {
    s.elapsed += std::max(0.0f, dt);
    if (s.elapsed < s.delay) return;
    if (!s.begun) {
        s.begun = true;
        s.track->Begin();
    }
    const double t = s.elapsed - s.delay;
    double fraction = 1;
    bool done = true;
    // A zero-length tween has nothing to loop over and ends at once, endless loops included.
    if (s.duration > 0 && (s.loops < 0 || t < double(s.duration) * s.loops)) {
        fraction = std::fmod(t, double(s.duration)) / s.duration;
        done = false;
    }
    s.track->Apply(Easing::Evaluate(s.ease, float(fraction), s.overshootOrAmplitude, s.period));
    if (s.onUpdate) s.onUpdate();
    if (s.over || !done) return;  // a step callback may kill its own tween
    s.over = true;
    if (s.onComplete) s.onComplete();
}

void TweenSystem::Kill(const std::string& id) {
    for (auto* list : {&running_, &joining_})
        for (auto& s : *list)
            if (s->id == id) s->over = true;
}

bool TweenSystem::IsTweening(const std::string& id) const {
    for (const auto* list : {&running_, &joining_})
        for (const auto& s : *list)
            if (!s->over && s->id == id && !(s->bound && s->target.expired())) return true;
    return false;
}

size_t TweenSystem::count() const {
    size_t n = 0;
    for (const auto* list : {&running_, &joining_})
        for (const auto& s : *list)
            if (!s->over) ++n;
    return n;
}
