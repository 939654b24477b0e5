// What the desktop ads network and the Android toasts put on screen, on one canvas above
// everything: the banner strip at the bottom, the full-screen house ad (interstitial with a
// close control; rewarded with its countdown) and the toast on screen. Each frame it shows
// what the platform state says; it keeps no state of its own. Survives scene loads.
#pragma once

#include "platform/core/Component.h"

class Engine;
class GameObject;
class Image;
class Text;

inline constexpr int kAdsCanvasOrder = 1000;

class AdOverlay : public Component {
public:
    static AdOverlay* instance;

    GameObject* banner = nullptr;
    Image* bannerIcon = nullptr;
    Text* bannerTitle = nullptr;
    Text* bannerLine = nullptr;

    GameObject* fullScreen = nullptr;
    Image* cardFace = nullptr;
    Text* cardTitle = nullptr;
    Text* cardLine = nullptr;
    Text* cardPlay = nullptr;
    GameObject* countdown = nullptr;
    Text* countdownText = nullptr;
    Text* rewardNote = nullptr;

    GameObject* toast = nullptr;
    Image* toastBody = nullptr;
    Text* toastText = nullptr;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowBanner();
    void ShowFullScreen();
    void ShowToast();
};

// Builds the overlay once; later scene loads find it already there.
void BuildAdOverlays(Engine& engine);
