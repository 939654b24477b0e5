// Turns the queued raw events into one frame's pointer, touch and key state.
#include "platform/input/Input.h"

#include <algorithm>
#include <utility>

#include "platform/core/Time.h"

// Replays queued events in arrival order against state that lasts between frames: held keys,
// fingers still down and their touches. BeginFrame first ages the old touches, then applies keys,
// then passes each pointer event to Press, Move or Release. FingerOf translates a device's number
// into a slot, and TouchOf finds that slot's touch. Whichever finger holds slot 0 also drives the
// mouse-like state.
bool Input::GetKeyDown(Key key) const { return std::find(keysPressed_.begin(), keysPressed_.end(), key) != keysPressed_.end(); }
bool Input::GetKey(Key key) const { return std::find(keysHeld_.begin(), keysHeld_.end(), key) != keysHeld_.end(); }

Touch* Input::TouchOf(int slot) {
    const bool known = slot >= 0 && size_t(slot) < touchAt_.size() && touchAt_[size_t(slot)] >= 0;
    return known ? &touches_[size_t(touchAt_[size_t(slot)])] : nullptr;
}

int Input::TakeSlot() {
    if (freeSlots_.empty()) return slotCount_++;
    const int slot = *freeSlots_.begin();
    freeSlots_.erase(freeSlots_.begin());
    return slot;
}

void Input::BeginFrame(const Time& time) {
    pressedThisFrame_ = releasedThisFrame_ = lostThisFrame_ = false;
    // Touches that ended last frame are gone and free their numbers (only a lifted or lost
    // finger's touch ends); the others rest unless an event moves them. A touch that began and
    // ended in one frame reports its end now.
    for (const Touch& t : touches_)
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) freeSlots_.insert(t.fingerId);
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    touchAt_.assign(size_t(slotCount_), -1);
    for (size_t i = 0; i < touches_.size(); ++i) {
        touches_[i].phase = TouchPhase::Stationary;
        touchAt_[size_t(touches_[i].fingerId)] = int(i);
    }
    for (int slot : endNextFrame_)
        if (Touch* t = TouchOf(slot)) t->phase = TouchPhase::Ended;
    endNextFrame_.clear();

    keysPressed_.clear();
    for (const QueuedKey& k : queuedKeys_) {
        const auto held = std::find(keysHeld_.begin(), keysHeld_.end(), k.key);
        if (k.down && held == keysHeld_.end()) {
            usedKeys_ = true;
            keysPressed_.push_back(k.key);
            keysHeld_.push_back(k.key);
        } else if (!k.down && held != keysHeld_.end()) {
            keysHeld_.erase(held);
        }
    }
    queuedKeys_.clear();
    text_ = std::move(queuedText_);
    queuedText_.clear();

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
    if (slotOfFinger_.count(e.fingerId)) Release({PointerEvent::Kind::Up, e.fingerId, e.position});  // a lost release
    const int slot = TakeSlot();
    slotOfFinger_[e.fingerId] = slot;

    const bool again = now - lastPressTime_ <= kMultiTapTime && (e.position - lastPressPosition_).magnitude() <= multiTapDistance_;
    lastTapCount_ = again ? lastTapCount_ + 1 : 1;
    lastPressTime_ = now;
    lastPressPosition_ = e.position;
    if (touchAt_.size() <= size_t(slot)) touchAt_.resize(size_t(slot) + 1, -1);
    touchAt_[size_t(slot)] = int(touches_.size());
    touches_.push_back({slot, e.position, TouchPhase::Began, lastTapCount_});

    if (slot == 0) {
        mousePosition_ = pressPosition_ = e.position;
        held_ = true;
        pressedThisFrame_ = true;
    }
}

void Input::Move(const PointerEvent& e) {
    const auto finger = slotOfFinger_.find(e.fingerId);
    if (finger == slotOfFinger_.end()) {
        if (e.fingerId == 0 && !held_) mousePosition_ = e.position;  // a hovering mouse
        return;
    }
    const int slot = finger->second;
    if (slot == 0) mousePosition_ = e.position;
    if (Touch* t = TouchOf(slot)) {
        t->position = e.position;
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
    }
}

void Input::LoseAll() {
    for (const auto& [finger, slot] : slotOfFinger_)
        if (Touch* t = TouchOf(slot)) t->phase = TouchPhase::Canceled;
    slotOfFinger_.clear();
    held_ = false;
    keysHeld_.clear();
    lostThisFrame_ = true;
    // The next press starts a new tap count: it is no second tap of one before the loss.
    lastTapCount_ = 0;
    lastPressTime_ = -1e9;
}

void Input::Release(const PointerEvent& e) {
    const auto finger = slotOfFinger_.find(e.fingerId);
    if (finger == slotOfFinger_.end()) return;
    const int slot = finger->second;
    slotOfFinger_.erase(finger);
    if (Touch* t = TouchOf(slot)) {
        t->position = e.position;
        // Keep the press visible for this frame; the end shows in the next.
        if (t->phase == TouchPhase::Began) endNextFrame_.push_back(slot);
        else t->phase = TouchPhase::Ended;
    }
    if (slot == 0) {
        mousePosition_ = releasePosition_ = e.position;
        held_ = false;
        releasedThisFrame_ = true;
    }
}
