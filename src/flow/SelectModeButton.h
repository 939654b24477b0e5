// One mode button of the menu: the mode's name, and the player's progress in it counting up
// from 0 to the mode's frontier over its level count, with a bar that fills alongside, and
// its stars over its level count.
#pragma once

#include "data/GameMode.h"
#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

class Image;
class Text;

class SelectModeButton : public Component {
public:
    GameMode mode = GameMode::Normal;
    Text* tModeName = nullptr;
    Text* tProgress = nullptr;
    Image* iProgress = nullptr;  // horizontal fill 0..1
    Text* tStars = nullptr;      // "12/60": the levels won perfectly

    // Fills the button and starts the count-up (1 s later, over 0.5 s).
    void Init();

protected:
    // Each showing fills the button 0.1 s later.
    void OnEnable() override;

private:
    Tween countUp_;
};
