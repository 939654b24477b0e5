// The text service: the loaded tables, the table of the saved language, and texts by key.
#pragma once

#include <map>
#include <string>

#include "platform/core/Component.h"
#include "texts/Language.h"
#include "texts/LanguageDataModule.h"
#include "texts/LanguageKey.h"

class LanguageManager : public Component {
public:
    static LanguageManager* instance;
    static std::map<Language, LanguageDataModule> languageDict;

    // The table of the current language; null until the start handler picks one.
    const LanguageDataModule* currentLanguageModule = nullptr;

    // The text of `key` at its first occurrence in the current table; "" when it has none.
    static std::string GetText(LanguageKey key);

protected:
    void Awake() override;
    void OnDestroy() override;
    // Picks the table of the saved language, or English when that language has none.
    void Start() override;
};
