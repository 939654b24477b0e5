// The check of the packaged content as a job after the first frame; it fills the level and
// text tables the main scene reads, and ends the run at the first fault.
#pragma once

#include <optional>
#include <string>

#include "startup/AfterFirstFrame.h"

struct ContentCheckOutcome {
    bool ran = false;
    std::optional<std::string> fault;  // the first fault's message
};

AfterFirstFrame::Job ContentCheckJob(ContentCheckOutcome& outcome);
