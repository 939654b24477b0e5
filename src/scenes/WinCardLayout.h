// Lays out the win card for what the popup shows: with the first-win coin band the card is
// full height; without it (a replay) the band is hidden and the card closes up around the
// gap, the parts above it moving down and the parts below it moving up by half each.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Graphic;
class Image;
class Transform;

class WinCardLayout : public Component {
public:
    const Graphic* coinAmount = nullptr;  // shown on a first win only
    Image* band = nullptr;
    std::vector<Image*> card;             // the card and its shadow, shrunk by the band's room
    std::vector<Transform*> above, below;
    float bandRoom = 0;                   // canvas units the card loses without the band

protected:
    void Update() override;

private:
    struct Rest {
        Transform* transform;
        Vector3 position;
    };
    void Record();

    bool recorded_ = false;
    int paid_ = -1;  // the layout made last: 1 with the band, 0 without
    std::vector<Rest> rests_;
    std::vector<float> cardHeights_;
};
