// The ads network's own thread: runs jobs in the order they were submitted. Where there are
// no threads (the browser) the jobs run on the main loop instead, when it next waits for them.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/core/Threads.h"

class AdWorker {
public:
    enum class Mode { OwnThread, MainLoop };
    static constexpr Mode kDefaultMode = kWorkerThreads ? Mode::OwnThread : Mode::MainLoop;

    explicit AdWorker(Mode mode = kDefaultMode);
    // Jobs not yet started are dropped; a running one is finished first.
    ~AdWorker();
    AdWorker(const AdWorker&) = delete;
    AdWorker& operator=(const AdWorker&) = delete;

    void Submit(std::function<void()> job);
    // Returns once every job submitted so far has run; on the main loop it runs them itself.
    void WaitIdle();

private:
    void Loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    bool running_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: starts once the rest is built; none on the main loop
};
