// The text service.
#include "texts/LanguageManager.h"

#include "data/GameData.h"
#include "platform/core/Log.h"

LanguageManager* LanguageManager::instance = nullptr;
std::map<Language, LanguageDataModule> LanguageManager::languageDict;

void LanguageManager::OnDestroy() {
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
    currentLanguageModule = it == languageDict.end() ? nullptr : &it->second;
}

std::string LanguageManager::GetText(LanguageKey key) {
    if (!instance || !instance->currentLanguageModule) return "";
    const LanguageDataModule& table = *instance->currentLanguageModule;
    std::string_view name = LanguageKeyName(key);
    for (size_t i = 0; i < table.key.size(); ++i) {
        if (table.key[i] != name) continue;
        if (i < table.text.size()) return table.text[i];
        Log::Error("text table: key " + std::string(name) + " has no text");
        return "";
    }
    return "";
}
