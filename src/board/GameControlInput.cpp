// Touch editing on the board controller's side: the drag point that follows the finger (or
// the keyboard) and snaps onto dots, the release that ends a drag, Double mode's double tap,
// and the counters.
#include <string>
#include <utility>

#include "audio/AudioManager.h"
#include "board/GameControl.h"
#include "board/Line.h"
#include "board/LinePick.h"
#include "board/PointCell.h"
#include "board/TutorialGate.h"
#include "data/GameFlow.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"

namespace {
constexpr float kSnapRadius = 0.5f;
constexpr float kSearchStart = 100;
const Vector3 kCrossParked{9999, 0, 0};
}  // namespace

void GameControl::Update() {
    if (GameFlow::State() == GameState::Playing) {
        KeyboardPlay();
        DragSelectedLine();
        if (engine().input().GetMouseButtonUp() || std::exchange(keyboardDrop_, false)) ReleaseSelectedLine();
        SwitchLineTypeOnDoubleTap();
    } else {
        // Out of play (pause, win, a popup) no drag goes on: its release would be lost.
        CancelDrag();
    }
    RefreshCounters();
}

void GameControl::CancelDrag() {
    Line* line = selectedLine.get();
    if (!line) return;
    midPointRender->enabled(false);
    crossSprite->transform().position(kCrossParked);
    line->OnMouseRelease(false);
    selectedLine = nullptr;
    keyboardPoint_.reset();
}

void GameControl::DragSelectedLine() {
    Line* line = selectedLine.get();
    if (!line) {
        midPointRender->enabled(false);
        keyboardPoint_.reset();
        return;
    }
    Vector3 p;
    if (keyboardPoint_) {
        p = *keyboardPoint_;
    } else {
        p = engine().camera().ScreenToWorldPoint(engine().input().mousePosition());
        p.z = 0;
        p += DragOffset();
    }
    GetNearestPointCell(p);
    if (minDistance <= kSnapRadius) {
        midPoint->position(nearestPointCell->transform().position());
        releaseCandidate_ = nearestPointCell != line->pc1 && nearestPointCell != line->pc2;
    } else {
        midPoint->position(p);
        releaseCandidate_ = false;
    }
    line->midPoint = midPoint->position();
    midPointRender->enabled(true);
}

void GameControl::ReleaseSelectedLine() {
    midPointRender->enabled(false);
    crossSprite->transform().position(kCrossParked);
    Line* line = selectedLine.get();
    if (!line) return;

    // The legs are judged where the finger is lifted: the drag point has just moved there, and
    // the segment's own crossing test may not have run since.
    line->FindCrossing();
    bool flag = releaseCandidate_;
    if (TutorialGate* t = tutorial(); t && t->haveTutorial) {
        if (nearestPointCell != t->pcTarget) {
            flag = false;
        } else if (flag && isLineAMatchLineB(line->pc1, line->pc2, t->pc1, t->pc2)) {
            ++t->tutorialStep;
        } else {
            flag = false;
        }
    }
    line->OnMouseRelease(flag);
    selectedLine = nullptr;
    keyboardPoint_.reset();

    if (isHinting && flag && hintTargetPointCell) {
        if (nearestPointCell == hintTargetPointCell)
            ++hintStep;
        else
            StopHint();
    }
}

void GameControl::SwitchLineTypeOnDoubleTap() {
    for (const Touch& touch : engine().input().touches()) {
        if (touch.phase != TouchPhase::Began || touch.tapCount != 2) continue;
        SwitchLineType();
    }
}

void GameControl::SwitchLineType() {
    // The won figure keeps its colours and drawing order until the popup comes.
    if (gameData.currentGameMode != GameMode::Double || isWinning_) return;
    // A segment held from the old set (picked by this very tap, or by another finger) goes
    // back: a drag never carries over into the other set.
    CancelDrag();
    mainLineType(_mainLineType == LineType::init_line_2 ? LineType::init_line_1 : LineType::init_line_2);
    AudioManager::PlaySound(AudioClipType::AC_CHANGE_LINE);
    if (TutorialGate* t = tutorial(); t && t->haveTutorial && t->tutorialStep == 1) t->tutorialStep = 2;
}

void GameControl::RefreshCounters() {
    // The shop, a watched video and a win change the record too; the badge of the hint button
    // (count, coin or advert) follows whatever changed it.
    bool changed = false;
    if (gameData.dataSave.coinCount != coinTemp) {
        coinTemp = gameData.dataSave.coinCount;
        tCoinValue->text = std::to_string(coinTemp);
        changed = true;
    }
    if (gameData.dataSave.hintCount != hintCountTemp) {
        hintCountTemp = gameData.dataSave.hintCount;
        tHintCount->text = std::to_string(hintCountTemp);
        changed = true;
    }
    if (changed) refHint();
}

Line* GameControl::LineAtPress(Vector2 world) const {
    std::vector<Line*> active;
    std::vector<LinePick::TouchArea> areas;
    for (Line* line : listLine) {
        if (line->lineType() != _mainLineType || !line->col->isActiveAndEnabled()) continue;
        active.push_back(line);
        areas.push_back(line->touchArea());
    }
    const int picked = LinePick::PickSegment(areas, world);
    return picked < 0 ? nullptr : active[static_cast<std::size_t>(picked)];
}

Vector3 GameControl::DragOffset() const {
    return engine().input().usingMouse() ? Vector3{} : fingerDistance;
}

void GameControl::GetNearestPointCell(Vector3 pos) {
    float best = kSearchStart;
    for (PointCell* pc : listPointCell) {
        const float d = Vector3::Distance(pc->transform().position(), pos);
        if (d < best) {
            minDistance = d;
            nearestPointCell = pc;
            best = d;
        }
    }
}
