// What the desktop ads network and the Android toasts put on screen, on one canvas above
// everything: the banner strip at the bottom, the full-screen house ad (interstitial with a
// close control; rewarded with its countdown) and the toast on screen. Each frame it shows
// what the platform state says. The house ads' Play buttons open the promoted mode's level
// list once the menu has settled: from the menu at once, from a level list by way of the
// menu, and from a level only when the player is back on the menu, so no level in play is
// abandoned. Survives scene loads.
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

    // Seconds the menu must have been up before a waiting promotion opens its level list.
    static constexpr float kMenuSettle = 0.6f;
    // The mode a pressed Play waits to open (−1: none).
    int pendingMode = -1;
    // A Play pressed on the banner (false) or on the full-screen card (true).
    void PlayPromoted(bool fullScreenCard);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowBanner();
    void ShowFullScreen();
    void ShowToast();
    void FollowPromotion();

    float menuTime_ = 0;  // real seconds the menu has been the state, undisturbed
};

// Builds the overlay once; later scene loads find it already there.
void BuildAdOverlays(Engine& engine);
