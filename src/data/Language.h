// The languages of the text table; a table's resource name is its language's identifier.
// The values are those saved in the progress record: English is 0, as records have always held.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class Language : int32_t {
    English = 0,
    German = 1,
    French = 2,
    Spanish = 3,
    Italian = 4,
    PortugueseBrazil = 5,
    Dutch = 6,
    Polish = 7,
    Turkish = 8,
    Russian = 9,
    Japanese = 10,
    Korean = 11,
    ChineseSimplified = 12,
};

struct LanguageInfo {
    Language language;
    std::string_view identifier;  // the table's resource name
    std::string_view tag;         // BCP 47, as systems and browsers name it
};

// Every language, in the picker's order (English first, then by value).
inline constexpr std::array<LanguageInfo, 13> kLanguages = {{
    {Language::English, "English", "en"},
    {Language::German, "German", "de"},
    {Language::French, "French", "fr"},
    {Language::Spanish, "Spanish", "es"},
    {Language::Italian, "Italian", "it"},
    {Language::PortugueseBrazil, "PortugueseBrazil", "pt-BR"},
    {Language::Dutch, "Dutch", "nl"},
    {Language::Polish, "Polish", "pl"},
    {Language::Turkish, "Turkish", "tr"},
    {Language::Russian, "Russian", "ru"},
    {Language::Japanese, "Japanese", "ja"},
    {Language::Korean, "Korean", "ko"},
    {Language::ChineseSimplified, "ChineseSimplified", "zh-Hans"},
}};

inline const LanguageInfo* FindLanguage(Language language) {
    for (const LanguageInfo& info : kLanguages)
        if (info.language == language) return &info;
    return nullptr;
}

inline std::string LanguageName(Language language) {
    const LanguageInfo* info = FindLanguage(language);
    return info ? std::string(info->identifier) : std::to_string(int32_t(language));
}

// Exact and case-sensitive: "English" is a language, "english" is not.
inline std::optional<Language> ParseLanguage(std::string_view name) {
    for (const LanguageInfo& info : kLanguages)
        if (info.identifier == name) return info.language;
    return std::nullopt;
}
