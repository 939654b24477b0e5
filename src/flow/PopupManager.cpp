#include "flow/PopupManager.h"

#include "looks/GameCanvas.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

PopupManager* PopupManager::instance = nullptr;

namespace {
constexpr float kSlideTime = 0.4f;
// A world height to rise to, not a distance from the resting place.
constexpr float kOutY = 20.0f;
constexpr float kInFromBelow = 40.0f;
// The new screen sets off 0.25 s into the old one's 0.4 s exit, so the two overlap for 0.15 s.
constexpr float kInDelay = 0.25f;
constexpr float kCounterOutX = 12.0f;
}  // namespace

// Resting places must be read before a slide moves the screens, as later slides in end at them.
void PopupManager::Awake() {
    instance = this;
    for (PopupStruct& p : listPopup)
        if (p.popupObject) p.startPos = p.popupObject->transform().position();
}

void PopupManager::OnDestroy() {
    // A newer manager may have registered itself already; its pointer must survive the old one's
    // end.
    if (instance == this) instance = nullptr;
}

const PopupManager::PopupStruct* PopupManager::GetPopupStruct(PopupName name) const {
    for (const PopupStruct& p : listPopup)
        if (p.name == name) return &p;
    return nullptr;
}

void PopupManager::Hide(PopupName name) const {
    if (const PopupStruct* p = GetPopupStruct(name); p && p->popupObject) p->popupObject->SetActive(false);
}

void PopupManager::HidePopup(PopupName name) { Hide(name); }

// The only place that activates a screen, so the count covers every showing, even of one already
// active.
void PopupManager::Show(GameObject* screen) {
    if (!screen) return;
    ++showings_[screen];
    screen->SetActive(true);
}

void PopupManager::ShowPopup(PopupName name, bool closeOtherPopup, bool transitionEffectOld, bool transitionEffectNew,
                             bool showCoin) {
    const PopupStruct* oldEntry = GetPopupStruct(showingPopup);
    const PopupStruct* newEntry = GetPopupStruct(name);
    GameObject* oldObject = oldEntry ? oldEntry->popupObject : nullptr;
    GameObject* newObject = newEntry ? newEntry->popupObject : nullptr;

    // 1. The old screen slides up and out, then is hidden; a screen shown again in its own
    //    place does not leave.
    if (closeOtherPopup && transitionEffectOld && oldObject && oldObject != newObject) {
        const uint64_t shownBefore = showings_[oldObject];
        Tween::MoveY(oldObject, kOutY, kSlideTime)
            .Ease(Ease::InBack)
            .OnComplete([this, oldObject, newObject, name, transitionEffectNew, shownBefore] {
                if (showings_[oldObject] == shownBefore) oldObject->SetActive(false);
                // Screens that lead away from the board take it down with the win popup over it.
                if (name == PopupName::Menu || name == PopupName::Daily) {
                    Hide(PopupName::GamePlay);
                    Hide(PopupName::Win);
                }
                if (!transitionEffectNew) Show(newObject);
            });
    }
    // 2. The new screen is shown 40 below its resting place and slides up into it. One still
    //    shown (sliding out after a quick press, or shown again for another mode) is shown
    //    afresh, so its show hooks fill it for now.
    if (transitionEffectNew && newObject) {
        if (newObject->activeSelf()) newObject->SetActive(false);
        Show(newObject);
        newObject->transform().position(newEntry->startPos + Vector3(0, -kInFromBelow, 0));
        Tween::MoveY(newObject, newEntry->startPos.y, kSlideTime).Ease(Ease::OutBack).Delay(kInDelay);
    }
    // 3. Without transitions the swap is immediate.
    if (!transitionEffectNew && !transitionEffectOld) {
        if (closeOtherPopup && oldObject) oldObject->SetActive(false);
        Show(newObject);
    }
    // 4. The counters.
    MoveCounters(showCoin, transitionEffectOld && oldEntry);
    showingPopup = name;
}

void PopupManager::MoveCounters(bool showCoin, bool slideOld) const {
    GameCanvas* canvas = GameCanvas::instance;
    if (!canvas || !canvas->coinGroup || !canvas->hintGroup) return;
    GameObject* coin = canvas->coinGroup->gameObject();
    GameObject* hint = canvas->hintGroup->gameObject();
    const Vector3 coinRest = canvas->startCoinGroupPos;
    const Vector3 hintRest = canvas->startHintGroupPos;
    if (showCoin) {
        // The counters leave to opposite sides and then return. The resting place is captured by
        // value, since the completion runs after this method has returned.
        Tween::MoveX(coin, kCounterOutX, kSlideTime).OnComplete([coin, coinRest] {
            Tween::MoveX(coin, coinRest.x, kSlideTime);
        });
        Tween::MoveX(hint, -kCounterOutX, kSlideTime).OnComplete([hint, hintRest] {
            Tween::MoveX(hint, hintRest.x, kSlideTime);
        });
    } else if (slideOld) {
        // Put back at rest first, so the exit starts from there even if an earlier slide had left
        // the counter midway.
        coin->transform().position(coinRest);
        Tween::MoveX(coin, kCounterOutX, kSlideTime);
        hint->transform().position(hintRest);
        Tween::MoveX(hint, -kCounterOutX, kSlideTime);
    } else {
        // Zero duration: the counters go out of view with no visible slide.
        Tween::MoveX(coin, kCounterOutX, 0);
        Tween::MoveX(hint, -kCounterOutX, 0);
    }
}
