// Turns the queued raw events into one frame's pointer, touch and key state.
#include "platform/input/Input.h"

#include <algorithm>

#include "platform/core/Time.h"

bool Input::GetKeyDown(Key key) const { return std::find(keysPressed_.begin(), keysPressed_.end(), key) != keysPressed_.end(); }
bool Input::GetKey(Key key) const { return std::find(keysHeld_.begin(), keysHeld_.end(), key) != keysHeld_.end(); }

Touch* Input::TouchOf(int slot) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == slot; });
    return it == touches_.end() ? nullptr : &*it;
}

Input::Finger* Input::FingerOf(int deviceId) {
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.deviceId == deviceId && !f.up; });
    return it == fingers_.end() ? nullptr : &*it;
}

void Input::BeginFrame(const Time& time) {
    pressedThisFrame_ = releasedThisFrame_ = lostThisFrame_ = false;
    // Touches that ended last frame are gone and free their numbers; the others rest unless
    // an event moves them. A touch that began and ended in one frame reports its end now.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    std::erase_if(fingers_, [&](const Finger& f) { return f.up && !TouchOf(f.slot); });
    for (Touch& t : touches_) t.phase = TouchPhase::Stationary;
    for (int slot : endNextFrame_)
        if (Touch* t = TouchOf(slot)) t->phase = TouchPhase::Ended;
    endNextFrame_.clear();

    keysPressed_.clear();
    for (const QueuedKey& k : queuedKeys_) {
        const auto held = std::find(keysHeld_.begin(), keysHeld_.end(), k.key);
        if (k.down && held == keysHeld_.end()) {
            keysPressed_.push_back(k.key);
            keysHeld_.push_back(k.key);
        } else if (!k.down && held != keysHeld_.end()) {
            keysHeld_.erase(held);
        }
    }
    queuedKeys_.clear();

    for (const PointerEvent& e : queued_) {
        usingMouse_ = e.mouse;
        switch (e.kind) {
            case PointerEvent::Kind::Down: Press(e, time.unscaledTime()); break;
            case PointerEvent::Kind::Move: Move(e); break;
            case PointerEvent::Kind::Up: Release(e); break;
            case PointerEvent::Kind::Cancel: LoseAll(); break;
        }
    }
    queued_.clear();
}

void Input::Press(const PointerEvent& e, double now) {
    if (FingerOf(e.fingerId)) Release({PointerEvent::Kind::Up, e.fingerId, e.position});  // a lost release
    int slot = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.slot == slot; })) ++slot;
    fingers_.push_back({e.fingerId, slot, false});

    const bool again = now - lastPressTime_ <= kMultiTapTime && (e.position - lastPressPosition_).magnitude() <= multiTapDistance_;
    lastTapCount_ = again ? lastTapCount_ + 1 : 1;
    lastPressTime_ = now;
    lastPressPosition_ = e.position;
    touches_.push_back({slot, e.position, TouchPhase::Began, lastTapCount_});

    if (slot == 0) {
        mousePosition_ = pressPosition_ = e.position;
        held_ = true;
        pressedThisFrame_ = true;
    }
}

void Input::Move(const PointerEvent& e) {
    Finger* f = FingerOf(e.fingerId);
    if (!f) {
        if (e.fingerId == 0 && !held_) mousePosition_ = e.position;  // a hovering mouse
        return;
    }
    if (f->slot == 0) mousePosition_ = e.position;
    if (Touch* t = TouchOf(f->slot)) {
        t->position = e.position;
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
    }
}

void Input::LoseAll() {
    for (Finger& f : fingers_) {
        if (f.up) continue;
        f.up = true;
        if (Touch* t = TouchOf(f.slot)) t->phase = TouchPhase::Canceled;
    }
    held_ = false;
    keysHeld_.clear();
    lostThisFrame_ = true;
    // The next press starts a new tap count: it is no second tap of one before the loss.
    lastTapCount_ = 0;
    lastPressTime_ = -1e9;
}

void Input::Release(const PointerEvent& e) {
    Finger* f = FingerOf(e.fingerId);
    if (!f) return;
    f->up = true;
    if (Touch* t = TouchOf(f->slot)) {
        t->position = e.position;
        // Keep the press visible for this frame; the end shows in the next.
        if (t->phase == TouchPhase::Began) endNextFrame_.push_back(f->slot);
        else t->phase = TouchPhase::Ended;
    }
    if (f->slot == 0) {
        mousePosition_ = releasePosition_ = e.position;
        held_ = false;
        releasedThisFrame_ = true;
    }
}
