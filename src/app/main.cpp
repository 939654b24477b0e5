// dotbend: the command line, the choice of backend, and the run.
#include <SDL.h>

#include <iostream>
#include <memory>

#include "ads/AdsSettingsStore.h"
#include "app/CommandLine.h"
#include "levels/ContentCheck.h"
#include "platform/ads/AdNetwork.h"
#include "platform/android/Activity.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/DataFolder.h"
#include "platform/prefs/FileSettingsStore.h"
#include "platform/resources/ResourceStore.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlBackend.h"
#include "scenes/MainScene.h"
#include "scenes/SplashScene.h"

namespace {
constexpr int kBadCommandLine = 2;
constexpr int kBadContent = 4;
}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = ParseCommandLine(argc, argv, &error);
    if (!options) {
        std::cerr << "dotbend: " << error << "\n" << Usage();
        return kBadCommandLine;
    }
    if (options->help) {
        std::cout << Usage();
        return 0;
    }
    if (options->version) {
        std::cout << "dotbend " << DOTBEND_VERSION << '\n';
        return 0;
    }

    Log::Sink log;
    const auto dataFolder = ResolveDataFolder(argc, argv);
    const auto assetsFolder = ResolveAssetsFolder(argc, argv);
    std::unique_ptr<SdlBackend> window;
    if (!options->headless) {
        SdlWindowConfig config;
        config.width = options->windowWidth;
        config.height = options->windowHeight;
        config.fullscreen = options->fullscreen;
        config.assetsDir = assetsFolder.string();
        window = SdlBackend::Create(config, &error);
        if (!window) {
            std::cerr << "dotbend: " << error << '\n';
            return 1;
        }
    }
    Engine engine(window.get());
    if (options->seed) engine.random().Seed(*options->seed);
    std::error_code ec;
    std::filesystem::create_directories(dataFolder, ec);
    log.OpenFile((dataFolder / "dotbend.log").string());
    engine.UseResources(std::make_unique<ResourceStore>(assetsFolder));
    engine.UsePrefs(std::make_unique<FileSettingsStore>(dataFolder / "settings.json"));
    // Broken packaged content ends the start with its message and status 4.
    if (auto fault = CheckContent()) {
        std::cerr << "dotbend: broken game content: " << *fault << '\n';
        return kBadContent;
    }
    std::unique_ptr<SdlAudio> audio;
    if (window) audio = std::make_unique<SdlAudio>(engine.audio());

    // The desktop stand-ins for the ads SDK and the Android activity; they end before the engine.
    AdSimulation simulation = ReadAdsSettings(engine.prefs()).simulation;
    if (options->seed) simulation.seed = *options->seed;  // one seed replays the whole run
    AdNetwork ads(engine, simulation);
    android::Activity activity(engine);

    engine.RegisterScene(0, "Splash", BuildSplashScene);
    engine.RegisterScene(1, "Main", BuildMainScene);
    engine.Boot(0);
    engine.Run(options->frames, options->headless);

    if (!options->screenshot.empty()) {
        if (!window) {
            std::cerr << "dotbend: --screenshot needs a window (run without --headless, e.g. under xvfb-run)\n";
        } else if (!window->SaveScreenshot(engine, options->screenshot, &error)) {
            std::cerr << "dotbend: " << error << '\n';
        }
    }
    return 0;
}
