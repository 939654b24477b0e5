// The board controller's creation, start and the building of the two dot grids.
#include "board/GameControl.h"

#include <string>

#include "board/PointCell.h"
#include "data/GameFlow.h"
#include "levels/LoadDataControl.h"
#include "looks/GameConfig.h"
#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// Sets up the board controller and its dots. Awake publishes the static pointer and loads the
// levels of three modes; Start then fills the counters, records where the bars stand and fills
// both dot lists, which the hint run later indexes by id.
GameControl* GameControl::instance = nullptr;

void GameControl::Awake() {
    engine().targetFrameRate(60);
    instance = this;
    LoadDataControl::LoadAllLevel(GameMode::Normal);
    LoadDataControl::LoadAllLevel(GameMode::Copy);
    LoadDataControl::LoadAllLevel(GameMode::Double);
    LoadDataControl::LoadLanguage();
    // HintSequence takes a non-empty init-line list as a changed board and rebuilds the level.
    listUndoModuleInitLine1.clear();
    listUndoModuleInitLine2.clear();
    listUndoModuleMirrorLine.clear();
}

void GameControl::Start() {
    listColorTemp = GameConfig::instance->listLineColors;
    mainLineType(LineType::init_line_1);

    tCoinValue->text = std::to_string(gameData.dataSave.coinCount);
    // With no hints left, refHint hides the badge without rewriting this text.
    tHintCount->text = std::to_string(gameData.dataSave.hintCount);
    refHint();

    startTopObjPos = topObj->transform().position();
    const Vector2 bottom = bottomRect->anchoredPosition();
    // Must be read before the next statement moves the bar away, or its resting place is lost.
    startBottomObjPos = {bottom.x, bottom.y, bottomRect->transform().localPosition().z};
    bottomRect->anchoredPosition({0, -1000});

    GameFlow::Change(GameState::Menu);

    listLine.clear();
    listLineGoal.clear();
    listPointCell.clear();
    listPointCellGoal.clear();
    BuildGrids();
}

// Row 0 is the top row and ids run 5 × r + col. Id 7 (row 1, column 2) lands at (c.x, c.y + 1.6)
// on the main card and, at half spacing, (g.x, g.y + 0.8) on the goal card.
void GameControl::BuildGrids() {
    const float d = pointCellDistance;
    const Vector3 c = card->position();
    const Vector3 g = goalCard->position();
    for (int r = 0; r < 5; ++r) {
        for (int col = 0; col < 5; ++col) {
            const float fc = static_cast<float>(col), fr = static_cast<float>(r);
            GameObject* main = engine().Instantiate(pointCellPrefap, {c.x - 2 * d + fc * d, c.y + 2 * d - fr * d, 0});
            main->transform().SetParent(card, true);
            auto* mainCell = main->GetComponent<PointCell>();
            listPointCell.push_back(mainCell);
            // The id is the list index, so the list must start empty.
            mainCell->id = static_cast<int>(listPointCell.size()) - 1;

            GameObject* goal = engine().Instantiate(pointCellPrefap, {g.x - d + fc * d / 2, g.y + d - fr * d / 2, 0});
            auto* goalCell = goal->GetComponent<PointCell>();
            listPointCellGoal.push_back(goalCell);
            goal->transform().SetParent(goalCard, true);
            goal->transform().localScale({0.5f, 0.5f, 0.5f});
            goalCell->id = static_cast<int>(listPointCellGoal.size()) - 1;
        }
    }
}

void GameControl::OnDestroy() {
    // Leaves the pointer alone if another controller has since taken it.
    if (instance == this) instance = nullptr;
}
