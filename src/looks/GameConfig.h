// The game's configuration: the line palette, the two figure colours of the level on the
// board, and the way to the tutorial.
#pragma once

#include <algorithm>
#include <utility>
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
    // The pairs of palette colours that stay apart for every player, also with a colour
    // deficiency: the only two colours drawn together on one board.
    std::vector<std::pair<Color, Color>> listLinePairs;
    std::vector<Sprite> listBlurBackground;
    std::vector<Sprite> listBackground;

    bool MayMeet(Color a, Color b) const {
        return std::find(listLinePairs.begin(), listLinePairs.end(), std::pair{a, b}) != listLinePairs.end() ||
               std::find(listLinePairs.begin(), listLinePairs.end(), std::pair{b, a}) != listLinePairs.end();
    }

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
