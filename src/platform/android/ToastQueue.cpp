// The queue of toasts: one on screen at a time, each for its duration in real time.
#include "platform/android/ToastQueue.h"

#include <algorithm>

#include "platform/android/Toast.h"
#include "platform/core/Log.h"

namespace android {

static_assert(Toast::LENGTH_LONG == ToastQueue::kLongDuration, "the queue times long toasts by this value");

float ToastQueue::Seconds(int duration) {
    return duration == kLongDuration ? kLongSeconds : kShortSeconds;
}

uint64_t ToastQueue::NewId() {
    std::lock_guard lock(mutex_);
    return nextId_++;
}

void ToastQueue::Enqueue(uint64_t id, std::string text, int duration) {
    std::lock_guard lock(mutex_);
    if (std::any_of(queue_.begin(), queue_.end(), [&](const ToastEntry& t) { return t.id == id; })) return;
    if (queue_.size() >= kMaxQueued) {
        Log::Warning("toast dropped, too many queued: " + text);
        return;
    }
    queue_.push_back({id, std::move(text), duration, Seconds(duration)});
}

void ToastQueue::Cancel(uint64_t id) {
    std::lock_guard lock(mutex_);
    std::erase_if(queue_, [&](const ToastEntry& t) { return t.id == id; });
}

void ToastQueue::Tick(float dt) {
    std::lock_guard lock(mutex_);
    // Time left over when one toast ends goes to the next, so the order of durations holds
    // at any frame rate.
    while (!queue_.empty() && dt > 0) {
        ToastEntry& front = queue_.front();
        const float used = std::min(dt, front.remaining);
        front.remaining -= used;
        dt -= used;
        // Frame times summed in floats fall a hair short of whole seconds.
        if (front.remaining <= 1e-4f) queue_.pop_front();
    }
}

std::vector<ToastEntry> ToastQueue::toasts() const {
    std::lock_guard lock(mutex_);
    return {queue_.begin(), queue_.end()};
}

}  // namespace android
