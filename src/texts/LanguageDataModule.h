// The text table of one language: entry i of `text` is the text of key string i of `key`.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "platform/json/JsonField.h"

struct LanguageDataModule {
    std::vector<std::string> key;
    std::vector<std::string> text;

    static auto JsonFields() {
        return std::tuple{Field("key", &LanguageDataModule::key), Field("text", &LanguageDataModule::text)};
    }
};
