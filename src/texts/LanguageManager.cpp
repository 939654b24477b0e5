// The text service.
#include "texts/LanguageManager.h"

#include "data/GameData.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "texts/PluralRules.h"
#include "texts/TableKeys.h"

LanguageManager* LanguageManager::instance = nullptr;
std::map<Language, LanguageDataModule> LanguageManager::languageDict;

namespace {
// The search resumes after the inserted value, so a value that itself contains the mark is not
// replaced again and cannot loop forever.
std::string Replace(std::string text, std::string_view mark, const std::string& value) {
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
    return text;
}

const LanguageDataModule* English() {
    const auto it = LanguageManager::languageDict.find(Language::English);
    return it == LanguageManager::languageDict.end() ? nullptr : &it->second;
}
}  // namespace

std::string FillIn(std::string form, const std::string& value) { return Replace(std::move(form), "{0}", value); }

void LanguageManager::OnDestroy() {
    // Cleared only if it still points here, so destroying an older manager does not unset a newer
    // one.
    if (instance == this) instance = nullptr;
}

void LanguageManager::Awake() { instance = this; }

void LanguageManager::PickLanguage() {
    Language saved = gameData.dataSave.language;
    auto it = languageDict.find(saved);
    if (it == languageDict.end()) {
        it = languageDict.find(Language::English);
        Log::Warning("no text table for the saved language " + LanguageName(saved) +
                     (it == languageDict.end() ? "; no English table either, texts stay empty"
                                               : "; using English"));
    }
    // Points into the map's own entry, which stays valid as other languages are added but not if
    // this entry is erased. It is null when neither the saved language nor English has a table;
    // current_ is then English all the same.
    currentLanguageModule = it == languageDict.end() ? nullptr : &it->second;
    current_ = it == languageDict.end() ? Language::English : it->first;
    engine().textLanguage(std::string(FindLanguage(current_)->tag));
    // Raised last, once the new table is in place: a TableText that sees a new revision reads its
    // text again.
    ++revision_;
}

void LanguageManager::SetLanguage(Language language) {
    // Checked before anything is stored, so a language without a table does not reach the save
    // data.
    if (!languageDict.count(language)) {
        Log::Warning("no text table for " + LanguageName(language) + "; the language stays " + LanguageName(current_));
        return;
    }
    // Stored first because PickLanguage takes the language from the save data, not from an
    // argument.
    gameData.dataSave.language = language;
    SaveGameData();
    PickLanguage();
}

Language LanguageManager::CurrentLanguage() {
    return instance && instance->currentLanguageModule ? instance->current_ : Language::English;
}

std::string LanguageManager::NameOf(Language language) {
    const auto it = languageDict.find(language);
    // Looks in the named language's own table, not the current one, so each language can be listed
    // under its own name for itself. It needs no instance.
    const std::string* name = it == languageDict.end() ? nullptr : FindText(it->second, LanguageKeyName(LanguageKey::language_name));
    return name ? *name : LanguageName(language);
}

std::string LanguageManager::GetText(LanguageKey key) {
    if (!instance || !instance->currentLanguageModule) return "";
    const std::string_view name = LanguageKeyName(key);
    if (const std::string* text = FindText(*instance->currentLanguageModule, name)) return *text;
    const LanguageDataModule* english = English();
    // English is the fallback for a key the current table lacks; the comparison avoids searching
    // the same table twice.
    if (english && english != instance->currentLanguageModule)
        if (const std::string* text = FindText(*english, name)) return *text;
    return "";
}

std::string LanguageManager::GetPlural(LanguageKey key, int64_t n) {
    if (!instance || !instance->currentLanguageModule) return "";
    const Language language = instance->current_;
    // Tries the current language's form for n, then its "other" form, then the English form chosen
    // by English rules, as the two languages may put the same n in different categories. A form
    // "{n} coins" with n = 5 gives "5 coins".
    const std::string* form = FindText(*instance->currentLanguageModule, PluralKeyString(key, PluralCategoryOf(language, n)));
    if (!form) form = FindText(*instance->currentLanguageModule, PluralKeyString(key, PluralCategory::other));
    const LanguageDataModule* english = English();
    if (!form && english)
        form = FindText(*english, PluralKeyString(key, PluralCategoryOf(Language::English, n)));
    return form ? Replace(*form, "{n}", std::to_string(n)) : "";
}
