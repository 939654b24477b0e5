// Starting, resuming and stopping routines, and their waits on frames and game time.
#include "platform/core/Routine.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Time.h"

// Each routine lives in its own heap Entry, so a reference to it stays good while entries_ grows.
// Start runs it to its first wait, Arm turns that wait into a frame and a time, and Resume steps
// those that are due. Finish marks an entry and frees its coroutine, but the entry stays listed
// until the end of Resume, so indices hold while routines start or stop others.
bool RoutineHandle::running() const { return !alive_.expired(); }

Routines::~Routines() {
    for (auto& e : entries_)
        if (e->handle) e->handle.destroy();
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    auto entry = std::make_unique<Entry>();
    entry->owner = &owner;
    entry->ownerAlive = owner.life().Watch();
    entry->handle = routine.Release();
    entry->alive = std::make_shared<char>();
    if (!entry->handle) return {};
    // Taken before the first step: a routine that never waits then returns a handle that already
    // reads as not running.
    RoutineHandle handle(entry->alive);
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    if (!Step(e)) Finish(e);
    return handle;
}

bool Routines::Step(Entry& e) {
    e.executing = true;
    e.handle.resume();
    e.executing = false;
    // The routine was stopped during its own step, when Finish could not destroy it. Now it can,
    // and true tells the caller nothing is left to finish.
    if (e.stopped) {
        Finish(e);
        return true;
    }
    // A copy, because Finish destroys the promise that holds the original.
    if (auto error = e.handle.promise().error) {
        Finish(e);
        std::rethrow_exception(error);
    }
    if (e.handle.done()) return false;
    Arm(e);
    return true;
}

void Routines::Arm(Entry& e) {
    RoutineWait& w = e.handle.promise().wait;
    // A wait that begins in this frame never ends in this frame's routine phase.
    w.resumeFrame = time_.frameCount() + std::max(1, w.frames);
    // WaitSeconds{0} begun in frame 10 still resumes in frame 11, as its 0 frames were raised to
    // 1.
    w.resumeTime = time_.time() + w.seconds;
}

void Routines::Finish(Entry& e) {
    e.stopped = true;
    e.alive.reset();
    if (e.handle && !e.executing) {
        e.handle.destroy();
        e.handle = {};
    }
}

void Routines::Stop(const RoutineHandle& handle) {
    auto target = handle.alive_.lock();
    if (!target) return;
    for (auto& e : entries_)
        if (e->alive == target) Finish(*e);
}

void Routines::StopAll(const Component& owner) {
    for (auto& e : entries_)
        if (e->owner == &owner) Finish(*e);
}

void Routines::Resume() {
    // Routines started while resuming wait for the next frame; index loop since Start appends.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = *entries_[i];
        if (e.stopped) continue;
        // Ask the token, since the owner pointer may dangle by now.
        if (e.ownerAlive.expired()) {
            Finish(e);
            continue;
        }
        const RoutineWait& w = e.handle.promise().wait;
        const bool due = w.kind == RoutineWait::Kind::Seconds
                             ? time_.time() >= w.resumeTime && time_.frameCount() >= w.resumeFrame
                             : time_.frameCount() >= w.resumeFrame;
        if (due && !Step(e)) Finish(e);
    }
    std::erase_if(entries_, [](const auto& e) { return e->stopped; });
}
