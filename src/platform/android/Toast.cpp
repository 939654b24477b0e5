// Toast.makeText and show: a message handed to the system that shows toasts.
#include "platform/android/Toast.h"

#include "platform/android/ToastService.h"
#include "platform/core/Log.h"

namespace android {

Toast Toast::makeText(const Context& context, std::string text, int duration) {
    Toast toast;
    toast.context_ = context;
    toast.text_ = std::move(text);
    toast.duration_ = duration;
    // The id is taken here, not in show(), so showing the same toast again while it is queued adds
    // nothing. Without a live context it stays 0, which show() refuses.
    if (auto queue = context.toastService()) toast.id_ = queue->NewId();
    return toast;
}

void Toast::show() const {
    auto queue = context_.toastService();
    if (!queue || id_ == 0) {
        Log::Warning("toast not shown, its context is gone: " + text_);
        return;
    }
    queue->Enqueue(id_, text_, duration_);
}

void Toast::cancel() const {
    // An id that is not queued matches nothing.
    if (auto queue = context_.toastService()) queue->Cancel(id_);
}

}  // namespace android
