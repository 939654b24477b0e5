// The engine boots an empty scene and counts the frames it runs.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"

TEST(EngineSmoke, RunsFrames) {
    Engine engine;
    engine.RegisterScene(0, "Empty", [](Engine&) {});
    engine.Boot(0);
    engine.Run(3, true);
    EXPECT_EQ(engine.time().frameCount(), 3);
}
