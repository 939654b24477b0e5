// Scene helpers that dress a screen for the mode being played each time it is shown: the
// mode's accent on buttons and badges, the mode's name on a title. Also a label filled from
// the text table, and an image that shows exactly while another graphic is enabled.
#pragma once

#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "texts/LanguageKey.h"

class Graphic;
class Image;
class Text;

class ModeLook : public Component {
public:
    std::vector<Image*> accents;      // take the current mode's accent colour
    Text* modeTitle = nullptr;        // takes the current mode's name
    void Apply();

protected:
    void OnEnable() override { Apply(); }
};

class TableText : public Component {
public:
    LanguageKey key = LanguageKey::Continue;
    Text* label = nullptr;

protected:
    // The table is picked at the start of the scene; the label is filled at its first showing.
    void Start() override;
};

class FollowEnabled : public Component {
public:
    const Graphic* leader = nullptr;
    Image* follower = nullptr;

protected:
    void Update() override;
};
