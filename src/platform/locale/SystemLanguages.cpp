/*
 * Collects language tags from one source per call: the browser's list when built for the web and
 * no getenv is passed, the locale variables otherwise. Both go through one splitting step that
 * drops empty items and keeps order and duplicates, and only locale names are rewritten as tags on
 * the way.
 */
#include "platform/locale/SystemLanguages.h"

#include <cstdlib>
#include <sstream>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The browser's languages, joined by commas, into `out` (`size` bytes).
EM_JS(void, BrowserLanguages, (char* out, int size), {
    const list = (navigator.languages && navigator.languages.length) ? navigator.languages : [navigator.language || ""];
    stringToUTF8(list.join(","), out, size);
});
#endif

std::string LocaleToTag(const std::string& locale) {
    // With neither mark present the whole string is kept; "C.UTF-8" is cut to "C" and so gives no
    // tag.
    std::string tag = locale.substr(0, locale.find_first_of(".@"));
    if (tag.empty() || tag == "C" || tag == "POSIX") return "";
    for (char& c : tag)
        if (c == '_') c = '-';
    return tag;
}

std::vector<std::string> SystemLanguages(const std::function<const char*(const char*)>& getenv) {
    std::vector<std::string> tags;
    auto split = [&tags](const std::string& list, char by, bool locales) {
        std::istringstream in(list);
        for (std::string item; std::getline(in, item, by);) {
            std::string tag = locales ? LocaleToTag(item) : item;
            if (!tag.empty()) tags.push_back(std::move(tag));
        }
    };
#ifdef __EMSCRIPTEN__
    if (!getenv) {
        char list[512] = {};
        BrowserLanguages(list, int(sizeof list));
        split(list, ',', false);
        return tags;
    }
#endif
    auto read = [&getenv](const char* name) -> std::string {
        const char* value = getenv ? getenv(name) : std::getenv(name);
        return value ? value : "";
    };
    // LANGUAGE lists languages in order of preference; after it, the locale that sets the
    // messages' language: LC_ALL over LC_MESSAGES over LANG.
    split(read("LANGUAGE"), ':', true);
    // Only the first variable that is set and not empty counts, even if it gives no tag: LC_ALL=C
    // hides LANG=de_DE.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string value = read(name);
        if (value.empty()) continue;
        split(value, ':', true);
        break;
    }
    return tags;
}
