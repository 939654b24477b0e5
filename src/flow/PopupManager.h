// Switches the screens of the main scene with their slide transitions, and slides the
// screen canvas's coin and hint counters out of view and back.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "flow/PopupName.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class PopupManager : public Component {
public:
    struct PopupStruct {
        PopupName name = PopupName::Noone;
        GameObject* popupObject = nullptr;
        Vector3 startPos;  // resting world position, taken at creation
    };

    std::vector<PopupStruct> listPopup;
    static PopupManager* instance;
    PopupName showingPopup = PopupName::Noone;

    // The first entry with that name, or none.
    const PopupStruct* GetPopupStruct(PopupName name) const;
    void ShowPopup(PopupName name, bool closeOtherPopup, bool transitionEffectOld, bool transitionEffectNew,
                   bool showCoin);
    // Hides the screen at once; showingPopup stays as it is.
    void HidePopup(PopupName name);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Hide(PopupName name) const;
    void Show(GameObject* screen);
    void MoveCounters(bool showCoin, bool slideOld) const;

    // How often each screen has been shown. A slide-out hides its screen at its end only if
    // the screen has not been shown again meanwhile (a quick Escape or double tap would
    // otherwise leave no screen at all).
    std::unordered_map<const GameObject*, uint64_t> showings_;
};
