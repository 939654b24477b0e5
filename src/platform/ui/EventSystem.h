// Clicks on UI controls and the "is the pointer over the UI" test. A click is a press and a
// release of the primary pointer over the same button; the topmost raycast target under
// the pointer takes the press, so a dimming layer blocks the controls under it.
#pragma once

#include "platform/core/Lifetime.h"
#include "platform/core/Math.h"

class Engine;
class Button;
class Graphic;

class EventSystem {
public:
    void DispatchPointer(Engine& engine);

    // The topmost graphic that catches clicks at a screen point, or nullptr.
    Graphic* Raycast(Engine& engine, Vector2 screen) const;
    // The button a press at a screen point would go to, or nullptr.
    Button* ButtonAt(Engine& engine, Vector2 screen) const;
    // Over a raycast target: the primary pointer (fingerId < 0) or the touch with that id.
    bool IsPointerOverUI(Engine& engine, int fingerId = -1) const;

private:
    Ref<Button> pressed_;
    bool holding_ = false;  // the primary pointer went down and has not come up
};
