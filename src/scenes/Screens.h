// The screens of the main scene besides the gameplay screen, one builder each. Each returns
// the screen's root (hidden), centred on the screen canvas.
#pragma once

class Engine;
class GameObject;
class Transform;

GameObject* BuildMenuScreen(Engine& engine, Transform& canvas);
GameObject* BuildSelectLevelScreen(Engine& engine, Transform& canvas);
GameObject* BuildStatisticsScreen(Engine& engine, Transform& canvas);
GameObject* BuildWinPopup(Engine& engine, Transform& canvas);
GameObject* BuildPausePopup(Engine& engine, Transform& canvas);
GameObject* BuildShopPopup(Engine& engine, Transform& canvas);
GameObject* BuildShareScreen(Engine& engine, Transform& canvas);
GameObject* BuildEditorScreen(Engine& engine, Transform& canvas);
GameObject* BuildDailyScreen(Engine& engine, Transform& canvas);
