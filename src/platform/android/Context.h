// The application context: what a toast needs to reach the screen. A cheap handle that
// reads as gone once its activity has ended.
#pragma once

#include <memory>

namespace android {

class ToastService;

class Context {
public:
    Context() = default;
    explicit Context(std::weak_ptr<ToastService> toasts) : toasts_(std::move(toasts)) {}

    bool valid() const { return !toasts_.expired(); }
    std::shared_ptr<ToastService> toastService() const { return toasts_.lock(); }

private:
    std::weak_ptr<ToastService> toasts_;
};

}  // namespace android
