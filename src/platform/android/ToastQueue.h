// The system's toasts, as Android shows them: one at a time, in the order shown, each for
// its duration (short 2 s, long 3.5 s of real time); a few may wait, more are dropped.
// Thread-safe; the UI thread ages them once a frame.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "platform/android/ToastService.h"

namespace android {

class ToastQueue final : public ToastService {
public:
    static constexpr float kShortSeconds = 2.0f;
    static constexpr float kLongSeconds = 3.5f;
    static constexpr size_t kMaxQueued = 5;  // per app, as Android limits it
    static constexpr int kLongDuration = 1;  // Toast::LENGTH_LONG; any other duration is short

    static float Seconds(int duration);

    uint64_t NewId() override;
    void Enqueue(uint64_t id, std::string text, int duration) override;
    void Cancel(uint64_t id) override;
    void Tick(float dt);

    // The first is on screen; the rest wait their turn.
    std::vector<ToastEntry> toasts() const;

private:
    mutable std::mutex mutex_;
    std::deque<ToastEntry> queue_;
    uint64_t nextId_ = 1;
};

}  // namespace android
