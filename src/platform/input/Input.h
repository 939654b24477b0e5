// Pointer input of one frame. The backend (or a test) queues raw pointer events; at the start
// of each frame BeginFrame turns them into this frame's state: the primary pointer's position,
// its press and release in this frame, and the current touches with phase and tap count.
// The mouse acts as one finger.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

class Time;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;  // screen pixels, y down
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

struct PointerEvent {
    enum class Kind { Down, Move, Up } kind;
    int fingerId = 0;
    Vector2 position;  // screen pixels, y down
};

struct KeyEvent {
    int key = 0;  // the backend's key code, see Key
    bool down = true;
};

// Keys the game listens to, independent of the backend.
enum class Key { Unknown = 0, Escape, Return, Back, Z };

class Input {
public:
    // A second press within this time (unscaled seconds) and distance (pixels per world
    // unit × 0.5) of the last one counts as a double tap.
    static constexpr double kMultiTapTime = 0.4;

    void Queue(const PointerEvent& e) { queued_.push_back(e); }
    void QueueKey(Key key, bool down) { queuedKeys_.push_back({key, down}); }
    void BeginFrame(const Time& time);

    Vector2 mousePosition() const { return mousePosition_; }
    bool GetMouseButton() const { return held_; }
    bool GetMouseButtonDown() const { return pressedThisFrame_; }
    bool GetMouseButtonUp() const { return releasedThisFrame_; }
    const std::vector<Touch>& touches() const { return touches_; }
    bool GetKeyDown(Key key) const;
    // The distance in pixels that still counts as the same spot for a double tap.
    void multiTapDistance(float pixels) { multiTapDistance_ = pixels; }

private:
    struct QueuedKey {
        Key key;
        bool down;
    };
    std::vector<PointerEvent> queued_;
    std::vector<QueuedKey> queuedKeys_;
    std::vector<Key> keysDown_;
    Vector2 mousePosition_;
    bool held_ = false, pressedThisFrame_ = false, releasedThisFrame_ = false;
    std::vector<Touch> touches_;
    double lastPressTime_ = -1e9;
    Vector2 lastPressPosition_;
    int lastTapCount_ = 0;
    float multiTapDistance_ = 50;
};
