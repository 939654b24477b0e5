// The user's data folder, following the XDG base directory convention.
#include "platform/prefs/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

// The home folder the system gives the user, for a game started without HOME (by a service
// manager, say).
std::optional<std::filesystem::path> HomeOfUser() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir ||
        found->pw_dir[0] != '/')
        return std::nullopt;
    return std::filesystem::path(found->pw_dir);
}

}  // namespace

std::optional<std::filesystem::path> ResolveDataFolder(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--data-dir" && i + 1 < argc) return std::filesystem::path(argv[i + 1]);
        if (arg.rfind("--data-dir=", 0) == 0) return std::filesystem::path(arg.substr(11));
    }
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return std::filesystem::path(xdg) / "dotbend";
    const char* home = std::getenv("HOME");
    if (home && *home == '/') return std::filesystem::path(home) / ".local/share/dotbend";
    if (const auto own = HomeOfUser()) return *own / ".local/share/dotbend";
    return std::nullopt;
}
