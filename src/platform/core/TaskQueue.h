// A queue of calls that any thread may post to and one thread runs: how work done elsewhere
// (an ads network, an OS service) is handed back to the main loop.
#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

class TaskQueue {
public:
    // Thread-safe.
    void Post(std::function<void()> task) {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }

    // Runs, in posting order, every task posted before the call; tasks they post wait for the
    // next call, so one pass always ends. Returns how many ran.
    size_t RunPending() {
        std::vector<std::function<void()>> batch;
        {
            std::lock_guard lock(mutex_);
            batch.swap(tasks_);
        }
        for (auto& task : batch) task();
        return batch.size();
    }

    size_t size() const {
        std::lock_guard lock(mutex_);
        return tasks_.size();
    }

    void Clear() {
        std::lock_guard lock(mutex_);
        tasks_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};
