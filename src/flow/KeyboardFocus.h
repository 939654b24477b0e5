// The focus ring of keyboard play: Tab, Shift+Tab and the arrows move it between the
// controls a finger could press now (those of the topmost screen or popup), Enter or Space
// presses the one it is on. It shows from the first such key until the pointer is used, and
// steps aside while the board takes the keys.
#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Math.h"

class Button;
class Image;

class KeyboardFocus : public Component {
public:
    // scene: the ring, a white halo under a dark line, as four bars for a rectangular
    // control and a ring for a round one.
    GameObject* ring = nullptr;
    std::array<Image*, 4> haloBars{}, lineBars{};
    Image* haloRound = nullptr;
    Image* lineRound = nullptr;

    Button* focused() const { return focused_.get(); }

protected:
    void Update() override;

private:
    // The keys that show, move or press the focus, this frame.
    struct FocusKeys {
        bool tab, back, up, down, left, right, press;
        bool any() const { return tab || back || up || down || left || right || press; }
    };
    void Answer(const FocusKeys& keys);
    void FollowScreens();
    void Move(Vector2 direction);
    void Step(int step);
    void PlaceRing();

    Ref<Button> focused_;
    bool shown_ = false;
    int autoFocus_ = 0;  // frames the ring still follows a new screen's first control by itself
};
