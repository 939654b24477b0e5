/*
 * Defines the shared pointer and both figure colours, usable before any GameConfig exists.
 */
#include "looks/GameConfig.h"

GameConfig* GameConfig::instance = nullptr;
Color GameConfig::mainColor{0, 0, 1, 1};
Color GameConfig::mainColor2{0, 1, 0, 1};
