// The key strings a complete table holds, and those a table lacks.
#pragma once

#include <string>
#include <vector>

#include "data/Language.h"
#include "texts/LanguageDataModule.h"
#include "texts/LanguageKey.h"
#include "texts/PluralRules.h"

// "coin_price.few" for the few form of coin_price.
std::string PluralKeyString(LanguageKey key, PluralCategory category);

// Every key's string, and for a key that shows a count one per plural category of `language`.
std::vector<std::string> RequiredKeyStrings(Language language);

// Those of RequiredKeyStrings(language) that `table` has no entry for, in key order.
std::vector<std::string> MissingKeyStrings(const LanguageDataModule& table, Language language);

// The text of `keyString` at its first entry in `table`, or null when it has none.
const std::string* FindText(const LanguageDataModule& table, std::string_view keyString);
