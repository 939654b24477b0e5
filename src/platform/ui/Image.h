// A UI image: a sprite over the object's rectangle, tinted, optionally filled from the
// left (fillAmount 0..1, progress bars).
#pragma once

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

class Image : public Graphic {
public:
    Sprite sprite;
    float fillAmount = 1;
    void Draw(DrawList& list) const override;
};
