// What images and texts share: a colour, whether clicks stop on them, and how they are
// placed in the frame (their rectangle, their canvas's layer, the fade of their groups and
// the pressed look of a button they belong to).
#pragma once

#include "platform/core/Math.h"
#include "platform/render/Drawable.h"

class Button;
class Canvas;
class RectTransform;

class Graphic : public Drawable {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
    // When set, the graphic shows only inside that rectangle (the window of a scrolled view).
    const RectTransform* clipTo = nullptr;

    // Colour with its groups' alpha and a held button's darkening applied.
    Color drawnColor() const;
    // The canvas this graphic draws on, or nullptr outside any canvas.
    Canvas* canvas() const;
    RectTransform* rectTransform() const;

protected:
    // A graphic lays out in a rectangle; an object without one gets a 100 × 100 one.
    void Awake() override;
    // Fills layer, order, transform and size of an item over this graphic's rectangle.
    // False when the graphic has nowhere to draw (no canvas or no rect).
    bool Place(DrawItem& item) const;

private:
    // The colour as drawn when `held` is the held button over this graphic (or none).
    Color ColorUnder(const Button* held) const;
};
