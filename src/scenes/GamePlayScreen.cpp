#include "scenes/GamePlayScreen.h"

#include "board/GameControl.h"
#include "platform/core/Engine.h"

GamePlayScreen BuildGamePlayScreen(Engine& engine) {
    GamePlayScreen parts;
    parts.control = engine.CreateObject("GameControl")->AddComponent<GameControl>();
    parts.screen = engine.CreateObject("GamePlay");
    parts.screen->SetActive(false);
    return parts;
}
