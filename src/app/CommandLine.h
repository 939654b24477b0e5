// The command line of dotbend: the options and their parsing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/CalendarDay.h"

struct Options {
    bool help = false;
    bool version = false;
    int windowWidth = 540, windowHeight = 960;
    bool windowSizeGiven = false;  // --window: this size, not the last run's
    bool fullscreen = false;
    bool headless = false;
    std::optional<uint64_t> seed;
    int64_t frames = -1;  // stop after this many frames; -1 runs until the window closes
    std::string assets;    // empty: beside the executable
    std::string dataDir;   // empty: the user's data folder
    std::string script;    // drive the game with this script, then exit
    std::string record;    // record the input to this file
    std::string replay;    // replay this recording
    std::string dumpState;  // write the state JSON here at exit
    std::string screenshot;
    std::string play;  // a share code whose level opens once the menu is up, as read
    std::optional<CalendarDate> daily;  // print this day's puzzle and exit
    std::optional<CalendarDate> today;  // the game's calendar day instead of the clock's

    // Runs that step fixed 1/60-s frames through the automation driver.
    bool automated() const { return !script.empty() || !record.empty() || !replay.empty(); }
};

// Parses argv; on a bad command line returns none with the reason in `error`.
std::optional<Options> ParseCommandLine(int argc, const char* const* argv, std::string* error);

const char* Usage();
