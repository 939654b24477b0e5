// The main scene on a hidden SDL window with the simulated ad network answering within a few
// frames, for the scene tests of the ads and of the screens they sit on. DOTBEND_SHOTS=DIR
// keeps the frames a test shoots.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/ads/AdNetwork.h"
#include "platform/android/Activity.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/sdl/SdlBackend.h"
#include "scenes/MainScene.h"
#include "TestWindow.h"

class AdsGame : public ::testing::Test {
protected:
    // Opens the window and makes the engine, ready to boot the main scene.
    void Open(int width, int height, ScreenInsets safe = {}) {
        log.echoToStderr(false);
        const SdlWindowConfig config = TestWindow(width, height);
        std::string error;
        window = SdlBackend::Create(config, &error);
        ASSERT_TRUE(window) << error;
        window->SafeArea(safe);
        engine = std::make_unique<Engine>(window.get());
        AdSimulation quick;
        quick.initFrames = 3;
        quick.loadFrames = 3;
        network = std::make_unique<AdNetwork>(*engine, quick);
        activity = std::make_unique<android::Activity>(*engine);
        engine->RegisterScene(1, "Main", BuildMainScene);
    }
    // Ends the game before the window, the ads and the activity first.
    void Close() {
        activity.reset();
        network.reset();
        engine.reset();
        window.reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Step(1.0f / 60.0f);
    }
    FrameImage Shot(const std::string& name) {
        if (const char* dir = std::getenv("DOTBEND_SHOTS"))
            window->SaveScreenshot(*engine, std::string(dir) + "/" + name + ".png");
        return window->Capture(*engine);
    }

    Log::Sink log;
    std::unique_ptr<SdlBackend> window;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<AdNetwork> network;
    std::unique_ptr<android::Activity> activity;
};
