/*
 * Draws one level button by comparing its number with the mode's frontier, and starts that level
 * when pressed. SetColor has to run before Init, because Init only overrides the ring's colour for
 * a locked level and otherwise leaves what SetColor put there.
 */
#include "flow/LevelButton.h"

#include <string>

#include "audio/AudioManager.h"
#include "flow/GameManager.h"
#include "looks/GameConfig.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
const Color kWhite{1, 1, 1, 1};
const Color kLockedGrey{0.8f, 0.8f, 0.8f, 1};

void Enable(Image* image, bool on) {
    if (image) image->enabled(on);
}
}  // namespace

void LevelButton::Awake() { img = gameObject()->GetComponent<Image>(); }

void LevelButton::level(int32_t value) {
    _level = value;
    Init();
}

void LevelButton::SetColor() {
    if (iRing) iRing->color = GameConfig::mainColor;
    if (iCurrentLevel) iCurrentLevel->color = GameConfig::mainColor;
}

// With the frontier at 5, button 4 is completed, 5 is current and 6 is locked.
void LevelButton::Init() {
    const int32_t frontier = GameManager::lvMax();
    const bool current = _level == frontier;
    const bool locked = _level > frontier;
    if (tLevel) tLevel->text = std::to_string(_level);
    Enable(iCurrentLevel, current);
    Enable(iWhite, current);
    Enable(iShadow, !locked);
    if (iButton) iButton->color = locked ? kLockedGrey : kWhite;
    if (iRing && locked) iRing->color = kWhite;
    if (lockimage) lockimage->gameObject()->SetActive(locked);
}

void LevelButton::OnClick() {
    AudioManager::PlaySound(AudioClipType::AC_BUTTON);
    // A locked level still clicks but goes no further.
    if (_level > GameManager::lvMax()) return;
    GameManager::currentLevel = _level;
    // Cleared before the state changes, so that a level opened earlier from a share code does not
    // stay selected over this one.
    gameData.codeLevel.reset();
    GameManager::gameState(GameState::Playing);
}
