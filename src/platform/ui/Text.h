// A UI text label laid out in the object's rectangle. Labels do not catch clicks unless
// asked (raycastTarget), so a label over a control never blocks it.
#pragma once

#include <string>

#include "platform/render/DrawList.h"
#include "platform/ui/Graphic.h"

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    std::string text;
    float fontSize = 40;  // canvas units
    TextAlign alignment = TextAlign::Center;
    bool bold = false;
    void Draw(DrawList& list) const override;
};
