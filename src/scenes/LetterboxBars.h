// Colours the bars beside the portrait picture (wide or tall windows) with a deep shade of
// the current mode's background, so they read as a calm frame rather than part of the game.
#pragma once

#include "platform/core/Component.h"

class LetterboxBars : public Component {
protected:
    void Update() override;
};
