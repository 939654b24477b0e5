// Start-up work that the first frame does not show, run on the main loop once that frame is
// presented, one job a frame so that no frame waits for all of them: the audio device, the
// check of the packaged content. Its object lives across scene loads until the jobs are done.
#pragma once

#include <deque>
#include <functional>

#include "platform/core/Component.h"

class AfterFirstFrame : public Component {
public:
    static constexpr const char* kObjectName = "AfterFirstFrame";
    using Job = std::function<void(Engine&)>;

    // The component on an object of its own, kept across scene loads.
    static AfterFirstFrame& Create(Engine& engine);

    void Add(Job job) { jobs_.push_back(std::move(job)); }
    bool done() const { return jobs_.empty(); }

protected:
    void Update() override;

private:
    std::deque<Job> jobs_;
    int updates_ = 0;
};
