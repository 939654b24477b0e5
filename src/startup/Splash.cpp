/*
 * Waits a quarter of a second in a coroutine, then loads the same next scene as SplashManager.
 */
#include "startup/Splash.h"

#include "platform/core/Engine.h"
#include "startup/SplashManager.h"

Routine Splash::GotoNext() {
    co_await WaitSeconds{0.25f};
    engine().LoadScene(SplashManager::kNextScene);
}
