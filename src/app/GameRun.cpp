// The run: free play through Engine::Run, or the automated frame loop for scripts,
// recordings and replays; then the files asked for at exit.
#include "app/GameRun.h"

#include <csignal>
#include <iostream>
#include <random>

#include "app/ExitStatus.h"
#include "app/FrameDriver.h"
#include "app/Interruption.h"
#include "app/ScriptRunner.h"
#include "app/StateDump.h"
#include "platform/core/Engine.h"
#include "platform/prefs/FileSettingsStore.h"
#include "platform/render/Camera.h"
#include "platform/sdl/SdlBackend.h"

namespace {

constexpr int kFirstScene = 0;  // the splash, which leads into the main scene

// The settings the run starts from, for the recording's header.
std::map<std::string, Recording::Setting> SettingsOf(SettingsStore& prefs) {
    std::map<std::string, Recording::Setting> out;
    // Only a store that is a MemorySettingsStore can list its values here; for any other kind the
    // cast gives null and the recording's header gets an empty settings object.
    if (auto* memory = dynamic_cast<MemorySettingsStore*>(&prefs))
        for (const auto& entry : memory->values())
            std::visit([&](const auto& v) { out[entry.first] = v; }, entry.second);
    return out;
}

// A negative options.frames means no limit. A replay of 400 frames under --frames 100 gives 100;
// with -1 it stays 400.
int64_t Capped(int64_t frames, const Options& options) {
    return options.frames >= 0 ? std::min(frames, options.frames) : frames;
}

}  // namespace

// On any status but kExitDone the plan may be half filled, since the script is read before the
// recording. `error` is written without a null test, so the caller must pass a string.
int LoadRunPlan(const Options& options, RunPlan& plan, std::string* error) {
    if (!options.script.empty()) {
        ParsedScript parsed = ReadScript(options.script);
        if (auto* bad = std::get_if<ScriptError>(&parsed)) {
            if (bad->line == 0) {
                *error = bad->message;
                return kExitBadCommandLine;
            }
            *error = options.script + ":" + std::to_string(bad->line) + ": " + bad->message;
            return kExitScriptError;
        }
        plan.script = std::move(std::get<std::vector<ScriptCommand>>(parsed));
    }
    if (!options.replay.empty()) {
        plan.replay = ReadRecording(options.replay, error);
        if (!plan.replay) return kExitBadCommandLine;
        // Another version only draws a warning and the replay goes ahead. A recording without a
        // game line has an empty version, which also differs, and is reported as unknown.
        if (plan.replay->game != DOTBEND_VERSION)
            std::cerr << "dotbend: " << options.replay << " was recorded by dotbend "
                      << (plan.replay->game.empty() ? "of unknown version" : plan.replay->game) << "; this is "
                      << DOTBEND_VERSION << ", so the replay may differ\n";
    }
    // Without --seed every run differs, as a game should; the recording keeps the seed used.
    plan.seed = plan.replay ? plan.replay->seed : options.seed ? *options.seed : std::random_device{}();
    // --record alone is enough: even a seed drawn at random ends up in the recording's header.
    plan.replayable = plan.replay || options.seed || !options.record.empty();
    return kExitDone;
}

std::unique_ptr<SettingsStore> MakeSettingsStore(const std::optional<std::filesystem::path>& dataFolder,
                                                 const RunPlan& plan) {
    // The file store is made only when there is a folder and no replay; the two other cases share
    // the memory store below, which is filled only for a replay.
    if (!plan.replay && dataFolder) return std::make_unique<FileSettingsStore>(*dataFolder / "settings.json");
    auto store = std::make_unique<MemorySettingsStore>();
    if (!plan.replay) return store;
    for (const auto& [key, value] : plan.replay->settings) {
        if (const auto* text = std::get_if<std::string>(&value))
            store->SetString(key, *text);
        else
            store->SetInt(key, std::get<int32_t>(value));
    }
    return store;
}

namespace {

// The automated frame loop: under a script, a replay or a frame count, recorded if asked.
int RunAutomated(Engine& engine, SdlBackend* window, const Options& options, const RunPlan& plan,
                 const ScriptRunner::Dump& dump, const ScriptRunner::Screenshot& shot) {
    FrameDriver driver(engine, window != nullptr);
    RecordingWriter writer;
    if (!options.record.empty()) {
        Recording header;
        header.seed = plan.seed;
        header.screen = {engine.camera().screenWidth(), engine.camera().screenHeight()};
        // Taken before Boot, so the header holds the values the run starts from and not those it
        // changes.
        header.settings = SettingsOf(engine.prefs());
        std::string error;
        // This failure comes before Boot and is the one place where this function returns
        // kExitFailure; RunGame relies on that to tell a run that never began.
        if (!writer.Open(options.record, header, &error)) {
            std::cerr << "dotbend: " << error << '\n';
            return kExitFailure;
        }
        driver.RecordTo(&writer, header.screen);
    }
    engine.Boot(kFirstScene);
    int status = kExitDone;
    // The script is tested first, so if a replay were loaded as well, the script would drive the
    // frames and the replay would give only its seed and settings.
    if (!options.script.empty()) {
        driver.TakeInputFromScript();
        ScriptRunner runner(engine, driver, dump, shot);
        if (auto bad = runner.Run(plan.script)) {
            std::cerr << "dotbend: " << options.script << ":" << bad->line << ": " << bad->message << '\n';
            // The status is kept and not returned at once, so that the recording still gets its
            // end line and RunGame still writes the files asked for at exit.
            status = kExitScriptError;
        }
    } else if (plan.replay) {
        driver.ReplayFrom(&*plan.replay);
        // With a last input at frame 30 and no end line, the replay runs 31 frames; --frames 10
        // cuts that to 10.
        const int64_t frames = Capped(plan.replay->framesToReplay(), options);
        // The count is tested before Frame() is called, so a limit of 0 runs no frame; a false
        // from Frame() ends the loop early.
        while (driver.frame() < frames && driver.Frame()) {
        }
    } else {
        while ((options.frames < 0 || driver.frame() < options.frames) && driver.Frame()) {
        }
    }
    // Writes the frames really run, which may be fewer than asked for when the loop or the script
    // stopped early.
    if (!options.record.empty()) writer.Finish(driver.frame());
    return status;
}

// One of the files asked for at exit: a failure to write it fails a run that had not failed.
void WriteAtExit(const std::string& path, const ScriptRunner::Dump& write, int& status) {
    std::string error;
    // An empty path means the file was not asked for, and the test order keeps `write` from being
    // called with it.
    if (path.empty() || write(path, &error)) return;
    std::cerr << "dotbend: " << error << '\n';
    if (status == kExitDone) status = kExitFailure;
}

}  // namespace

int RunGame(Engine& engine, SdlBackend* window, const Log::Sink& log, const Options& options, const RunPlan& plan) {
    // The state is gathered at each call, so a script's dump shows the moment of its command and
    // the exit dump shows the end.
    auto dump = [&](const std::string& path, std::string* error) {
        return WriteStateFile(path, DumpState(engine, log), error);
    };
    auto shot = [&](const std::string& path, std::string* error) {
        if (!window) {
            *error = "a screenshot needs a window: leave out --headless (SDL_VIDEODRIVER=offscreen needs no display)";
            return false;
        }
        return window->SaveScreenshot(engine, path, error);
    };

    int status = kExitDone;
    if (!options.automated()) {
        engine.Boot(kFirstScene);
        // Free play does not go through FrameDriver, so the engine is handed its own test for a
        // caught signal.
        engine.Run(options.frames, options.headless, [] { return Interruption() != 0; });
    } else {
        status = RunAutomated(engine, window, options, plan, dump, shot);
        // Only a recording that could not be started fails it: the run never began.
        if (status == kExitFailure) return status;
    }
    // Reached after a script error too. Each file is tried on its own, so a failed dump does not
    // prevent the screenshot.
    WriteAtExit(options.dumpState, dump, status);
    WriteAtExit(options.screenshot, shot, status);
    // A signal replaces whatever status the run had, a script error included. The signal's number
    // is added to kExitCutShort, so SIGINT and SIGTERM end with different codes.
    if (const int signal = Interruption()) {
        std::cerr << "dotbend: cut short by " << (signal == SIGINT ? "SIGINT" : "SIGTERM") << '\n';
        status = kExitCutShort + signal;
    }
    return status;
}
