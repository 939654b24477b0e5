// The segment's touch handlers: the pick-up, the drop (a bend, or the elastic spring back, as
// the rules answer) and the end of the spring back.
#include "audio/AudioManager.h"
#include "board/GameControl.h"
#include "board/Line.h"
#include "board/PointCell.h"
#include "board/TutorialGate.h"
#include "data/GameFlow.h"
#include "looks/GameConfig.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace {
constexpr float kNewLineWidth = 0.2f;
constexpr float kDestroyDelay = 0.04f;
const Vector3 kCrossParked{9999, 0, 0};
}  // namespace

void Line::OnMouseDown() {
    // The press reaches the topmost touch area under it; the board hands it to the segment the
    // player means, which may be another one whose area holds the press too.
    const Vector3 press = engine().camera().ScreenToWorldPoint(engine().input().pressPosition());
    if (Line* picked = GameControl::instance->LineAtPress({press.x, press.y})) picked->PickUp();
}

LinePick::TouchArea Line::touchArea() const {
    const std::vector<LinePick::TouchArea> areas = AreasAlong(col->points);
    // Before its first straight frame the collider has no points and holds no press.
    if (areas.empty()) return {{9999, 9999}, {9999, 9999}, 0};
    return {areas.front().end1, areas.back().end2, areas.front().radius};
}

std::vector<LinePick::TouchArea> Line::drawnAreas() const {
    std::vector<Vector2> drawn;
    for (const Vector3& p : pointList) drawn.push_back({p.x, p.y});
    return AreasAlong(drawn);
}

std::vector<LinePick::TouchArea> Line::AreasAlong(const std::vector<Vector2>& points) const {
    const Transform& t = transform();
    auto toWorld = [&](Vector2 p) {
        const Vector3 w = t.TransformPoint({p.x, p.y, 0});
        return Vector2{w.x, w.y};
    };
    const Vector3 s = t.lossyScale();
    const float radius = col->edgeRadius * std::max(std::abs(s.x), std::abs(s.y));
    std::vector<LinePick::TouchArea> areas;
    for (std::size_t i = 1; i < points.size(); ++i) areas.push_back({toWorld(points[i - 1]), toWorld(points[i]), radius});
    return areas;
}

void Line::PickUp() {
    GameControl* board = GameControl::instance;
    if (GameFlow::State() != GameState::Playing || _lineType != board->mainLineType()) return;
    // The won figure stays as the win sequence lit it until the popup comes, and level 1
    // stays as its tutorial needs it until the tutorial starts.
    if (board->isWinSequenceRunning() || board->isTutorialPending()) return;
    const TutorialGate* tutorial = GameConfig::instance->tutorialGate;
    if (tutorial && tutorial->haveTutorial &&
        !board->isLineAMatchLineB(pc1, pc2, tutorial->pc1, tutorial->pc2))
        return;
    board->midPointRender->color(lineSprite->color());
    if (board->selectedLine || !board->canClickLine || !canChooseThisLine) return;
    pc1->SetColor(lineSprite->color());
    pc2->SetColor(lineSprite->color());
    pc1->ScaleRingIn();
    pc2->ScaleRingIn();
    point1 = pc1->transform().position();
    point2 = pc2->transform().position();
    isBeizer = false;
    haveMidPoint = true;
    board->HoldLine(this);
}

void Line::OnMouseRelease(bool createNewLine) {
    GameControl* board = GameControl::instance;
    point1 = pc1->transform().position();
    point2 = pc2->transform().position();
    board->crossSprite->transform().position(kCrossParked);

    PointCell* pcNew = board->nearestPointCell;
    if (!createNewLine || board->DropRefusal(*this, pcNew->id) != rules::Refusal::None) {
        pc1->ScaleRingZero();
        pc2->ScaleRingZero();
        isBeizer = true;
        const Vector3 centre{(point1.x + point2.x) / 2, (point1.y + point2.y) / 2, 0};
        Tween::To(gameObject(), [this] { return midPoint; }, [this](Vector3 v) { midPoint = v; }, centre,
                  kSpringBackTime)
            .Ease(Ease::OutElastic)
            .OnComplete([this] { OnEndMouseUp(); });
        canChooseThisLine = false;
        board->canClickLine = true;
        return;
    }

    // A new bend starts a new future: what this set's undo had taken back cannot come again.
    board->RedoListOf(_lineType).clear();
    BendOnto(pcNew);
}

void Line::BendOnto(PointCell* pcNew) {
    GameControl* board = GameControl::instance;
    AudioManager::PlaySound(AudioClipType::AC_TOUCHEND_CORRECT);
    pc1->ScaleRingOut();
    pc2->ScaleRingOut();

    const rules::Move move{RulesSet(_lineType), {pc1->id, pc2->id}, pcNew->id};
    board->RecordBend(move);

    // The two legs the rules make, each drawn from where this segment's end is drawn.
    const std::array<rules::Segment, 2> legs = rules::Legs(move.segment, move.target);
    auto makeLeg = [&](rules::Segment leg, Vector3 from) {
        Line* line = board->CreateLine(from, pcNew->transform().position(), kNewLineWidth);
        line->transform().SetParent(board->card, true);
        line->pc1 = board->listPointCell[static_cast<std::size_t>(leg.pc1)];
        line->pc2 = board->listPointCell[static_cast<std::size_t>(leg.pc2)];
        line->lineType(_lineType);
        line->InitLine();
        return line;
    };
    Line* first = makeLeg(legs[0], point1);
    Line* second = makeLeg(legs[1], point2);

    board->canClickLine = true;
    pcNew->isEnablePoint(true);

    board->listLine.push_back(first);
    board->listLine.push_back(second);
    std::erase(board->listLine, this);
    engine().Destroy(gameObject(), kDestroyDelay);

    board->CheckWin2();
}

void Line::OnEndMouseUp() {
    canChooseThisLine = true;
    isBeizer = false;
    haveMidPoint = false;
}
