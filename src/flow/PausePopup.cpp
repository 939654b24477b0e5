/*
 * Dims the board for as long as the popup is enabled and turns its buttons into game state changes
 * and audio settings. The switches run both ways: opening copies the saved record into them, and a
 * change passes their new value to the audio manager.
 */
#include "flow/PausePopup.h"

#include <string>

#include "audio/AudioManager.h"
#include "flow/CustomToggle.h"
#include "flow/GameManager.h"
#include "looks/GameCanvas.h"
#include "looks/GameConfig.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "tutorial/TutorialControl.h"

namespace {
void ShowDimming(bool on) {
    if (GameCanvas::instance && GameCanvas::instance->blackLayer)
        GameCanvas::instance->blackLayer->gameObject()->SetActive(on);
}
const char* TrueFalse(bool value) { return value ? "True" : "False"; }
}  // namespace

void PausePopup::OnEnable() {
    ShowDimming(true);
    // Only the look follows the record here: no event fires and nothing is saved.
    if (musicToggle) musicToggle->value(GameManager::dataSave.isMusicOn);
    if (soundToggle) soundToggle->value(GameManager::dataSave.isSoundOn);
}

// Tied to disabling rather than to the buttons, so the dimming goes whichever way the popup is
// left.
void PausePopup::OnDisable() { ShowDimming(false); }

void PausePopup::Menu() {
    TutorialControl* tutorial = GameConfig::instance ? GameConfig::instance->tutorialControl : nullptr;
    // Only leaving for the menu hides the tutorial's object; Continue leaves it as it is.
    if (tutorial && tutorial->haveTutorial) tutorial->gameObject()->SetActive(false);
    AudioManager::PlaySound(AudioClipType::AC_BUTTON);
    GameManager::gameState(GameState::Menu);
}

void PausePopup::Continue() {
    AudioManager::PlaySound(AudioClipType::AC_BUTTON);
    GameManager::gameState(GameState::Playing);
}

// Reads the switch instead of flipping a setting, so the switch must already hold its new value
// when this runs.
void PausePopup::ChangeSoundStatus() {
    if (!soundToggle) return;
    Log::Info(std::string("Sound is : ") + TrueFalse(soundToggle->value()));
    AudioManager::SetSoundStatus(soundToggle->value());
}

void PausePopup::ChangeMusicStatus() {
    if (!musicToggle) return;
    Log::Info(std::string("Music is : ") + TrueFalse(musicToggle->value()));
    AudioManager::SetMusicStatus(musicToggle->value());
}
