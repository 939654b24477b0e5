// The text service: the loaded tables, the table of the saved language, and texts by key.
#pragma once

#include <map>
#include <string>

#include "data/Language.h"
#include "platform/core/Component.h"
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

    // Points currentLanguageModule at the table of the saved language, or of English when
    // that language has none. Run at start, and again by a load of the tables that replaces
    // the one it points into.
    void PickLanguage();

protected:
    void Awake() override;
    void OnDestroy() override;
    void Start() override { PickLanguage(); }
};
