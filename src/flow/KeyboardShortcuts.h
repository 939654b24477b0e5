// Desktop habits on top of touch: Escape (or Android's back key) pauses a level in play, as
// the pause button would, and goes back from the level list, as its back button would.
#pragma once

#include "platform/core/Component.h"

class SelectLevelControl;

class KeyboardShortcuts : public Component {
public:
    SelectLevelControl* selectLevel = nullptr;

protected:
    void Update() override;
};
