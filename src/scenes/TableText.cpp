#include "scenes/TableText.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "texts/LanguageManager.h"

void TableText::Start() {
    if (!label) return;
    std::string text = LanguageManager::GetText(key);
    // Texts made to run on into a number ("Level ") stand alone here.
    while (!text.empty() && text.back() == ' ') text.pop_back();
    if (!text.empty()) label->text = text;
}

void FillFromTable(Text& label, LanguageKey key) {
    auto* fill = label.gameObject()->AddComponent<TableText>();
    fill->key = key;
    fill->label = &label;
}
