// Stepping, input feeding and pacing of automated runs.
#include "app/FrameDriver.h"

#include <cstdio>
#include <thread>

#include "app/Interruption.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"

namespace {

// A paced frame that ended after its deadline: a stutter the player would see. Timings go to
// standard error only, not into the game's log, so a replay's state stays the same.
void LogLateFrame(int64_t frame, double msOver) {
    std::fprintf(stderr, "Late frame %lld: %.1f ms over\n", static_cast<long long>(frame), msOver);
}

}  // namespace

FrameDriver::FrameDriver(Engine& engine, bool paced)
    : engine_(engine), paced_(paced), deadline_(std::chrono::steady_clock::now()) {}

void FrameDriver::ReplayFrom(const Recording* recording) {
    replay_ = recording;
    replayNext_ = 0;
    replayScreen_ = recording->screen;
    windowInput_ = false;
}

void FrameDriver::Pointer(PointerEvent::Kind kind, Vector2 world, int finger) {
    pendingPointers_.push_back({kind, finger, world, mouse_});
}
void FrameDriver::Down(Vector2 world, int finger) { Pointer(PointerEvent::Kind::Down, world, finger); }
void FrameDriver::Move(Vector2 world, int finger) { Pointer(PointerEvent::Kind::Move, world, finger); }
void FrameDriver::Up(Vector2 world, int finger) { Pointer(PointerEvent::Kind::Up, world, finger); }
void FrameDriver::KeyEvent(Key key, bool down) { pendingKeys_.push_back({key, down}); }
void FrameDriver::LoseInput() { Pointer(PointerEvent::Kind::Cancel, {}, 0); }

// Positions are kept in the recording screen's pixels: used as they are on a screen of the
// same size (exact), carried over through world units on another.
Vector2 FrameDriver::ReplayedPosition(Vector2 recorded) const {
    const Camera& now = engine_.camera();
    if (ScreenSize{now.screenWidth(), now.screenHeight()} == replayScreen_) return recorded;
    Camera then;
    then.SetScreenSize(replayScreen_.width, replayScreen_.height);
    return now.WorldToScreenPoint(then.ScreenToWorldPoint(recorded));
}

void FrameDriver::FeedReplay(Input& input) {
    for (; replayNext_ < replay_->inputs.size() && replay_->inputs[replayNext_].frame <= frame_; ++replayNext_) {
        const auto& event = replay_->inputs[replayNext_].event;
        if (const auto* p = std::get_if<PointerEvent>(&event))
            input.Queue({p->kind, p->fingerId, ReplayedPosition(p->position), p->mouse});
        else if (const auto* k = std::get_if<Input::QueuedKey>(&event))
            input.QueueKey(k->key, k->down);
        else if (const auto* size = std::get_if<ScreenSize>(&event))
            replayScreen_ = *size;
    }
}

void FrameDriver::Record(const Input& input) {
    const Camera& camera = engine_.camera();
    const ScreenSize size{camera.screenWidth(), camera.screenHeight()};
    if (!input.queuedPointers().empty() && size != recordedScreen_) {
        recorder_->Add({frame_, size});
        recordedScreen_ = size;
    }
    for (const Input::QueuedKey& k : input.queuedKeys()) recorder_->Add({frame_, k});
    for (const PointerEvent& e : input.queuedPointers()) recorder_->Add({frame_, e});
}

bool FrameDriver::Frame() {
    if (engine_.quitting() || Interruption()) return false;
    Input& input = engine_.input();
    if (!engine_.backend().PumpEvents(engine_)) return false;
    if (!windowInput_) input.DiscardQueued();

    // Into pixels only now: the window's events may just have changed its size.
    for (const PointerEvent& e : pendingPointers_)
        input.Queue({e.kind, e.fingerId, engine_.camera().WorldToScreenPoint({e.position.x, e.position.y, 0}), e.mouse});
    for (const Input::QueuedKey& k : pendingKeys_) input.QueueKey(k.key, k.down);
    pendingPointers_.clear();
    pendingKeys_.clear();
    if (replay_) FeedReplay(input);
    if (recorder_) Record(input);

    engine_.Step(kFrameTime);
    ++frame_;

    if (paced_) {
        // Sleep to the next deadline, never spin; a late frame starts a new schedule.
        using Clock = std::chrono::steady_clock;
        deadline_ += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameTime));
        const auto now = Clock::now();
        if (deadline_ < now) {
            LogLateFrame(frame_, std::chrono::duration<double, std::milli>(now - deadline_).count());
            deadline_ = now;
        } else {
            std::this_thread::sleep_until(deadline_);
        }
    }
    return !engine_.quitting();
}
