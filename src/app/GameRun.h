// One run of the game after the command line is read: what drives it (the player, a script,
// a recording), the stores it starts from, the frame loop, and what is written at exit.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Recording.h"
#include "app/Script.h"
#include "platform/core/Log.h"

class Engine;
class SdlBackend;
class SettingsStore;

struct RunPlan {
    std::vector<ScriptCommand> script;
    std::optional<Recording> replay;
    uint64_t seed = 0;  // the recording's, --seed, or a fresh one
    // The seed was given, is recorded or is replayed: every random source of the run (the
    // desktop ads network's fill too) takes it, so that the run can be played again.
    bool replayable = false;
};

// Reads --script and --replay and picks the seed. A status other than kExitDone comes with
// its message in `error` (a script error names its line).
int LoadRunPlan(const Options& options, RunPlan& plan, std::string* error);

// The settings store of the run: the data folder's file, or on a replay the recording's
// settings in memory, so replaying someone's recording never touches the player's progress.
// Without a data folder, an empty store in memory: the run saves nothing.
std::unique_ptr<SettingsStore> MakeSettingsStore(const std::optional<std::filesystem::path>& dataFolder,
                                                 const RunPlan& plan);

// Boots the first scene and runs to the end (window closed, --frames reached, script or
// replay done), then writes --dump-state and --screenshot. Returns the exit status.
int RunGame(Engine& engine, SdlBackend* window, const Log::Sink& log, const Options& options, const RunPlan& plan);
