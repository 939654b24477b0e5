// The user's data folder, where the settings file (and the log) live.
#pragma once

#include <filesystem>
#include <optional>

// "--data-dir DIR" (or "--data-dir=DIR") when given; otherwise $XDG_DATA_HOME/dotbend, or
// ~/.local/share/dotbend with the home folder from HOME or else from the user database. None
// when there is no home folder at all: the game is then played without saving, never into
// whatever folder it was started from.
std::optional<std::filesystem::path> ResolveDataFolder(int argc, const char* const* argv);
