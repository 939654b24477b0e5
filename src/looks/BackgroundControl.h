// The backgrounds of each mode (a normal one behind the board, a blurred one behind the menu
// and the level list, cross-faded), and the card colour and top-bar picture of each mode.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

class Image;

class BackgroundControl : public Component {
public:
    static BackgroundControl* instance;
    std::vector<Sprite> listBlurBackground;  // by GameMode
    std::vector<Sprite> listBackground;
    std::vector<Color> colors;
    std::vector<Sprite> top;
    // By GameMode: the top colour of both pictures. A gradient sprite takes its top colour
    // from the image showing it, so the colour changes with the picture.
    std::vector<Color> listTopColor;
    Image* iBackground = nullptr;      // drawn over iBackgroundBlur
    Image* iBackgroundBlur = nullptr;

    void ChangeBackground(bool isBlur, float time);

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override;

private:
    bool isShowingBlurBackground = true;
};
