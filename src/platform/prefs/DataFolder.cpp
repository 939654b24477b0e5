// The user's data folder, following the XDG base directory convention.
#include "platform/prefs/DataFolder.h"

#include <cstdlib>
#include <string_view>

// Tries the command line, then two environment variables, then a relative folder, and returns the
// first usable path without creating it.
std::filesystem::path ResolveDataFolder(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--data-dir" && i + 1 < argc) return std::filesystem::path(argv[i + 1]);
        if (arg.rfind("--data-dir=", 0) == 0) return std::filesystem::path(arg.substr(11));
    }
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Only an absolute path counts; an empty or relative value falls through to HOME.
    if (xdg && *xdg == '/') return std::filesystem::path(xdg) / "dotbend";
    const char* home = std::getenv("HOME");
    if (home && *home == '/') return std::filesystem::path(home) / ".local/share/dotbend";
    return "dotbend-data";
}
