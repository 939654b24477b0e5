// Text forms of the flow's enumerations, for logs and state dumps.
#include "flow/PopupName.h"

// Maps a popup's enumerator to a string literal of the same spelling, so the returned pointer
// stays valid for the whole run and is never freed.
const char* PopupNameName(PopupName name) {
    switch (name) {
        case PopupName::Noone: return "Noone";
        case PopupName::Menu: return "Menu";
        case PopupName::SelectLevel: return "SelectLevel";
        case PopupName::GamePlay: return "GamePlay";
        case PopupName::Win: return "Win";
        case PopupName::Pause: return "Pause";
        case PopupName::Shop: return "Shop";
        case PopupName::Share: return "Share";
        case PopupName::Statistics: return "Statistics";
        case PopupName::Editor: return "Editor";
        case PopupName::Daily: return "Daily";
    }
    // Reached when no case matches, such as a number cast to the enum; without a default,
    // compilers can warn about an enumerator left out above.
    return "Unknown";
}
