// The menu's action: a mode button chooses its mode and opens the level list.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"

class MenuControl : public Component {
public:
    // Bound to the three mode buttons with 0 (Normal), 1 (Copy) and 2 (Double).
    void GotoSelectLevel(int32_t gameMode);
};
