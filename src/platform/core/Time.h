// Game time. Only the frame loop advances it; everything else reads it.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>

class Time {
public:
    // Longest frame the game sees, so a stall (a dragged window) doesn't jump animations.
    static constexpr float kMaxDeltaTime = 1.0f / 3.0f;

    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    float timeScale() const { return timeScale_; }
    void timeScale(float s) { timeScale_ = std::max(0.0f, s); }
    int64_t frameCount() const { return frameCount_; }
    // The calendar day it is in UTC, as days since 1970-01-01: the system clock's, unless a day
    // was set (tests, --today), which then stays.
    int32_t today() const {
        if (fixedDay_) return *fixedDay_;
        const auto now = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
        return int32_t(now.time_since_epoch().count());
    }
    void today(int32_t dayNumber) { fixedDay_ = dayNumber; }

    void Advance(float realDt) {
        unscaledDeltaTime_ = std::clamp(realDt, 0.0f, kMaxDeltaTime);
        deltaTime_ = unscaledDeltaTime_ * timeScale_;
        time_ += deltaTime_;
        unscaledTime_ += unscaledDeltaTime_;
        ++frameCount_;
    }

private:
    float deltaTime_ = 0, unscaledDeltaTime_ = 0, timeScale_ = 1;
    double time_ = 0, unscaledTime_ = 0;
    int64_t frameCount_ = 0;
    std::optional<int32_t> fixedDay_;
};
