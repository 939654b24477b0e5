// One frame of the real board while a segment is dragged over a board of 40 segments (every
// unit step of the grid), on the null backend: the drag point, the nearest-dot search, every
// segment's drawing and the dragged one's crossing test against the other 39.
#include <benchmark/benchmark.h>

#include <memory>

#include "board/GameControl.h"
#include "board/Line.h"
#include "board/PointCell.h"
#include "flow/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/PointerInjection.h"
#include "platform/prefs/SettingsStore.h"
#include "platform/resources/ResourceStore.h"
#include "scenes/MainScene.h"

namespace {

struct DraggedBoard {
    Log::Sink log;
    Engine engine;
    GameControl* board = nullptr;

    DraggedBoard() {
        log.echoToStderr(false);
        engine.UseResources(std::make_unique<ResourceStore>(std::string(DOTBEND_BINARY_DIR) + "/assets"));
        GameManager::LevelDataDict.clear();
        engine.prefs().SetInt("npa", 0);  // answered: no consent popup stops time
        engine.RegisterScene(1, "Main", BuildMainScene);
        engine.Boot(1);
        Frames(30);
        GameManager::currentGameMode = GameMode::Normal;
        GameManager::currentLevel = 2;
        GameManager::gameState(GameState::Playing);
        Frames(62 + 62 + 92);
        board = GameControl::instance;
        board->ClearOldLevel();
        Frames(1);
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c) {
                const int id = 5 * r + c;
                if (c < 4) Add(id, id + 1);
                if (r < 4) Add(id, id + 5);
            }
        board->mainLineType(LineType::init_line_1);
        Frames(90);
        // Pick 0-1 at its middle.
        const Vector3 a = board->listPointCell[0]->transform().position();
        const Vector3 b = board->listPointCell[1]->transform().position();
        PointerInjection::Down(engine, {(a.x + b.x) / 2, (a.y + b.y) / 2});
        Frames(1);
    }
    void Add(int a, int b) {
        Line* line = board->CreateLine(board->listPointCell[a], board->listPointCell[b], 0.2f);
        board->listLine.push_back(line);
        line->lineType(LineType::init_line_1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0f / 60);
    }
    Vector2 Finger(int dot, Vector2 offset) {
        const Vector3 p = board->listPointCell[dot]->transform().position();
        return {p.x + offset.x, p.y + offset.y - 1};
    }
};

// The drag point inside the first cell, off every dot: no crossing, so all 39 are tested.
void DragBetweenDots(benchmark::State& state) {
    DraggedBoard b;
    int i = 0;
    for (auto _ : state) {
        PointerInjection::Move(b.engine, b.Finger(6, {-0.6f - 0.1f * float(i++ % 4), 0.6f}));
        b.engine.Step(1.0f / 60);
    }
    if (!b.board->selectedLine || b.board->listLine.size() != 40) state.SkipWithError("the drag is not on");
}
BENCHMARK(DragBetweenDots)->Unit(benchmark::kMicrosecond);

// Snapped onto dots in turn: the legs are tested on the exact grid.
void DragOntoDots(benchmark::State& state) {
    DraggedBoard b;
    int i = 0;
    for (auto _ : state) {
        PointerInjection::Move(b.engine, b.Finger((i++ % 2) ? 12 : 18, {0, 0}));
        b.engine.Step(1.0f / 60);
    }
    if (!b.board->selectedLine || b.board->listLine.size() != 40) state.SkipWithError("the drag is not on");
}
BENCHMARK(DragOntoDots)->Unit(benchmark::kMicrosecond);

}  // namespace
