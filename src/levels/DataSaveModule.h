// The saved progress record, stored as compact JSON under the settings key "Data".
#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/RecordJson.h"
#include "texts/Language.h"

struct DataSaveModule {
    int32_t normalLevelMax = 1;  // level frontier of each mode: the highest playable level
    int32_t copyLevelMax = 1;
    int32_t doubleLevelMax = 1;
    int32_t hintCount = 0;  // the first-run step grants 3
    int32_t coinCount = 0;
    Language language = Language::English;
    bool isSoundOn = true;
    bool isMusicOn = true;

    static auto JsonFields() {
        return std::tuple{Field("normalLevelMax", &DataSaveModule::normalLevelMax),
                          Field("copyLevelMax", &DataSaveModule::copyLevelMax),
                          Field("doubleLevelMax", &DataSaveModule::doubleLevelMax),
                          Field("hintCount", &DataSaveModule::hintCount),
                          Field("coinCount", &DataSaveModule::coinCount),
                          Field("language", &DataSaveModule::language),
                          Field("isSoundOn", &DataSaveModule::isSoundOn),
                          Field("isMusicOn", &DataSaveModule::isMusicOn)};
    }
};
