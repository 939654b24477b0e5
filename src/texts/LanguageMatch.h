// The shipped language a list of wanted languages (BCP 47 tags, most wanted first) leads to.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/Language.h"

// The first tag the game has a language for: by its language subtag, any Portuguese as
// Brazilian, Chinese unless written in traditional characters (Hant, or Taiwan, Hong Kong and
// Macao). None when no tag matches.
std::optional<Language> MatchLanguage(const std::vector<std::string>& tags);
