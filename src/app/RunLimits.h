// The longest run that a script, a recording or the command line may ask for, so that no
// count read from a file can run the game for ever or overflow the frame arithmetic.
#pragma once

#include <cstdint>
#include <string>

// A day of game time at 60 frames a second; headless, that is a few minutes of the machine's.
constexpr int64_t kMaxRunFrames = int64_t(24) * 60 * 60 * 60;
inline const std::string kMaxRunText = std::to_string(kMaxRunFrames) + " frames (a day of game time)";
