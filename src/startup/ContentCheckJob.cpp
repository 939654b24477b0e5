/*
 * Wraps the content check in a job that runs it once per outcome, stores the result there and
 * quits on a fault.
 */
#include "startup/ContentCheckJob.h"

#include "levels/ContentCheck.h"
#include "platform/core/Engine.h"

AfterFirstFrame::Job ContentCheckJob(ContentCheckOutcome& outcome) {
    // The job holds a reference, so the outcome must outlive it.
    return [&outcome](Engine& engine) {
        if (outcome.ran) return;
        outcome.ran = true;
        outcome.fault = CheckContent();
        if (outcome.fault) engine.Quit();
    };
}
