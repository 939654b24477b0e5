// Dresses a screen for the mode being played each time it is shown: the mode's accent on its
// buttons and badges, the mode's name on its title.
#pragma once

#include <vector>

#include "platform/core/Component.h"

class Image;
class Text;

class ModeLook : public Component {
public:
    std::vector<Image*> accents;  // take the current mode's accent, keeping their opacity
    Text* modeTitle = nullptr;    // takes the current mode's name
    void Apply();

protected:
    void OnEnable() override { Apply(); }
};
