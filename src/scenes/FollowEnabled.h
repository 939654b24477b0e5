// An image that is drawn exactly while another graphic is enabled (the win popup's coin band
// follows the coin amount the popup shows or hides).
#pragma once

#include "platform/core/Component.h"

class Graphic;
class Image;

class FollowEnabled : public Component {
public:
    const Graphic* leader = nullptr;
    Image* follower = nullptr;

protected:
    void Update() override;
};
