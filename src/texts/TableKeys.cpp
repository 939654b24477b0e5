// The key strings of complete tables.
#include "texts/TableKeys.h"

#include <algorithm>

std::string PluralKeyString(LanguageKey key, PluralCategory category) {
    return std::string(LanguageKeyName(key)) + "." + std::string(PluralCategoryName(category));
}

std::vector<std::string> RequiredKeyStrings(Language language) {
    std::vector<std::string> keys;
    // The cast relies on the keys being numbered from 0 without gaps up to kLanguageKeyCount.
    for (int32_t k = 0; k < kLanguageKeyCount; ++k) {
        const auto key = LanguageKey(k);
        if (!IsPluralKey(key)) {
            keys.emplace_back(LanguageKeyName(key));
            continue;
        }
        for (PluralCategory category : PluralCategoriesOf(language)) keys.push_back(PluralKeyString(key, category));
    }
    return keys;
}

std::vector<std::string> MissingKeyStrings(const LanguageDataModule& table, Language language) {
    std::vector<std::string> missing;
    // Only the key is looked up, so an entry with an empty text counts as present. The strings can
    // be moved out because the list is a temporary that lives until the loop ends.
    for (std::string& key : RequiredKeyStrings(language))
        if (std::find(table.key.begin(), table.key.end(), key) == table.key.end()) missing.push_back(std::move(key));
    return missing;
}

const std::string* FindText(const LanguageDataModule& table, std::string_view keyString) {
    // Keys and texts pair up by index. The first match decides: if its text is absent, the result
    // is null even when a later duplicate has one.
    for (size_t i = 0; i < table.key.size(); ++i)
        if (table.key[i] == keyString) return i < table.text.size() ? &table.text[i] : nullptr;
    return nullptr;
}
