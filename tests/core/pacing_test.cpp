// The paced frame loop sleeps to each frame's deadline instead of spinning.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "platform/core/Engine.h"

TEST(Pacing, RunSleepsToTheTargetFrameRate) {
    Engine engine;
    engine.RegisterScene(0, "Empty", [](Engine&) {});
    engine.Boot(0);
    engine.targetFrameRate(120);
    const auto wall0 = std::chrono::steady_clock::now();
    const std::clock_t cpu0 = std::clock();
    engine.Run(30);
    const double cpu = double(std::clock() - cpu0) / CLOCKS_PER_SEC;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    EXPECT_EQ(engine.time().frameCount(), 30);
    EXPECT_GT(wall, 0.2);        // 30 frames at 120 fps take a quarter of a second
    EXPECT_LT(cpu, 0.25 * wall);  // a busy loop would burn all of it
}
