// The game's sounds and music tracks, by the values the clip list uses.
#pragma once

#include <cstdint>

enum class AudioClipType : int32_t {
    AC_BGM_GAME_1 = 0,
    AC_BGM_GAME_2 = 1,
    AC_BGM_MENU = 2,
    AC_BUTTON = 3,
    AC_CHANGE_LINE = 4,
    AC_FINISH = 5,
    AC_GET_COIN = 6,
    AC_SMALL_BOX = 7,
    AC_TOUCHEND_CORRECT = 8,
    AC_UNLOCK = 9,
};

inline constexpr int kAudioClipTypeCount = 10;

// The type's name as the code spells it ("AC_BUTTON"), for logs and state dumps.
inline const char* AudioClipTypeName(AudioClipType type) {
    switch (type) {
        case AudioClipType::AC_BGM_GAME_1: return "AC_BGM_GAME_1";
        case AudioClipType::AC_BGM_GAME_2: return "AC_BGM_GAME_2";
        case AudioClipType::AC_BGM_MENU: return "AC_BGM_MENU";
        case AudioClipType::AC_BUTTON: return "AC_BUTTON";
        case AudioClipType::AC_CHANGE_LINE: return "AC_CHANGE_LINE";
        case AudioClipType::AC_FINISH: return "AC_FINISH";
        case AudioClipType::AC_GET_COIN: return "AC_GET_COIN";
        case AudioClipType::AC_SMALL_BOX: return "AC_SMALL_BOX";
        case AudioClipType::AC_TOUCHEND_CORRECT: return "AC_TOUCHEND_CORRECT";
        case AudioClipType::AC_UNLOCK: return "AC_UNLOCK";
    }
    return "AC_UNKNOWN";
}
