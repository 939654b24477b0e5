/*
 * Turns each content check step into a job of its own, all reporting to one outcome.
 */
#include "startup/ContentCheckJob.h"

#include <memory>

#include "levels/ContentCheck.h"
#include "platform/core/Engine.h"

std::vector<AfterFirstFrame::Job> ContentCheckJobs(ContentCheckOutcome& outcome) {
    std::vector<AfterFirstFrame::Job> jobs;
    // Shared by the jobs, so the steps outlive this call; outcome is captured by reference and
    // must outlive the jobs too.
    const auto steps = std::make_shared<const std::vector<ContentCheckStep>>(ContentCheckSteps());
    for (std::size_t i = 0; i < steps->size(); ++i)
        jobs.push_back([&outcome, steps, i](Engine& engine) {
            if (outcome.ran) return;
            outcome.fault = (*steps)[i]();
            outcome.ran = outcome.fault || i + 1 == steps->size();
            if (outcome.fault) engine.Quit();
        });
    return jobs;
}
