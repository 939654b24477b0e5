// The logo splash: fades the logo's canvas group in on game time, waits DelayTime, then
// loads the main scene by its build index — once.
#pragma once

#include <string>

#include "platform/core/Component.h"

class CanvasGroup;

class SplashManager : public Component {
public:
    // Build index of the scene that follows the splash: the main scene.
    static constexpr int kNextScene = 1;

    float DelayTime = 1;  // seconds after the logo is fully shown
    float ShowLogoDelayTime = 1;  // kept with the scene's settings; nothing reads it
    float HideLogoTime = 1;  // likewise
    std::string SceneName;  // likewise: the next scene goes by build index
    ::CanvasGroup* CanvasGroup = nullptr;
    float Speed = 1;  // opacity per second
    bool isCan = false;  // the fade may still end and start the wait

protected:
    void Start() override;
    void Update() override;

private:
    Routine WaitForExplosion();
};
