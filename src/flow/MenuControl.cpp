/*
 * Sets the mode before the state, because the level list reads the mode when it is enabled.
 */
#include "flow/MenuControl.h"

#include "audio/AudioManager.h"
#include "flow/GameManager.h"

void MenuControl::GotoSelectLevel(int32_t gameMode) {
    AudioManager::PlaySound(AudioClipType::AC_BUTTON);
    GameManager::currentGameMode = GameMode(gameMode);
    GameManager::gameState(GameState::SelectLevel);
}
