// Step-wise routines as C++20 coroutines. A routine runs on a component, resumes once a frame
// in the routine phase, and waits for the next frame or for seconds of game time:
//     Routine HintSequence() { co_await WaitSeconds{1.0f}; ...; co_await NextFrame{}; }
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

class Component;

struct RoutineWait {
    enum class Kind { None, Frames, Seconds } kind = Kind::None;
    int64_t resumeFrame = 0;  // resume in the first routine phase of this frame or later
    double resumeTime = 0;    // resume once game time reaches this
    float seconds = 0;
    int frames = 0;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

// Awaitables. The scheduler fills in the resume frame and time when the routine suspends.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = {RoutineWait::Kind::Frames, 0, 0, 0, 1};
    }
    void await_resume() const noexcept {}
};

struct WaitFrames {
    int frames = 1;
    bool await_ready() const noexcept { return frames <= 0; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = {RoutineWait::Kind::Frames, 0, 0, 0, frames};
    }
    void await_resume() const noexcept {}
};

struct WaitSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = {RoutineWait::Kind::Seconds, 0, 0, seconds, 0};
    }
    void await_resume() const noexcept {}
};

// Names one started routine; stopping it is safe after it has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool running() const;
    explicit operator bool() const { return running(); }

private:
    friend class Routines;
    explicit RoutineHandle(std::weak_ptr<const void> alive) : alive_(std::move(alive)) {}
    std::weak_ptr<const void> alive_;
};

class Time;

// The engine's list of running routines.
class Routines {
public:
    explicit Routines(const Time& time) : time_(time) {}
    ~Routines();
    Routines(const Routines&) = delete;
    Routines& operator=(const Routines&) = delete;

    // Runs the routine up to its first wait, as starting a routine does.
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component& owner);
    // The routine phase of a frame.
    void Resume();
    size_t count() const { return entries_.size(); }

private:
    struct Entry {
        Component* owner;
        std::weak_ptr<const void> ownerAlive;
        Routine::Handle handle;
        std::shared_ptr<char> alive;  // handles watch this
        bool stopped = false;
        bool executing = false;  // a routine may stop itself; its frame is freed once it suspends
    };
    // Runs one step; false when the routine has finished.
    bool Step(Entry& e);
    void Arm(Entry& e);
    void Finish(Entry& e);

    const Time& time_;
    std::vector<std::unique_ptr<Entry>> entries_;
};
