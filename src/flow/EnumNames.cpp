// Text forms of the flow's enumerations, for logs and state dumps.
#include "flow/GameState.h"
#include "flow/PopupName.h"

// The switch has no default, so a compiler with switch warnings on can point out a state added
// without a name.
const char* GameStateName(GameState state) {
    switch (state) {
        case GameState::Menu: return "Menu";
        case GameState::SelectLevel: return "SelectLevel";
        case GameState::Playing: return "Playing";
        case GameState::Win: return "Win";
        case GameState::Pause: return "Pause";
        case GameState::Shopping: return "Shopping";
    }
    // Reached only by a number cast to GameState that matches no enumerator, such as 6.
    return "Unknown";
}

const char* PopupNameName(PopupName name) {
    switch (name) {
        case PopupName::Noone: return "Noone";
        case PopupName::Menu: return "Menu";
        case PopupName::SelectLevel: return "SelectLevel";
        case PopupName::GamePlay: return "GamePlay";
        case PopupName::Win: return "Win";
        case PopupName::Pause: return "Pause";
        case PopupName::Shop: return "Shop";
    }
    // A value outside the cases still gives a text, so a log line needs no null check.
    return "Unknown";
}
