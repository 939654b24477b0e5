// Pointer and key input of one frame. The backend (or a test) queues raw events; at the start
// of each frame BeginFrame turns them into this frame's state: the primary pointer's position,
// its press and release in this frame, and the current touches with phase and tap count.
// The mouse acts as one finger; the first finger down is the primary pointer.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Math.h"

class Time;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;  // 0 for the primary pointer, then the lowest free number
    Vector2 position;  // screen pixels, y down
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

struct PointerEvent {
    // Cancel: the window lost the input (focus, minimising): every pointer and key is let go
    // without a release, as their own ups may never come.
    enum class Kind { Down, Move, Up, Cancel } kind;
    // The device's own finger number (the mouse is 0); Input maps it to a Touch::fingerId.
    int fingerId = 0;
    Vector2 position;  // screen pixels, y down
    bool mouse = false;  // from a mouse (fingerId 0) rather than a finger on a touch screen
};

// Keys the game listens to, independent of the backend.
// BackTab is Tab with Shift held; CtrlShiftZ is Z with both Ctrl and Shift held.
enum class Key { Unknown = 0, Escape, Return, Back, Z, Tab, BackTab, Space, Up, Down, Left, Right, U, H, R, S, C, Y, CtrlShiftZ, Backspace };

class Input {
public:
    // A second press within this time (unscaled seconds) and distance of the last one
    // continues its tap count.
    static constexpr double kMultiTapTime = 0.4;

    void Queue(const PointerEvent& e) { queued_.push_back(e); }
    void QueueKey(Key key, bool down) { queuedKeys_.push_back({key, down}); }
    // Text typed or pasted (UTF-8), for a text field; keys still arrive as keys.
    void QueueText(const std::string& text) { queuedText_ += text; }
    void BeginFrame(const Time& time);

    // The primary pointer.
    Vector2 mousePosition() const { return mousePosition_; }
    bool GetMouseButton() const { return held_; }
    bool GetMouseButtonDown() const { return pressedThisFrame_; }
    bool GetMouseButtonUp() const { return releasedThisFrame_; }
    // The window lost the input this frame: what was held is gone, released nowhere.
    bool inputLost() const { return lostThisFrame_; }
    // The player points with a mouse: the last pointer event came from one. A finger (or no
    // event yet) makes it false.
    bool usingMouse() const { return usingMouse_; }
    // The player has pressed a key in this run: the game then names the keys of its gestures.
    bool usedKeys() const { return usedKeys_; }
    // Where the primary pointer went down and up this frame (both may happen in one frame).
    Vector2 pressPosition() const { return pressPosition_; }
    Vector2 releasePosition() const { return releasePosition_; }

    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return int(touches_.size()); }

    bool GetKeyDown(Key key) const;
    // The text typed or pasted this frame.
    const std::string& text() const { return text_; }
    bool GetKey(Key key) const;

    // The distance in pixels that still counts as the same spot for a multi-tap
    // (the engine sets half a world unit each frame).
    void multiTapDistance(float pixels) { multiTapDistance_ = pixels; }
    float multiTapDistance() const { return multiTapDistance_; }

    struct QueuedKey {
        Key key;
        bool down;
    };
    // What waits for the next frame, so a recorder can keep it with its frame number.
    const std::vector<PointerEvent>& queuedPointers() const { return queued_; }
    const std::vector<QueuedKey>& queuedKeys() const { return queuedKeys_; }
    // Drops what waits, e.g. a window's clicks while a replay feeds the input.
    void DiscardQueued() {
        queued_.clear();
        queuedKeys_.clear();
        queuedText_.clear();
    }

private:
    void Press(const PointerEvent& e, double now);
    void Move(const PointerEvent& e);
    void Release(const PointerEvent& e);
    void LoseAll();
    Touch* TouchOf(int slot);
    // Every event of a frame finds its finger, slot and touch in logarithmic time at most, so
    // that a frame of thousands of presses (a recording, a stuck device) costs no more than
    // their number.
    int TakeSlot();

    std::vector<PointerEvent> queued_;
    std::vector<QueuedKey> queuedKeys_;
    std::string queuedText_, text_;
    std::vector<Key> keysPressed_, keysHeld_;
    std::map<int, int> slotOfFinger_;  // device finger number -> slot, while the finger is down
    // A lifted finger's slot frees once its touch has been reported as ended.
    std::set<int> freeSlots_;  // free slots below slotCount_
    int slotCount_ = 0;
    std::vector<int> touchAt_;  // slot -> index of its touch in touches_, -1 when none
    std::vector<int> endNextFrame_;  // slots that began and ended in one frame
    Vector2 mousePosition_, pressPosition_, releasePosition_;
    bool held_ = false, pressedThisFrame_ = false, releasedThisFrame_ = false, usingMouse_ = false;
    bool usedKeys_ = false;
    bool lostThisFrame_ = false;
    std::vector<Touch> touches_;
    double lastPressTime_ = -1e9;
    Vector2 lastPressPosition_;
    int lastTapCount_ = 0;
    float multiTapDistance_ = 50;
};
