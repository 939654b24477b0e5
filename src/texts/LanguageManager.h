// The text service: the loaded tables, the table of the saved language, and texts by key.
#pragma once

#include <cstdint>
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

    // The text of `key` at its first occurrence in the current table; where the current table
    // has none, the English one (a translation that lags behind shows English, never a blank);
    // "" when neither has it.
    static std::string GetText(LanguageKey key);
    // The form of a key that shows a count for the plural category of `n` in the current
    // language, with "{n}" replaced by the number.
    static std::string GetPlural(LanguageKey key, int64_t n);
    // The language whose table is current (English when none is).
    static Language CurrentLanguage();
    // A language's name as its own table writes it ("Deutsch"), or its identifier.
    static std::string NameOf(Language language);

    // Points currentLanguageModule at the table of the saved language, or of English when
    // that language has none. Run at start, and again by a load of the tables that replaces
    // the one it points into.
    void PickLanguage();
    // The player's choice: kept in the saved record, and the texts follow at once.
    void SetLanguage(Language language);
    // Counts the changes of the current table, so that labels filled earlier fill again.
    uint32_t revision() const { return revision_; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Start() override { PickLanguage(); }

private:
    Language current_ = Language::English;
    uint32_t revision_ = 0;
};

// `form` with every "{0}" replaced by `value`.
std::string FillIn(std::string form, const std::string& value);
