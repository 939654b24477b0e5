// The pause control on the board's top bar: a collider that opens the pause popup.
#pragma once

#include "platform/core/Component.h"

class PauseButton : public Component {
public:
    void OnMouseDown() override { Press(); }
    // What a press does; Escape does the same.
    static void Press();
};
