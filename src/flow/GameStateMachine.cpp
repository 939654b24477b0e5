// GameManager's state machine: each state's music, background and screen, and the fade
// into play. The steps of the new state run before it is stored, so handlers they run still
// read the old state.
#include <memory>

#include "audio/AudioManager.h"
#include "board/GameControl.h"
#include "flow/GameManager.h"
#include "flow/PopupManager.h"
#include "looks/BackgroundControl.h"
#include "looks/GameCanvas.h"
#include "looks/GameConfig.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "tutorial/TutorialControl.h"

namespace {

void ShowPopup(PopupName name, bool closeOther, bool effectOld, bool effectNew, bool showCoin) {
    if (PopupManager::instance) PopupManager::instance->ShowPopup(name, closeOther, effectOld, effectNew, showCoin);
}

void Background(bool blur, float time) {
    if (BackgroundControl::instance) BackgroundControl::instance->ChangeBackground(blur, time);
}

}  // namespace

GameState GameManager::gameState() { return instance ? instance->_gameState : GameState::Menu; }

void GameManager::gameState(GameState value) {
    if (!instance) return;
    switch (value) {
        case GameState::Menu:
            // Whatever the board still had pending ends here, not later on the menu.
            if (GameControl::instance) GameControl::instance->LeaveLevel();
            gameData.dailyLevel.reset();
            AudioManager::PlayMusic(AudioClipType::AC_BGM_MENU);
            ShowPopup(PopupName::Menu, true, true, true, true);
            Background(true, 0.4f);
            break;
        case GameState::SelectLevel:
            gameData.dailyLevel.reset();
            Background(true, 0.4f);
            ShowPopup(PopupName::SelectLevel, true, true, true, true);
            break;
        case GameState::Playing:
            Background(false, 1.0f);
            instance->FadeIntoPlay();
            break;
        case GameState::Win: ShowPopup(PopupName::Win, false, false, false, false); break;
        case GameState::Pause: ShowPopup(PopupName::Pause, false, false, true, false); break;
        case GameState::Shopping: ShowPopup(PopupName::Shop, false, false, true, false); break;
        case GameState::Sharing:
            gameData.dailyLevel.reset();
            Background(true, 0.4f);
            ShowPopup(PopupName::Share, true, true, true, false);
            break;
        case GameState::Making:
            Background(true, 0.4f);
            ShowPopup(PopupName::Editor, true, true, true, false);
            break;
        case GameState::Daily:
            if (GameControl::instance) GameControl::instance->LeaveLevel();
            gameData.dailyLevel.reset();
            AudioManager::PlayMusic(AudioClipType::AC_BGM_MENU);
            Background(true, 0.4f);
            ShowPopup(PopupName::Daily, true, true, true, true);
            break;
    }
    instance->_gameState = value;
}

void GameManager::FadeIntoPlay() {
    GameCanvas* canvas = GameCanvas::instance;
    CanvasGroup* group = canvas ? canvas->canvasGroup : nullptr;
    auto value = std::make_shared<float>(1.0f);
    ++fades_;
    // The screens fading out take no presses: a back or menu press now would be undone by
    // the end of the fade, which shows the board over whatever screen that press brought.
    if (group) group->blocksRaycasts = false;
    Tween::To(
        gameObject(), [value] { return *value; },
        [value, group](float v) {
            *value = v;
            if (group) group->alpha = v;
        },
        0.0f, 1.0f)
        .OnComplete([this, canvas, group] {
            if (canvas && canvas->coinGroup && canvas->hintGroup) {
                Transform& coin = canvas->coinGroup->gameObject()->transform();
                Transform& hint = canvas->hintGroup->gameObject()->transform();
                coin.position({12, coin.position().y, 0});
                hint.position({-12, hint.position().y, 0});
            }
            --fades_;
            ShowPopup(PopupName::GamePlay, true, false, false, false);
            if (group) {
                group->alpha = 1;
                if (fades_ == 0) group->blocksRaycasts = true;
            }
        });
}

bool GameManager::CanPause() {
    if (gameState() != GameState::Playing || fadingIntoPlay()) return false;
    if (GameConfig::instance && GameConfig::instance->tutorialControl &&
        GameConfig::instance->tutorialControl->haveTutorial)
        return false;
    // Nor while a segment is held: the pointer (or the keys) holding it lets it go, not a pause.
    const GameControl* board = GameControl::instance;
    return !(board && (board->isWinSequenceRunning() || board->selectedLine));
}
