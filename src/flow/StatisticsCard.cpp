/*
 * Shows the statistics as a popup that PopupManager swaps with the menu. Each showing fills the
 * labels from StatisticsRows, and Update fills them again once the text service's revision differs
 * from the one last shown.
 */
#include "flow/StatisticsCard.h"

#include "audio/AudioManager.h"
#include "flow/GameManager.h"
#include "flow/PopupManager.h"
#include "flow/StatisticsRows.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "texts/LanguageManager.h"
#include "texts/ModeNames.h"

StatisticsCard* StatisticsCard::instance = nullptr;

void StatisticsCard::Awake() { instance = this; }

void StatisticsCard::OnDestroy() {
    // Cleared only by the card it names, so a late destroy cannot drop a newer one.
    if (instance == this) instance = nullptr;
}

void StatisticsCard::Open() {
    AudioManager::PlaySound(AudioClipType::AC_BUTTON);
    // Only from the menu at rest in its state: a press on the menu as it slides away after a
    // mode's press would cover the level list that the state shows.
    if (GameManager::gameState() != GameState::Menu || !PopupManager::instance ||
        PopupManager::instance->showingPopup != PopupName::Menu)
        return;
    PopupManager::instance->ShowPopup(PopupName::Statistics, true, true, true, true);
}

void StatisticsCard::Close() {
    AudioManager::PlaySound(AudioClipType::AC_BUTTON);
    // isOpen has already ruled out a null PopupManager.
    if (isOpen()) PopupManager::instance->ShowPopup(PopupName::Menu, true, true, true, true);
}

bool StatisticsCard::isOpen() {
    return PopupManager::instance && PopupManager::instance->showingPopup == PopupName::Statistics;
}

void StatisticsCard::OnEnable() { Fill(); }

void StatisticsCard::Update() {
    if (LanguageManager::instance && LanguageManager::instance->revision() != filledAt_) Fill();
}

void StatisticsCard::Fill() {
    // Without this Update would refill on every frame after a language change.
    if (LanguageManager::instance) filledAt_ = LanguageManager::instance->revision();
    // Column m shows the mode whose enum value is m, so the heads must stand in that order.
    for (std::size_t m = 0; m < modeNames.size(); ++m)
        modeNames[m]->text = LanguageManager::GetText(ModeNameKey(GameMode(m)));
    const std::vector<StatisticsRow> content = StatisticsRows();
    // Stops at the shorter list: with four label rows, the fifth entry, the best streak, is left
    // out.
    for (std::size_t r = 0; r < rows.size() && r < content.size(); ++r) {
        rows[r].label->text = LanguageManager::GetText(content[r].label);
        // The hints row has one value and the levels row three, so each row sets its own count.
        for (std::size_t v = 0; v < rows[r].values.size() && v < content[r].values.size(); ++v)
            rows[r].values[v]->text = content[r].values[v];
    }
}
