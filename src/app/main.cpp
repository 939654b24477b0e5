// dotbend: reads the command line, makes the window (or none), the engine and its stores,
// and hands the run to GameRun; the audio device opens and the packaged content is checked
// once the first frame shows.
#include "platform/sdl/SdlMain.h"

#include <iostream>
#include <memory>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "ads/AdsSettingsStore.h"
#include "app/CommandLine.h"
#include "app/ExitStatus.h"
#include "app/GameRun.h"
#include "app/Interruption.h"
#include "app/WindowMemory.h"
#include "data/GameData.h"
#include "levels/ContentCheck.h"
#include "platform/ads/AdNetwork.h"
#include "platform/android/Activity.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/locale/SystemLanguages.h"
#include "platform/prefs/DataFolder.h"
#include "platform/prefs/SettingsStore.h"
#include "platform/resources/ResourceStore.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlBackend.h"
#include "puzzles/DailyPuzzle.h"
#include "scenes/MainScene.h"
#include "scenes/SplashScene.h"
#include "startup/AfterFirstFrame.h"
#include "startup/ContentCheckJob.h"

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Shape images of a few hundred kilobytes come and go all session. Once a larger block
    // has been freed, glibc would serve such sizes from its heap, where freed pages stay with
    // the process: memory crept up by a seventh over 60 levels. Mapped on their own, they go
    // back to the system when freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    std::string error;
    const auto options = ParseCommandLine(argc, argv, &error);
    if (!options) {
        std::cerr << "dotbend: " << error << "\n" << Usage();
        return kExitBadCommandLine;
    }
    if (options->help) {
        std::cout << Usage();
        return kExitDone;
    }
    if (options->version) {
        std::cout << "dotbend " << DOTBEND_VERSION << '\n';
        return kExitDone;
    }
    if (options->daily) {
        std::cout << puzzles::DailyText(puzzles::MakeDailyPuzzle(*options->daily)) << '\n';
        return kExitDone;
    }
    CatchInterruptions();
    RunPlan plan;
    if (const int status = LoadRunPlan(*options, plan, &error); status != kExitDone) {
        std::cerr << "dotbend: " << error << '\n';
        return status;
    }

    Log::Sink log;
    const auto assetsFolder = options->assets.empty() ? ResolveAssetsFolder(argc, argv) : std::filesystem::path(options->assets);
    // A replay leaves the player's data folder as it is: its settings come from the recording,
    // and its log goes to standard error alone.
    std::optional<std::filesystem::path> dataFolder;
    if (!plan.replay) {
        dataFolder = options->dataDir.empty() ? ResolveDataFolder(0, nullptr) : std::filesystem::path(options->dataDir);
        if (dataFolder) {
            std::error_code ec;
            std::filesystem::create_directories(*dataFolder, ec);
            log.OpenFile((*dataFolder / "dotbend.log").string());
        } else {
            Log::Warning("there is no home folder (HOME is not set, and the system names none for this user): "
                         "the game is played without saving; --data-dir DIR saves in DIR");
        }
    }
    // Read before the window opens: it reopens where the last run left it.
    std::unique_ptr<SettingsStore> prefs = MakeSettingsStore(dataFolder, plan);
    std::unique_ptr<SdlBackend> window;
    if (!options->headless) {
        SdlWindowConfig config;
        RecallWindow(*prefs, *options, config);
        config.assetsDir = assetsFolder.string();
        window = SdlBackend::Create(config, &error);
        if (!window) {
            std::cerr << "dotbend: " << error << '\n';
            return kExitFailure;
        }
    }
    ContentCheckOutcome content;
    Engine engine(window.get());
    engine.random().Seed(plan.seed);
    if (options->today) engine.time().today(DayNumber(*options->today));
    engine.UseResources(std::make_unique<ResourceStore>(assetsFolder));
    engine.UsePrefs(std::move(prefs));
    engine.systemLanguages(SystemLanguages());
    std::unique_ptr<SdlAudio> audio;

    // The desktop stand-ins for the ads SDK and the Android activity; they end before the engine.
    AdSimulation simulation = ReadAdsSettings(engine.prefs()).simulation;
    if (plan.replayable) simulation.seed = plan.seed;  // one seed replays the whole run
    AdNetwork ads(engine, simulation);
    android::Activity activity(engine);

    engine.RegisterScene(0, "Splash", BuildSplashScene);
    engine.RegisterScene(1, "Main", BuildMainScene);
    // The splash plays no sound: the device (and SDL's audio thread) can wait a frame.
    AfterFirstFrame& afterFirstFrame = AfterFirstFrame::Create(engine);
    if (window) afterFirstFrame.Add([&audio](Engine& e) { audio = std::make_unique<SdlAudio>(e.audio()); });
    for (auto& job : ContentCheckJobs(content)) afterFirstFrame.Add(std::move(job));
    gameData.codeToOpen = options->play;
    const int status = RunGame(engine, window.get(), log, *options, plan);
    if (window) RememberWindow(engine.prefs(), *window);
    // Broken packaged content ends the run with its message and status 4, also a run too
    // short to have reached the check.
    if (!content.ran) content.fault = CheckContent();
    if (content.fault) {
        std::cerr << "dotbend: broken game content: " << *content.fault << '\n';
        return kExitBadContent;
    }
    return status;
}
