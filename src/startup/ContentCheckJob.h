// The check of the packaged content as jobs after the first frame, a part a frame (a mode's
// levels, the texts), so that no frame waits for all of it; it fills the level and text
// tables the main scene reads, and ends the run at the first fault.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "startup/AfterFirstFrame.h"

struct ContentCheckOutcome {
    bool ran = false;  // every part, or up to the first fault
    std::optional<std::string> fault;  // the first fault's message
};

std::vector<AfterFirstFrame::Job> ContentCheckJobs(ContentCheckOutcome& outcome);
