/*
 * Keeps a label, or whatever a refill callback writes, in step with the chosen language by
 * comparing the revision last filled with the text service's current one on each update.
 */
#include "scenes/TableText.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "texts/LanguageManager.h"

void TableText::Fill() {
    // Read before filledAt_ is overwritten: zero means no earlier fill, so a refill callback is
    // skipped the first time.
    const bool change = LanguageManager::instance && filledAt_ != 0;
    if (LanguageManager::instance) filledAt_ = LanguageManager::instance->revision();
    if (refill) {
        if (change) refill();
        return;
    }
    if (!label) return;
    std::string text = LanguageManager::GetText(key);
    // Texts made to run on into a number ("Level ") stand alone here.
    while (!text.empty() && text.back() == ' ') text.pop_back();
    // With no text found, the label keeps the words it was built with.
    if (!text.empty()) label->text = text;
}

void TableText::Update() {
    if (LanguageManager::instance && LanguageManager::instance->revision() != filledAt_) Fill();
}

void OnLanguageChange(GameObject& owner, std::function<void()> refill) {
    owner.AddComponent<TableText>()->refill = std::move(refill);
}

TableText* FillFromTable(Text& label, LanguageKey key) {
    auto* fill = label.gameObject()->AddComponent<TableText>();
    fill->key = key;
    fill->label = &label;
    return fill;
}
