// What the board reads of a running tutorial and moves on: whether a script runs, its step, and
// the segment and dot the step asks for. TutorialControl, which sits above the board, is one.
#pragma once

#include <cstdint>

#include "data/GameMode.h"

class PointCell;

class TutorialGate {
public:
    PointCell* pcTarget = nullptr;  // the dot the current step's segment must be dropped on
    PointCell* pc1 = nullptr;       // the ends of that segment
    PointCell* pc2 = nullptr;
    int32_t tutorialStep = 0;    // the board adds one for each accepted move
    bool haveTutorial = false;  // a script runs; the board and its buttons read it

    // Called by the board once level 1 of Normal or Double is built.
    virtual void StartTutorial(GameMode mode) = 0;

protected:
    ~TutorialGate() = default;
};
