// Checking a web address (http or https only) and starting the desktop's handler for it without
// a shell; in a browser page, a new tab opens it.
#include "platform/web/WebAddress.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <cctype>
#include <cstring>
#include <thread>

#include "platform/core/Log.h"

extern char** environ;

namespace {
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// The characters of an address: unreserved, reserved, and % of an escape. The apostrophe
// is left out although addresses allow it: it is rare (%27 does the same), and it is the one
// quote that older handler scripts let through to a shell.
bool IsAddressChar(char c) {
    if (std::isalnum(static_cast<unsigned char>(c))) return true;
    return c != '\0' && std::strchr("-._~:/?#[]@!$&()*+,;=%", c) != nullptr;
}

// The address as it may go into a log line: printable, quoted, cut short.
std::string ForLog(std::string_view address) {
    std::string out = "\"";
    for (char c : address.substr(0, 200)) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f || c == '"' || c == '\\') {
            static const char* hex = "0123456789abcdef";
            out += "\\x";
            out += hex[u >> 4];
            out += hex[u & 15];
        } else {
            out += c;
        }
    }
    if (address.size() > 200) out += "...";
    return out + "\"";
}
}  // namespace

bool IsOpenableWebAddress(std::string_view address) {
    std::string_view rest;
    if (StartsWithNoCase(address, "https://"))
        rest = address.substr(8);
    else if (StartsWithNoCase(address, "http://"))
        rest = address.substr(7);
    else
        return false;
    const size_t hostEnd = rest.find_first_of("/?#");
    const std::string_view authority = rest.substr(0, hostEnd);
    const size_t at = authority.rfind('@');
    const std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
    if (host.empty() || host[0] == ':') return false;
    for (char c : address)
        if (!IsAddressChar(c)) return false;
    return true;
}

#ifdef __EMSCRIPTEN__
bool SpawnProgram(const std::vector<std::string>& argv) {
    Log::Warning("a browser page cannot start " + (argv.empty() ? std::string("programs") : argv[0]));
    return false;
}
#else
bool SpawnProgram(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    // The handler reads nothing from the game's input.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        Log::Warning("cannot start " + argv[0] + ": " + std::strerror(error));
        return false;
    }
    // The handler usually hands over to the browser and exits; reap it so no zombie stays.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

#endif

bool OpenWebAddress(const std::string& address, [[maybe_unused]] const ProgramLauncher& launch) {
    if (!IsOpenableWebAddress(address)) {
        Log::Warning("not opening " + ForLog(address) + ": only http and https web addresses are opened");
        return false;
    }
#ifdef __EMSCRIPTEN__
    // The page opens it in a new tab; the checked address goes over as a string, never as code.
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener,noreferrer"); }, address.c_str());
    return true;
#else
    if (!launch) return false;
    return launch({"xdg-open", address});
#endif
}
