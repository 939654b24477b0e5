// The pause popup over the board: continue, back to the menu, and the sound and music
// switches, which it sets from the saved record each time it opens.
#pragma once

#include "platform/core/Component.h"

class CustomToggle;
class Text;

class PausePopup : public Component {
public:
    CustomToggle* musicToggle = nullptr;
    CustomToggle* soundToggle = nullptr;
    Text* tMenu = nullptr;
    Text* tContinue = nullptr;
    Text* tSound = nullptr;
    Text* tMusic = nullptr;

    void Menu();
    void Continue();
    void ChangeSoundStatus();
    void ChangeMusicStatus();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
