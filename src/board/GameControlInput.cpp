// Touch editing on the board controller's side: the drag point that follows the finger (or
// the keyboard) and snaps onto dots, the release that ends a drag, Double mode's double tap,
// and the counters.
#include <string>
#include <utility>

#include "audio/AudioManager.h"
#include "board/GameControl.h"
#include "board/Line.h"
#include "board/PointCell.h"
#include "board/TutorialGate.h"
#include "data/GameFlow.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ColliderWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "rules/LinePick.h"

namespace {
constexpr float kSnapRadius = 0.5f;
// How far a pointer may wander from its press and still be tapping, in world units.
constexpr float kTapSlop = 0.15f;
constexpr float kSearchStart = 100;
const Vector3 kCrossParked{9999, 0, 0};
}  // namespace

void GameControl::Update() {
    const Input& input = engine().input();
    NotePresses();
    // The window lost the input: the drag's release will never come.
    if (input.inputLost()) CancelDrag();
    if (GameFlow::State() == GameState::Playing) {
        KeyboardPlay();
        DragSelectedLine();
        // The pointer's lift drops only what a pointer holds; the keys drop what they hold.
        const bool keysHold = selectedLine && keyboardPoint_;
        if ((input.GetMouseButtonUp() && !keysHold) || std::exchange(keyboardDrop_, false)) ReleaseSelectedLine();
        SwitchLineTypeOnDoubleTap();
    } else {
        // Out of play (pause, win, a popup) no drag goes on: its release would be lost.
        CancelDrag();
    }
    RefreshCounters();
    RefreshBendCounter();
    RefreshRedoControl();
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
        if ((Vector2{p.x, p.y} - dragStart_).magnitude() > kTapSlop) dragMoved_ = true;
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

    // Whether the drop bends, the rules decide in OnMouseRelease at the dot it is lifted over.
    bool flag = releaseCandidate_ && dragMoved_;
    if (TutorialGate* t = tutorial(); t && t->haveTutorial) {
        if (nearestPointCell != t->pcTarget) {
            flag = false;
        } else if (flag && isLineAMatchLineB(line->pc1, line->pc2, t->pc1, t->pc2)) {
            ++t->tutorialStep;
        } else {
            flag = false;
        }
    }
    // Asked before the drop: OnMouseRelease below bends exactly then.
    const bool bends = flag && DropRefusal(*line, nearestPointCell->id) == rules::Refusal::None;
    line->OnMouseRelease(flag);
    selectedLine = nullptr;
    keyboardPoint_.reset();

    // A hint run moves on only when the bend it shows is made. A drop that bends nothing leaves
    // the board, and so the step, as they were; any other bend leaves the board the script no
    // longer fits, and ends the run.
    if (isHinting && bends && hintTargetPointCell) {
        if (nearestPointCell == hintTargetPointCell && isLineAMatchLineB(line->pc1, line->pc2, hintPc1_, hintPc2_))
            ++hintStep;
        else
            StopHint();
    }
}

void GameControl::HoldLine(Line* line) {
    canClickLine = false;
    selectedLine = RefTo(line);
    holdFrame_ = engine().time().frameCount();
    dragMoved_ = false;
    const Vector3 press = engine().camera().ScreenToWorldPoint(engine().input().pressPosition());
    dragStart_ = {press.x, press.y};
}

void GameControl::NotePresses() {
    boardDoubleTaps_ = 0;
    for (const Touch& touch : engine().input().touches()) {
        if (touch.phase != TouchPhase::Began) continue;
        const bool onControl = PressOnControl(touch.position);
        if (touch.tapCount == 2 && !onControl && !lastPressOnControl_) ++boardDoubleTaps_;
        lastPressOnControl_ = onControl;
    }
}

bool GameControl::PressOnControl(Vector2 screen) {
    if (engine().eventSystem().ButtonAt(engine(), screen)) return true;
    const Vector3 world = engine().camera().ScreenToWorldPoint(screen);
    const Collider2D* hit = engine().colliders().HitTest(engine(), {world.x, world.y});
    return hit && !hit->gameObject()->GetComponent<Line>();
}

void GameControl::SwitchLineTypeOnDoubleTap() {
    for (int i = 0; i < boardDoubleTaps_; ++i) {
        // A segment another pointer (or the keys) held before this tap stays held; one this very
        // tap picked up goes back with the switch.
        if (selectedLine && holdFrame_ != engine().time().frameCount()) return;
        SwitchLineType();
    }
}

void GameControl::SwitchLineType() {
    // The won figure keeps its colours and drawing order until the popup comes.
    if (gameData.currentGameMode != GameMode::Double || isWinning_) return;
    // A segment held from the old set (picked by this very tap, or held by the keys that press
    // S) goes back: a drag never carries over into the other set.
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
    std::vector<LinePick::TouchArea> areas, springing;
    for (Line* line : listLine) {
        if (line->lineType() != _mainLineType || !line->col->isActiveAndEnabled()) continue;
        active.push_back(line);
        areas.push_back(line->touchArea());
        if (line->canChooseThisLine) continue;
        springing.push_back(areas.back());
        for (const LinePick::TouchArea& area : line->drawnAreas()) springing.push_back(area);
    }
    // A segment springing back takes a press wherever it is drawn or comes to rest, and
    // refuses it: the press goes to no segment under it either.
    if (LinePick::PickSegment(springing, world) >= 0) return nullptr;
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
