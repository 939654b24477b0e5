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
