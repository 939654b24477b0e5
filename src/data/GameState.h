// The game's states; each shows its screen (see GameManager::gameState).
#pragma once

#include <cstdint>

enum class GameState : int32_t { Menu = 0, SelectLevel = 1, Playing = 2, Win = 3, Pause = 4, Shopping = 5 };

const char* GameStateName(GameState state);
