// The scripted tutorials of level 1 in Normal and Double mode: while one runs, the board
// accepts only the move its step asks for. Reached as GameConfig::instance->tutorialControl.
#pragma once

#include <cstdint>

#include "levels/GameMode.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class PointCell;
class Text;

class TutorialControl : public Component {
public:
    PointCell* pcTarget = nullptr;
    PointCell* pc1 = nullptr;
    PointCell* pc2 = nullptr;
    Text* notice = nullptr;
    int32_t tutorialStep = 0;
    GameObject* mask = nullptr;
    bool haveTutorial = false;
    Transform* tutorialHand = nullptr;
    Vector3 tutorialHandStartPos;
    Vector3 tutorialHandEndPos;

    // Called by the board once level 1 of Normal or Double is built.
    void StartTutorial(GameMode mode);
    void IncreaseTutorialStep() { ++tutorialStep; }
};
