#include "flow/PauseButton.h"

#include "audio/AudioManager.h"
#include "flow/GameManager.h"

void PauseButton::Press() {
    // Refused without a sound outside play, while a tutorial runs, during the fade into play
    // and during the win wait.
    if (!GameManager::CanPause()) return;
    AudioManager::PlaySound(AudioClipType::AC_BUTTON);
    GameManager::gameState(GameState::Pause);
}
