// dotbend: command line and the choice of backend.
#include <iostream>
#include <memory>

#include "levels/ContentCheck.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/DataFolder.h"
#include "platform/prefs/FileSettingsStore.h"
#include "platform/resources/ResourceStore.h"

int main(int argc, char** argv) {
    Log::Sink log;
    Engine engine;
    engine.UseResources(std::make_unique<ResourceStore>(ResolveAssetsFolder(argc, argv)));
    engine.UsePrefs(std::make_unique<FileSettingsStore>(ResolveDataFolder(argc, argv) / "settings.json"));
    // Broken packaged content ends the start with its message and status 4.
    if (auto fault = CheckContent()) {
        std::cerr << "dotbend: broken game content: " << *fault << '\n';
        return 4;
    }
    engine.RegisterScene(0, "Empty", [](Engine&) {});
    engine.Boot(0);
    engine.Run(10, true);
    return 0;
}
