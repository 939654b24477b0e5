/*
 * Polls the keys once a frame and hands a press to the control that owns the matching button, so
 * keyboard and pointer run the same code. The game state picks the receiver, and a receiver that
 * is unset or inactive leaves the key without effect. A separate query reports, without changing
 * anything, whether Back has nothing left to close.
 */
#include "flow/KeyboardShortcuts.h"

#include "ads/AdManager.h"
#include "board/GameControl.h"
#include "flow/DailyControl.h"
#include "flow/GameManager.h"
#include "flow/PauseButton.h"
#include "flow/PausePopup.h"
#include "flow/PopupManager.h"
#include "flow/EditorControl.h"
#include "flow/SelectLevelControl.h"
#include "flow/ShareControl.h"
#include "flow/ShopControl.h"
#include "flow/StatisticsCard.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"

void KeyboardShortcuts::Update() {
    const Input& input = engine().input();
    const bool coins = input.GetKeyDown(Key::C);
    if (!input.GetKeyDown(Key::Escape) && !input.GetKeyDown(Key::Back) && !coins) return;
    // Keys act on the topmost screen only: under the consent question or a full-screen ad
    // (which has its own close control) nothing answers them.
    if (AdManager::Instance && AdManager::Instance->IsCoveringGame()) return;
    // Handled before the state switch and returning at once, so C wins when it goes down in the
    // same frame as Escape. No game state is checked here.
    if (coins) {
        ShopControl::OpenShop();  // as the board's coin counter does
        return;
    }
    switch (GameManager::gameState()) {
        case GameState::Playing:
            // Escape first ends a drag; the next one pauses.
            if (!(GameControl::instance && GameControl::instance->TakesEscape())) PauseButton::Press();
            break;
        case GameState::SelectLevel:
            if (selectLevel && selectLevel->isActiveAndEnabled()) selectLevel->Back();
            break;
        case GameState::Daily:
            if (daily && daily->isActiveAndEnabled()) daily->Back();
            break;
        case GameState::Pause:
            if (pausePopup && pausePopup->isActiveAndEnabled()) pausePopup->Continue();
            break;
        case GameState::Shopping:
            if (shop && shop->isActiveAndEnabled()) shop->Close();
            break;
        case GameState::Sharing:
            if (share && share->isActiveAndEnabled()) share->Back();
            break;
        case GameState::Making:
            if (EditorControl::instance && EditorControl::instance->isActiveAndEnabled()) EditorControl::instance->Back();
            break;
        case GameState::Menu:
            if (StatisticsCard::isOpen()) StatisticsCard::Close();
            break;
        default: break;
    }
}

// The Menu state alone is not enough, since the statistics card is closed from within that same
// state: showingPopup must be Menu as well. While either manager does not exist the answer is
// false.
bool KeyboardShortcuts::BackLeavesGame() {
    if (AdManager::Instance && AdManager::Instance->IsCoveringGame()) return false;
    return GameManager::instance && GameManager::gameState() == GameState::Menu && PopupManager::instance &&
           PopupManager::instance->showingPopup == PopupName::Menu;
}
