// The check of the packaged content, run on the main loop just after the first frame shows,
// so the splash appears at once; it fills the level and text tables the main scene reads.
#pragma once

#include <optional>
#include <string>

#include "platform/core/Component.h"

struct ContentCheckOutcome {
    bool ran = false;
    std::optional<std::string> fault;  // the first fault's message; the run ends on one
};

class ContentCheckStep : public Component {
public:
    static constexpr const char* kObjectName = "ContentCheck";

    ContentCheckOutcome* outcome = nullptr;

protected:
    void Update() override;

private:
    int updates_ = 0;
};
