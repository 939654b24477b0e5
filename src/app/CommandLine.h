// The command line of dotbend.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct Options {
    bool help = false;
    bool version = false;
    int windowWidth = 540, windowHeight = 960;
    bool fullscreen = false;
    bool headless = false;
    std::optional<uint64_t> seed;
    int64_t frames = -1;  // stop after this many frames; -1 runs until the window closes
    std::string screenshot;
};

// Parses argv; on a bad command line returns none with the reason in `error`.
// --assets and --data-dir are read where the folders are resolved.
std::optional<Options> ParseCommandLine(int argc, const char* const* argv, std::string* error);

const char* Usage();
