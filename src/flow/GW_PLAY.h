// The gameplay screen's show hook: each time the screen goes from hidden to shown, the board
// sets up the current level.
#pragma once

#include "platform/core/Component.h"

class GW_PLAY : public Component {
protected:
    void OnEnable() override;
};
