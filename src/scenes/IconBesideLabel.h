// A pill's icon and label kept side by side in its middle whatever the label's language: the
// label's box is as wide as its text is guessed to be (a little more, never more than the pill
// leaves), and the icon sits just outside it, so a longer text than guessed is set smaller in
// its box rather than run under the icon.
#pragma once

#include <string>

#include "platform/core/Component.h"

class Image;
class Text;

class IconBesideLabel : public Component {
public:
    Text* label = nullptr;
    Image* icon = nullptr;
    float room = 0;         // canvas units the icon, the gap and the label may take
    float gap = 18;         // between the icon and the label
    bool iconAfter = false;  // the icon on the label's right

    // Places both for the label's text as it is now.
    void Arrange();

protected:
    void Start() override { Arrange(); }
    void Update() override;

private:
    std::string arranged_;
};
