// Which web addresses the game may hand to the desktop's browser, and handing them over.
// Only http and https addresses are opened, and never through a shell: the address is one
// argument of the handler program.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// True for an absolute http:// or https:// address with a host, written only in the
// characters an address may hold (no spaces, quotes, control characters or other text).
bool IsOpenableWebAddress(std::string_view address);

// Starts a program with these arguments (argv[0] is the program, looked up on PATH);
// true if it started. Injectable so that tests launch nothing.
using ProgramLauncher = std::function<bool(const std::vector<std::string>& argv)>;

// The real launcher: posix_spawnp, no shell, the child reaped in the background.
bool SpawnProgram(const std::vector<std::string>& argv);

// Opens the address with the desktop's handler ("xdg-open"); refuses, with a log warning,
// an address that is not openable. True if the handler was started.
bool OpenWebAddress(const std::string& address, const ProgramLauncher& launch = SpawnProgram);
