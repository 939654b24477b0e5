// A window onto a column of content taller than itself: a finger (or the mouse) dragged
// inside the window moves the content up and down, within its ends, and a thumb beside the
// window tells how far along the reader is.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Image;
class RectTransform;
class Text;

class ScrollView : public Component {
public:
    RectTransform* window = nullptr;
    RectTransform* content = nullptr;  // a child of the window, top at the window's top at rest
    Image* thumb = nullptr;            // optional, moves along the window's right edge
    float contentHeight = 0;           // canvas units
    // When set, the content is this label, and its height follows the label's text.
    Text* text = nullptr;

    // How far the content is moved up from its rest, canvas units.
    float offset() const { return offset_; }
    float maxOffset() const;
    void ScrollTo(float offset);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Place();
    void FitText();

    float offset_ = 0;
    bool dragging_ = false;
    float lastY_ = 0;  // the pointer in the window's local units
    std::string fitted_;  // the text the content's height was made for
};
