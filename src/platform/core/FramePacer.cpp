// Deadline pacing for frames driven by the display.
#include "platform/core/FramePacer.h"

#include <algorithm>

std::optional<float> FramePacer::Tick(double now) {
    if (!last_) {
        last_ = now;
        due_ = now + period_;
        return float(period_);
    }
    if (now < due_ - kEarlyAllowance) return std::nullopt;
    const double dt = std::min(now - *last_, kMaxFrameTime);
    last_ = now;
    // Keep the schedule while on time; after a late frame start a new one from now.
    due_ = now - due_ > period_ ? now + period_ : due_ + period_;
    return float(dt);
}
