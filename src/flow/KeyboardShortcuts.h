// Desktop habits on top of touch: Escape (or Android's back key) ends a keyboard drag on the
// board, or else pauses a level in play as the pause button would, goes back from the level
// list as its back button would, leaves the pause popup, the hint shop and the share screen as
// their buttons would, and goes back from the statistics screen to the menu; C opens the hint
// shop from a level in play as the coin counter does. Never under the consent question or a
// full-screen ad.
#pragma once

#include "platform/core/Component.h"

class PausePopup;
class DailyControl;
class SelectLevelControl;
class ShareControl;
class ShopControl;

class KeyboardShortcuts : public Component {
public:
    SelectLevelControl* selectLevel = nullptr;
    DailyControl* daily = nullptr;
    PausePopup* pausePopup = nullptr;
    ShopControl* shop = nullptr;
    ShareControl* share = nullptr;

    // True where Back has nothing in the game to go back from: the menu with nothing over it
    // (a phone's Back then leaves the game, as it leaves any app).
    static bool BackLeavesGame();

protected:
    void Update() override;
};
