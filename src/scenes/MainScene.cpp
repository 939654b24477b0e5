#include "scenes/MainScene.h"

#include "flow/GameConfig.h"
#include "flow/GameManager.h"
#include "platform/core/Engine.h"
#include "scenes/GamePlayScreen.h"
#include "texts/LanguageManager.h"

void BuildMainScene(Engine& engine) {
    // The game manager comes first: its creation loads the saved record, and its start (the
    // first-run step) must run before any other start handler reads the record.
    GameObject* managers = engine.CreateObject("Managers");
    managers->AddComponent<GameManager>();
    managers->AddComponent<GameConfig>();
    managers->AddComponent<LanguageManager>();
    BuildGamePlayScreen(engine);
}
