/*
 * Sets the camera's background colour from the current mode on each update; a mode beyond the
 * table leaves the colour as it was.
 */
#include "scenes/LetterboxBars.h"

#include "flow/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "scenes/Palette.h"

void LetterboxBars::Update() {
    const auto mode = size_t(GameManager::currentGameMode);
    if (mode < Palette::kBars.size()) engine().camera().backgroundColor(Palette::kBars[mode]);
}
