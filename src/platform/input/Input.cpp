#include "platform/input/Input.h"

#include <algorithm>

#include "platform/core/Time.h"

bool Input::GetKeyDown(Key key) const { return std::find(keysDown_.begin(), keysDown_.end(), key) != keysDown_.end(); }

void Input::BeginFrame(const Time& time) {
    pressedThisFrame_ = releasedThisFrame_ = false;
    // Touches that ended last frame are gone; the others rest unless an event moves them.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches_) t.phase = TouchPhase::Stationary;

    keysDown_.clear();
    for (const QueuedKey& k : queuedKeys_)
        if (k.down) keysDown_.push_back(k.key);
    queuedKeys_.clear();

    for (const PointerEvent& e : queued_) {
        auto touch = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.fingerId; });
        if (e.fingerId == 0) mousePosition_ = e.position;
        switch (e.kind) {
            case PointerEvent::Kind::Down: {
                const double now = time.unscaledTime();
                const bool again = now - lastPressTime_ <= kMultiTapTime &&
                                   (e.position - lastPressPosition_).magnitude() <= multiTapDistance_;
                lastTapCount_ = again ? lastTapCount_ + 1 : 1;
                lastPressTime_ = now;
                lastPressPosition_ = e.position;
                if (touch == touches_.end()) {
                    touches_.push_back({e.fingerId, e.position, TouchPhase::Began, lastTapCount_});
                } else {
                    *touch = {e.fingerId, e.position, TouchPhase::Began, lastTapCount_};
                }
                if (e.fingerId == 0) {
                    held_ = true;
                    pressedThisFrame_ = true;
                }
                break;
            }
            case PointerEvent::Kind::Move:
                if (touch != touches_.end()) {
                    touch->position = e.position;
                    if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
                }
                break;
            case PointerEvent::Kind::Up:
                if (touch != touches_.end()) {
                    touch->position = e.position;
                    touch->phase = TouchPhase::Ended;
                }
                if (e.fingerId == 0 && held_) {
                    held_ = false;
                    releasedThisFrame_ = true;
                }
                break;
        }
    }
    queued_.clear();
}
