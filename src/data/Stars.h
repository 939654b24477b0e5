// The stars of the saved record: per mode, the levels won in their least bends without a hint.
#pragma once

#include <cstdint>
#include <vector>

#include "data/DataSaveModule.h"
#include "data/GameMode.h"

std::vector<int32_t>& StarsOf(DataSaveModule& record, GameMode mode);
const std::vector<int32_t>& StarsOf(const DataSaveModule& record, GameMode mode);
bool HasStar(const DataSaveModule& record, GameMode mode, int32_t level);
// Gives the level its star; false when it had one already.
bool AddStar(DataSaveModule& record, GameMode mode, int32_t level);
// Every level starred in either list, each once, in rising order: a star once earned stays.
std::vector<int32_t> StarUnion(const std::vector<int32_t>& a, const std::vector<int32_t>& b);
