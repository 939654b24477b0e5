// The start-up check of the packaged content: loads the levels of every mode and the text
// tables, so that a broken file stops the game at once with a clear message.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// One part of the check (a mode's levels, the texts and faces): the message of its first
// fault, or none.
using ContentCheckStep = std::function<std::optional<std::string>()>;

// The check in parts, in order, so that a start can spread it over frames.
std::vector<ContentCheckStep> ContentCheckSteps();
// Loads everything through the running engine's resources; the message of the first fault,
// or none when all content is sound.
std::optional<std::string> CheckContent();
