/*
 * Each wanted tag is lower-cased and its primary subtag compared with those of the shipped
 * languages; the first tag that leads to one ends the search.
 */
#include "texts/LanguageMatch.h"

#include <cctype>

namespace {
std::string Lower(std::string s) {
    // tolower is undefined for a negative char, hence the cast.
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::optional<Language> Match(const std::string& wanted) {
    const std::string tag = Lower(wanted);
    const std::string primary = tag.substr(0, tag.find('-'));
    if (primary == "zh") {
        // An explicit "-hans" outranks the region: "zh-Hans-HK" is Simplified, while "zh-TW"
        // yields nothing and the next wanted tag is tried.
        for (const char* traditional : {"-hant", "-tw", "-hk", "-mo"})
            if (tag.find(traditional) != std::string::npos && tag.find("-hans") == std::string::npos) return std::nullopt;
        return Language::ChineseSimplified;
    }
    for (const LanguageInfo& info : kLanguages) {
        const std::string shipped(info.tag);
        if (primary == shipped.substr(0, shipped.find('-'))) return info.language;
    }
    return std::nullopt;
}
}  // namespace

std::optional<Language> MatchLanguage(const std::vector<std::string>& tags) {
    for (const std::string& tag : tags)
        if (const auto language = Match(tag)) return language;
    return std::nullopt;
}
