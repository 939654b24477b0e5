// An engine on the null backend with the desktop ads network, stepped at 1/60 s a frame.
#pragma once

#include <gtest/gtest.h>

#include <thread>

#include "platform/ads/AdNetwork.h"
#include "platform/ads/Ads.h"
#include "platform/ads/MobileAds.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "support/QuickAds.h"

// Gives each test a fresh engine, booted into an empty scene, with an ads network attached. Tests
// issue ad calls, advance time by hand through the frame helper and then check the results, so
// timing is counted in frames rather than in wall-clock time.
class AdsTest : public ::testing::Test {
protected:
    AdsTest() {
        log.echoToStderr(false);
        engine.RegisterScene(0, "Empty", [](Engine&) {});
        engine.RegisterScene(1, "Other", [](Engine& e) { e.CreateObject("Other"); });
        engine.Boot(0);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0f / 60.0f);
    }
    bool OnMainThread() const { return std::this_thread::get_id() == mainThread; }
    AdRequest Request(const std::string& npa = "1") const {
        return AdRequest::Builder().TagForChildDirectedTreatment(false).AddExtra("npa", npa).Build();
    }

    Log::Sink log;
    Engine engine;
    // Declared after the engine it refers to, so it is built after it and destroyed before it.
    AdNetwork network{engine, QuickAds()};
    std::thread::id mainThread = std::this_thread::get_id();
};
