// The board controller: the two grids of dots, the segments, level set-up, touch editing,
// the win test, undo and hints. Lives on an object of the main scene that is never hidden.
#pragma once

#include "platform/core/Component.h"

class GameControl : public Component {
public:
    static GameControl* instance;
    GameObject* blackLayer = nullptr;  // the win's dark overlay

    // The gameplay screen's show hook starts a level with this.
    void StartNewLevel();
    // The win popup's Next sets up the next level with this.
    void NextLevel();
    // The 2-s wait between a winning bend and the win popup.
    bool isWinSequenceRunning() const { return false; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
