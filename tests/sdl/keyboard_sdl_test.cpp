// Keyboard play through SDL's own event queue on the offscreen driver: the focus ring is
// drawn around the control it is on, and Enter presses it.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "flow/GameManager.h"
#include "flow/KeyboardFocus.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/ButtonReach.h"
#include "scenes/MainScene.h"

namespace {

class KeyboardSdlTest : public ::testing::Test {
protected:
    void SetUp() override {
        log.echoToStderr(false);
        SdlWindowConfig config;
        config.hidden = true;
        config.softwareRenderer = true;
        config.assetsDir = std::string(DOTBEND_BINARY_DIR) + "/assets";
        std::string error;
        backend = SdlBackend::Create(config, &error);
        ASSERT_NE(backend, nullptr) << error;
        engine = std::make_unique<Engine>(backend.get());
        engine->UseResources(std::make_unique<ResourceStore>(config.assetsDir));
        GameManager::LevelDataDict.clear();
        GameManager::dataSave = DataSaveModule{};
        engine->prefs().SetInt("npa", 0);  // consent answered: no popup stops time
        engine->RegisterScene(1, "Main", BuildMainScene);
        engine->Boot(1);
        Frames(60);
    }
    void TearDown() override {
        engine.reset();
        backend.reset();
    }
    // Frames as the game's loop runs them: SDL's events first, then the step.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            backend->PumpEvents(*engine);
            engine->Step(1.0f / 60);
        }
    }
    void Key(SDL_Keycode code) {
        for (Uint32 type : {Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP)}) {
            SDL_Event e{};
            e.type = type;
            e.key.keysym.sym = code;
            ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
            Frames(1);
        }
    }
    KeyboardFocus& Focus() {
        for (const auto& object : engine->objects())
            if (auto* f = object->GetComponent<KeyboardFocus>()) return *f;
        throw std::runtime_error("no focus ring");
    }
    uint32_t PixelAt(const FrameImage& image, Vector2 world) {
        const Vector2 s = engine->camera().WorldToScreenPoint({world.x, world.y, 0});
        const Vector2 px = s * (float(image.width) / float(engine->camera().screenWidth()));
        return image.At(int(px.x), int(px.y));
    }

    Log::Sink log;
    std::unique_ptr<SdlBackend> backend;
    std::unique_ptr<Engine> engine;
};

bool Dark(uint32_t argb) { return (argb >> 16 & 255) < 70 && (argb >> 8 & 255) < 70 && (argb & 255) < 90; }

}  // namespace

TEST_F(KeyboardSdlTest, TheRingIsDrawnAroundTheFocusedControlAndEnterPressesIt) {
    const FrameImage before = backend->Capture(*engine);
    Key(SDLK_TAB);
    Frames(2);
    ASSERT_NE(Focus().focused(), nullptr);
    const WorldRect r = WorldRectOf(*Focus().focused());
    // The ring's dark line runs just outside the top edge, where the background was before.
    const Vector2 onTheRing{r.center().x, r.max.y + 0.12f};
    const FrameImage after = backend->Capture(*engine);
    EXPECT_FALSE(Dark(PixelAt(before, onTheRing)));
    EXPECT_TRUE(Dark(PixelAt(after, onTheRing))) << std::hex << PixelAt(after, onTheRing);

    Key(SDLK_RETURN);
    Frames(90);
    EXPECT_EQ(GameManager::gameState(), GameState::SelectLevel);
}
