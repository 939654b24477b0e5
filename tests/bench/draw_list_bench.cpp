// Gathering the frame's draw list of the real menu and of the first level's board, on the
// null backend, into one list kept between frames as the window's backend keeps it.
#include <benchmark/benchmark.h>

#include <memory>

#include "flow/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/SettingsStore.h"
#include "platform/render/Drawable.h"
#include "platform/resources/ResourceStore.h"
#include "scenes/MainScene.h"

namespace {

struct MainSceneAt {
    Log::Sink log;
    Engine engine;
    DrawList list;

    explicit MainSceneAt(bool board) {
        log.echoToStderr(false);
        engine.UseResources(std::make_unique<ResourceStore>(std::string(DOTBEND_BINARY_DIR) + "/assets"));
        GameManager::LevelDataDict.clear();
        engine.prefs().SetInt("npa", 0);  // answered: no consent popup
        engine.RegisterScene(1, "Main", BuildMainScene);
        engine.Boot(1);
        Frames(300);  // the menu's intro has ended
        if (board) {
            GameManager::currentGameMode = GameMode::Normal;
            GameManager::currentLevel = 1;
            GameManager::gameState(GameState::Playing);
            Frames(300);
        }
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0f / 60);
    }
};

void Collect(benchmark::State& state, bool board) {
    MainSceneAt scene(board);
    for (auto _ : state) {
        CollectDrawList(scene.engine, scene.list);
        benchmark::DoNotOptimize(scene.list.items.data());
    }
    state.counters["items"] = double(scene.list.items.size());
}

void DrawListOfTheMenu(benchmark::State& state) { Collect(state, false); }
void DrawListOfTheBoard(benchmark::State& state) { Collect(state, true); }

}  // namespace

BENCHMARK(DrawListOfTheMenu)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawListOfTheBoard)->Unit(benchmark::kMicrosecond);
