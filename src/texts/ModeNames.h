// The text key of each mode's name.
#pragma once

#include "data/GameMode.h"
#include "texts/LanguageKey.h"

inline constexpr LanguageKey ModeNameKey(GameMode mode) {
    switch (mode) {
        case GameMode::Normal: return LanguageKey::normal_mode;
        case GameMode::Copy: return LanguageKey::copy_mode;
        case GameMode::Double: return LanguageKey::double_mode;
    }
    // Reached only by a value outside the cases above, such as a cast integer, which then shows
    // Normal's name.
    return LanguageKey::normal_mode;
}
