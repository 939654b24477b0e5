// Frames at the game's rate from a caller that ticks at the display's rate (the browser's
// animation frames: 60, 90, 120 Hz...): ticks that come before the next frame is due are
// skipped, and a long pause (a hidden tab) counts as one short frame, not a jump in time.
#pragma once

#include <optional>

class FramePacer {
public:
    // A tick this much early still runs: displays tick a little irregularly.
    static constexpr double kEarlyAllowance = 0.004;
    // The most game time one frame may move on.
    static constexpr double kMaxFrameTime = 0.25;

    explicit FramePacer(int framesPerSecond = 60) : period_(1.0 / framesPerSecond) {}

    // At a tick at `now` seconds: the frame time to run, or none to skip this tick.
    std::optional<float> Tick(double now);

private:
    double period_;
    std::optional<double> last_;  // when the last frame ran
    double due_ = 0;              // when the next frame is due
};
