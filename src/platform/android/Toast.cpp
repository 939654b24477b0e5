// Toast.makeText and show: a message handed to the activity's toast queue.
#include "platform/android/Toast.h"

#include "platform/android/ToastQueue.h"
#include "platform/core/Log.h"

namespace android {

static_assert(Toast::LENGTH_LONG == ToastQueue::kLongDuration, "the queue times long toasts by this value");

Toast Toast::makeText(const Context& context, std::string text, int duration) {
    Toast toast;
    toast.context_ = context;
    toast.text_ = std::move(text);
    toast.duration_ = duration;
    if (auto queue = context.toastQueue()) toast.id_ = queue->NewId();
    return toast;
}

void Toast::show() const {
    auto queue = context_.toastQueue();
    if (!queue || id_ == 0) {
        Log::Warning("toast not shown, its context is gone: " + text_);
        return;
    }
    queue->Enqueue(id_, text_, duration_);
}

void Toast::cancel() const {
    if (auto queue = context_.toastQueue()) queue->Cancel(id_);
}

}  // namespace android
