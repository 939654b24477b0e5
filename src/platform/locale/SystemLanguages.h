// The languages the player's system asks for, most wanted first, as BCP 47 tags ("de-DE"):
// on the desktop from the locale variables, in the browser from navigator.languages.
#pragma once

#include <functional>
#include <string>
#include <vector>

// `getenv` reads a variable (null when unset); the desktop's own environment by default.
std::vector<std::string> SystemLanguages(const std::function<const char*(const char*)>& getenv = {});

// "de_DE.UTF-8@euro" as a tag, "de-DE"; "" for the C and POSIX locales.
std::string LocaleToTag(const std::string& locale);
