// The real main scene in a hidden window of the SDL backend on the offscreen driver, with the
// built game's assets and the consent answered, so frames are drawn as the player sees them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "flow/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/SettingsStore.h"
#include "platform/render/Camera.h"
#include "platform/resources/ResourceStore.h"
#include "platform/sdl/SdlBackend.h"
#include "scenes/MainScene.h"
#include "support/Waits.h"
#include "TestWindow.h"

class SdlMainScene : public ::testing::Test {
protected:
    void SetUp() override {
        log.echoToStderr(false);
        const SdlWindowConfig config = TestWindow();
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
        Frames(30);
    }
    void TearDown() override {
        engine.reset();
        backend.reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Step(1.0f / 60);
    }
    template <class Condition>
    [[nodiscard]] ::testing::AssertionResult WaitUntil(Condition done, int limit, const std::string& what) {
        return Waits::StepUntil(*engine, done, limit, what);
    }
    // Until the level's card is at rest and its segments have grown.
    [[nodiscard]] ::testing::AssertionResult WaitUntilLaidOut() {
        return WaitUntil([] { return GameControl::instance && Waits::LaidOut(*GameControl::instance); }, 400,
                         "the card's slide and the segments' growth");
    }
    // The pixel of a frame at a world point.
    uint32_t PixelAt(const FrameImage& image, Vector2 world) {
        const Vector2 s = engine->camera().WorldToScreenPoint({world.x, world.y, 0});
        const Vector2 px = s * (float(image.width) / float(engine->camera().screenWidth()));
        return image.At(int(px.x), int(px.y));
    }

    Log::Sink log;
    std::unique_ptr<SdlBackend> backend;
    std::unique_ptr<Engine> engine;
};
