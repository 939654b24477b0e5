// The exit statuses of dotbend, as scripts and CI read them.
#pragma once

enum ExitStatus : int {
    kExitDone = 0,
    kExitFailure = 1,         // no window could be opened, or a file could not be written
    kExitBadCommandLine = 2,  // also a file named on the command line that cannot be read
    kExitScriptError = 3,     // the message names the script line
    kExitBadContent = 4,      // the message names the broken file
    kExitCutShort = 128,      // + the signal's number, as shells report it: 130 SIGINT, 143 SIGTERM
};
