// android.widget.Toast: a short message over the app for a short or long while.
#pragma once

#include <cstdint>
#include <string>

#include "platform/android/Context.h"

namespace android {

class Toast {
public:
    static constexpr int LENGTH_SHORT = 0;
    static constexpr int LENGTH_LONG = 1;

    // A toast that is not yet shown; with no valid context it never shows.
    static Toast makeText(const Context& context, std::string text, int duration);

    Toast() = default;
    void show() const;
    void cancel() const;

    const std::string& text() const { return text_; }
    int duration() const { return duration_; }
    uint64_t id() const { return id_; }

private:
    Context context_;
    std::string text_;
    int duration_ = LENGTH_SHORT;
    uint64_t id_ = 0;
};

}  // namespace android
