// The board's geometry questions, answered by the plain functions of Geometry.h and
// BoardRules.h on the dots' world positions and ids, and the win sequence they lead to.
#include "audio/AudioManager.h"
#include "board/BoardRules.h"
#include "board/GameControl.h"
#include "board/Geometry.h"
#include "board/Line.h"
#include "board/PointCell.h"
#include "data/GameFlow.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace {
constexpr float kLightStartX = -12;
constexpr float kLightEndX = 12;
constexpr float kLightSweepTime = 4;
constexpr float kWinDelay = 2;

std::vector<BoardRules::Segment> Segments(const std::vector<Line*>& lines) {
    std::vector<BoardRules::Segment> out;
    out.reserve(lines.size());
    for (const Line* line : lines) out.push_back({line->pc1->id, line->pc2->id});
    return out;
}
}  // namespace

bool GameControl::isLineAMatchLineB(const PointCell* pcA1, const PointCell* pcA2, const PointCell* pcB1,
                                    const PointCell* pcB2) const {
    // Every caller passes main-card dots, whose ids are unique, so ids stand for the dots.
    // An unset dot (a tutorial step that names none yet) matches nothing.
    if (!pcA1 || !pcA2 || !pcB1 || !pcB2) return false;
    return BoardRules::isLineAMatchLineB(pcA1->id, pcA2->id, pcB1->id, pcB2->id);
}

bool GameControl::IsCBetweenAB(Vector3 point1, Vector3 point2, Vector3 pointCheck) const {
    return BoardGeometry::IsCBetweenAB(point1, point2, pointCheck);
}

bool GameControl::LineAIsPartOfLineB(Vector3 A1, Vector3 A2, Vector3 B1, Vector3 B2) const {
    return BoardGeometry::LineAIsPartOfLineB(A1, A2, B1, B2);
}

bool GameControl::LineAIsPartOfLineB(const PointCell* pcA1, const PointCell* pcA2, const PointCell* pcB1,
                                     const PointCell* pcB2) const {
    return BoardGeometry::LineAIsPartOfLineB(pcA1->transform().position(), pcA2->transform().position(),
                                             pcB1->transform().position(), pcB2->transform().position());
}

Vector3 GameControl::CrossPoint(Vector3 p1, Vector3 p2, Vector3 pCheck1, Vector3 pCheck2) const {
    return BoardGeometry::CrossPoint(p1, p2, pCheck1, pCheck2);
}

Vector3 GameControl::CrossPoint(const PointCell* p1, const PointCell* p2, const PointCell* pCheck1,
                                const PointCell* pCheck2) const {
    using BoardRules::DotPosition;
    const Vector3 x = BoardGeometry::CrossPoint(DotPosition(p1->id), DotPosition(p2->id), DotPosition(pCheck1->id),
                                                DotPosition(pCheck2->id));
    return x.x == BoardGeometry::kNoCross ? x : card->TransformPoint(x);
}

PointCell* GameControl::DotAt(Vector3 position) const {
    for (PointCell* pc : listPointCell)
        if (BoardGeometry::PointsEqual(pc->transform().position(), position)) return pc;
    return nullptr;
}

void GameControl::CheckWin2() {
    // Goal segments name main-card dots, so both lists speak of the same ids.
    if (!BoardRules::CheckWin2(Segments(listLine), Segments(listLineGoal))) return;
    if (isWinning_) return;  // the figure was already won; its sequence is under way
    isWinning_ = true;
    winCrt_ = StartCoroutine(WinSequence());
}

Routine GameControl::WinSequence() {
    for (Line* line : listLine) {
        line->lineRenderer->enabled(false);
        line->lineSprite->enabled(true);
        for (PointCell* pc : {line->pc1, line->pc2}) {
            pc->point->sortingOrder(PointCell::kOrderWin);
            pc->mask->enabled(true);
        }
        line->mask->enabled(true);
    }
    blackLayer->SetActive(true);
    lightEffect->transform().position({kLightStartX, 0, 0});
    Tween::MoveX(lightEffect, kLightEndX, kLightSweepTime);
    co_await WaitSeconds{kWinDelay};
    AudioManager::PlaySound(AudioClipType::AC_FINISH);
    GameFlow::Change(GameState::Win);
}
