// The backgrounds behind every screen of the main scene: per mode a soft gradient, and behind
// the menu and the level list the same gradient under a few large soft lights. The splash
// makes them under its own picture while its logo rests, so that the menu's first frame finds
// their lights rasterised and composed instead of doing that work itself.
#pragma once

#include "platform/core/Component.h"

class Canvas;
class CanvasGroup;
class Engine;

// The main scene's background canvas: the one the splash made ahead, taken into this scene,
// or a new one.
Canvas* TakeOrBuildBackgrounds(Engine& engine);

// On the splash: makes the main scene's backgrounds, kept across the load, once the logo's
// fade has ended and the picture rests.
class BackgroundsAhead : public Component {
public:
    ::CanvasGroup* logo = nullptr;

protected:
    void Update() override;

private:
    int restingFrames_ = 0;
};
