// The game's states; each shows its screen. GameManager::gameState changes it; the board and
// the services below the flow read and ask for it through GameFlow.
#pragma once

#include <cstdint>

enum class GameState : int32_t {
    Menu = 0, SelectLevel = 1, Playing = 2, Win = 3, Pause = 4, Shopping = 5, Sharing = 6, Making = 7, Daily = 8 };

inline const char* GameStateName(GameState state) {
    switch (state) {
        case GameState::Menu: return "Menu";
        case GameState::SelectLevel: return "SelectLevel";
        case GameState::Playing: return "Playing";
        case GameState::Win: return "Win";
        case GameState::Pause: return "Pause";
        case GameState::Shopping: return "Shopping";
        case GameState::Sharing: return "Sharing";
        case GameState::Making: return "Making";
        case GameState::Daily: return "Daily";
    }
    return "Unknown";
}
