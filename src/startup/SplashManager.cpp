#include "startup/SplashManager.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/CanvasGroup.h"

void SplashManager::Start() {
    if (!CanvasGroup) {
        // Without a logo there is nothing to wait for.
        Log::Error("SplashManager: no logo canvas group; going on to the main scene");
        engine().LoadScene(kNextScene);
        return;
    }
    CanvasGroup->alpha = 0;
    isCan = true;
}

void SplashManager::Update() {
    if (!CanvasGroup) return;
    // An opacity stops at fully opaque, however long the fade keeps adding.
    CanvasGroup->alpha = std::min(1.0f, CanvasGroup->alpha + engine().time().deltaTime() * Speed);
    if (CanvasGroup->alpha >= 1 && isCan) {
        isCan = false;
        StartCoroutine(WaitForExplosion());
    }
}

Routine SplashManager::WaitForExplosion() {
    co_await WaitSeconds{DelayTime};
    engine().LoadScene(kNextScene);
}
