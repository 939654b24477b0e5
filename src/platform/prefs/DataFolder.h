// The user's data folder, where the settings file (and the log) live.
#pragma once

#include <filesystem>

// "--data-dir DIR" (or "--data-dir=DIR") when given; otherwise $XDG_DATA_HOME/dotbend, or
// ~/.local/share/dotbend, or "./dotbend-data" when neither is set.
std::filesystem::path ResolveDataFolder(int argc, const char* const* argv);
