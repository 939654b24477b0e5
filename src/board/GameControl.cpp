#include "board/GameControl.h"

#include "flow/GameManager.h"
#include "levels/LoadDataControl.h"
#include "platform/core/Engine.h"

GameControl* GameControl::instance = nullptr;

void GameControl::Awake() {
    engine().targetFrameRate(60);
    instance = this;
    LoadDataControl::LoadAllLevel(GameMode::Normal);
    LoadDataControl::LoadAllLevel(GameMode::Copy);
    LoadDataControl::LoadAllLevel(GameMode::Double);
    LoadDataControl::LoadLanguage();
}

void GameControl::Start() { GameManager::gameState(GameState::Menu); }

void GameControl::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void GameControl::StartNewLevel() {}

void GameControl::NextLevel() {}
