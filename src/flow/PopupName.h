// The screens of the main scene, as the popup manager names them.
#pragma once

#include <cstdint>

enum class PopupName : int32_t { Noone = 0, Menu = 1, SelectLevel = 2, GamePlay = 3, Win = 4, Pause = 5, Shop = 6, Share = 7,
                                 Statistics = 8, Editor = 9, Daily = 10 };

const char* PopupNameName(PopupName name);
