// The languages of the text table; a table's resource name is its language's identifier.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class Language : int32_t { English = 0 };

inline std::string LanguageName(Language language) {
    switch (language) {
        case Language::English: return "English";
    }
    return std::to_string(int32_t(language));
}

// Exact and case-sensitive: "English" is a language, "english" is not.
inline std::optional<Language> ParseLanguage(std::string_view name) {
    if (name == "English") return Language::English;
    return std::nullopt;
}
