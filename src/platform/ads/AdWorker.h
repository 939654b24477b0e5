// The ads network's own thread: runs jobs in the order they were submitted.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class AdWorker {
public:
    AdWorker();
    // Jobs not yet started are dropped; a running one is finished first.
    ~AdWorker();
    AdWorker(const AdWorker&) = delete;
    AdWorker& operator=(const AdWorker&) = delete;

    void Submit(std::function<void()> job);
    // Blocks until every job submitted so far has run.
    void WaitIdle();

private:
    void Loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    bool running_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: starts once the rest is built
};
