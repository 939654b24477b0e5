// The game's configuration: the line palette, the two figure colours of the level on the
// board, and the way to the tutorial.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

class TutorialControl;
class TutorialGate;

class GameConfig : public Component {
public:
    static GameConfig* instance;
    TutorialControl* tutorialControl = nullptr;
    TutorialGate* tutorialGate = nullptr;  // the same tutorial, as the board below it sees it
    static Color mainColor;   // blue until a level list or a level picks one
    static Color mainColor2;  // green likewise
    std::vector<Color> listLineColors;
    std::vector<Sprite> listBlurBackground;
    std::vector<Sprite> listBackground;

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
