// What the board, the tutorial and the services ask of the game's flow, which sits above them:
// the game state, a change of it (which runs the change of screen, music and background), and
// whether a pause may be taken now. GameManager answers while it lives.
#pragma once

#include "data/GameData.h"
#include "data/GameState.h"

class GameFlow {
public:
    // Menu while no flow lives.
    static GameState State() { return gameData.flow ? gameData.flow->CurrentState() : GameState::Menu; }
    static void Change(GameState value) {
        if (gameData.flow) gameData.flow->ChangeState(value);
    }
    static bool CanPause() { return gameData.flow && gameData.flow->PauseAllowed(); }

protected:
    ~GameFlow() = default;
    virtual GameState CurrentState() const = 0;
    virtual void ChangeState(GameState value) = 0;
    virtual bool PauseAllowed() const = 0;
};
