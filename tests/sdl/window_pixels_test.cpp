// The picture drawn straight into the window's pixels, as the software renderer keeps it,
// against the same frames drawn by SDL alone into a kept frame, bit for bit, as a player
// meets them at 1080 × 1920: a level opening from the list (the list fading out over the
// board), the tutorial's shade coming and its hole jumping at each bend, and the win (the
// board dimmed and the light sweeping).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/GameControl.h"
#include "board/PointCell.h"
#include "flow/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/PointerInjection.h"
#include "platform/prefs/SettingsStore.h"
#include "platform/render/Fnv1a.h"
#include "platform/resources/ResourceStore.h"
#include "platform/sdl/SdlBackend.h"
#include "scenes/MainScene.h"
#include "TapControl.h"
#include "TestWindow.h"

namespace {

// A frame by its pixels' hash: a journey's frames at this size would fill gigabytes.
struct Shot {
    std::string when;
    uint64_t pixels;
};

uint64_t Hash(const FrameImage& image) {
    Fnv1a h;
    h.Add(image.width), h.Add(image.height);
    for (uint32_t p : image.pixels) h.Add(p);
    return h.value();
}

class Journey {
public:
    explicit Journey(bool keepFrame) {
        log.echoToStderr(false);
        SdlWindowConfig config = TestWindow(1080, 1920);
        config.keepFrame = keepFrame;
        std::string error;
        backend = SdlBackend::Create(config, &error);
        EXPECT_NE(backend, nullptr) << error;
        if (!backend) return;
        engine = std::make_unique<Engine>(backend.get());
        engine->UseResources(std::make_unique<ResourceStore>(config.assetsDir));
        GameManager::LevelDataDict.clear();
        GameManager::dataSave = DataSaveModule{};
        engine->prefs().SetInt("npa", 0);  // consent answered
        engine->RegisterScene(1, "Main", BuildMainScene);
        engine->Boot(1);
    }
    // The frames of the journey, every few of the moving ones.
    std::vector<Shot> Play() {
        std::vector<Shot> shots;
        if (!backend) return shots;
        const auto frames = [&](const std::string& what, int n, int every) {
            for (int i = 1; i <= n; ++i) {
                engine->Step(1.0f / 60);
                if (i % every == 0) shots.push_back({what + ", frame " + std::to_string(i), Hash(backend->Capture(*engine))});
            }
        };
        frames("the menu", 150, 50);
        if (!TapControl(*engine, "GotoSelectLevel", "0")) ADD_FAILURE() << "no level list button";
        frames("the level list", 90, 30);
        if (!TapControl(*engine, "OnClick", "1")) ADD_FAILURE() << "no button for level 1";
        frames("the level opening", 240, 6);
        GameControl* board = GameControl::instance;
        if (!board) {
            ADD_FAILURE() << "no board";
            return shots;
        }
        const auto at = [board](int dot) {
            const Vector3 p = board->listPointCell[std::size_t(dot)]->transform().position();
            return Vector2{p.x, p.y};
        };
        // Normal 1 through its tutorial: every bend a step, the last one the win.
        const int bends[4][3] = {{6, 8, 2}, {18, 8, 14}, {16, 18, 22}, {6, 16, 10}};
        for (const auto& bend : bends) {
            // The board keeps a dragged segment's middle a unit above the finger.
            const Vector2 from = (at(bend[0]) + at(bend[1])) * 0.5f, to = at(bend[2]) - Vector2{0, 1};
            PointerInjection::Down(*engine, from);
            for (int i = 0; i <= 10; ++i) {
                engine->Step(1.0f / 60);
                PointerInjection::Move(*engine, from + (to - from) * (float(i) / 10));
            }
            engine->Step(1.0f / 60);
            PointerInjection::Up(*engine, to);
            frames("after the bend to " + std::to_string(bend[2]), 60, 4);
        }
        frames("the win", 120, 5);
        EXPECT_EQ(GameManager::gameState(), GameState::Win) << "the bends did not win the level";
        return shots;
    }

    Log::Sink log;
    std::unique_ptr<SdlBackend> backend;
    std::unique_ptr<Engine> engine;
};

TEST(WindowPixels, MatchSdlsOwnDrawingFrameForFrame) {
    const std::vector<Shot> window = Journey(false).Play();
    const std::vector<Shot> kept = Journey(true).Play();
    ASSERT_EQ(window.size(), kept.size());
    ASSERT_GT(window.size(), 100u);
    for (std::size_t i = 0; i < window.size(); ++i) EXPECT_EQ(window[i].pixels, kept[i].pixels) << "the pictures differ: " << window[i].when;
}

}  // namespace
