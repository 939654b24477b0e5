// The start-up check of the packaged content: loads the levels of every mode and the text
// tables, so that a broken file stops the game at once with a clear message.
#pragma once

#include <optional>
#include <string>

// Loads everything through the running engine's resources; the message of the first fault,
// or none when all content is sound.
std::optional<std::string> CheckContent();
