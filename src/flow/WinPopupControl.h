// The win popup over the board: names the won level and its score against the par, gives a
// perfect win its star, unlocks the next level and pays the first-win coins as it opens, and
// leads on to the next level, or to the menu after the mode's last level. A daily puzzle's win
// marks its day solved instead (the first time paying the same coins), shows the streak and
// leads back to the daily screen.
#pragma once

#include "platform/core/Component.h"

class Image;
class Text;

class WinPopupControl : public Component {
public:
    Text* tCaption = nullptr;  // "Level" over the number, or the daily puzzle's name
    Text* tLevel = nullptr;
    Text* tCompleted = nullptr;
    Text* tFirstTimeCoins = nullptr;
    Text* tCoinAddValue = nullptr;
    Image* iCoinIcon = nullptr;
    Text* tScore = nullptr;             // the bends made against the par
    GameObject* starEarned = nullptr;   // the badge's star, bright for a perfect win
    GameObject* starMissed = nullptr;   // and pale for any other
    // scene: a full-screen catcher under the popup, shown with it, so nothing under the
    // popup (the board's bars) takes a press; the popup itself pops from scale 0.
    GameObject* touchBlocker = nullptr;

    static constexpr int kFirstWinCoins = 10;

    void Next();
    void Share();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowDailyWin();
};
