// The in-memory table of every level: mode -> level number -> record. Records are shared, so
// the level in play (GameManager::currenLevelModule) can refer to one while the table owns it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "data/GameMode.h"
#include "data/LevelModule.h"

using LevelTable = std::map<GameMode, std::map<int32_t, std::shared_ptr<LevelModule>>>;
