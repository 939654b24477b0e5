// One button of the level list: its level's number, drawn as completed (below the frontier),
// current (the frontier) or locked (above it). A press on an unlocked level starts it.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"

class Image;
class Text;

class LevelButton : public Component {
public:
    Image* img = nullptr;  // the button's own image, looked up at creation
    Text* tLevel = nullptr;
    int32_t _level = 0;
    Image* iShadow = nullptr;
    Image* iButton = nullptr;
    Image* iRing = nullptr;
    Image* iCurrentLevel = nullptr;
    Image* iWhite = nullptr;
    Image* lockimage = nullptr;  // its whole object is shown or hidden

    int32_t level() const { return _level; }
    void level(int32_t value);

    // Ring and current-level marker take GameConfig::mainColor.
    void SetColor();
    void Init();
    void OnClick();

protected:
    void Awake() override;
};
