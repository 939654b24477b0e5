/*
 * Steps through the languages that have a loaded table, wrapping at both ends, and rewrites the
 * label after each step.
 */
#include "flow/LanguagePicker.h"

#include <vector>

#include "audio/AudioManager.h"
#include "platform/ui/Text.h"
#include "texts/LanguageManager.h"

void LanguagePicker::Step(int by) {
    AudioManager::PlaySound(AudioClipType::AC_BUTTON);
    LanguageManager* texts = LanguageManager::instance;
    if (!texts) return;
    std::vector<Language> shipped;  // in the picker's order
    for (const LanguageInfo& info : kLanguages)
        if (LanguageManager::languageDict.count(info.language)) shipped.push_back(info.language);
    if (shipped.empty()) return;
    size_t at = 0;
    while (at < shipped.size() && shipped[at] != LanguageManager::CurrentLanguage()) ++at;
    const int count = int(shipped.size()), from = at < shipped.size() ? int(at) : 0;
    // Adding count before the second % keeps the index from going negative: with 3 languages, from
    // 0 and by -1 give (-1 + 3) % 3 = 2, the last one.
    texts->SetLanguage(shipped[size_t(((from + by) % count + count) % count)]);
    ShowName();
}

void LanguagePicker::ShowName() {
    if (tName) tName->text = LanguageManager::NameOf(LanguageManager::CurrentLanguage());
}
