// The board's geometry questions and its rules, answered by the plain functions of
// rules/Geometry.h and rules/Board.h on the dots' world positions and ids, and the win sequence.
#include "audio/AudioManager.h"
#include "board/GameControl.h"
#include "board/Line.h"
#include "board/PointCell.h"
#include "data/GameFlow.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"
#include "rules/Board.h"
#include "rules/Geometry.h"

bool GameControl::isLineAMatchLineB(const PointCell* pcA1, const PointCell* pcA2, const PointCell* pcB1,
                                    const PointCell* pcB2) const {
    // Every caller passes main-card dots, whose ids are unique, so ids stand for the dots.
    // An unset dot (a tutorial step that names none yet) matches nothing.
    if (!pcA1 || !pcA2 || !pcB1 || !pcB2) return false;
    return rules::SameDots({pcA1->id, pcA2->id}, {pcB1->id, pcB2->id});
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

PointCell* GameControl::DotAt(Vector3 position) const {
    for (PointCell* pc : listPointCell)
        if (BoardGeometry::PointsEqual(pc->transform().position(), position)) return pc;
    return nullptr;
}

rules::Board GameControl::boardModel() const {
    rules::Board board;
    for (const Line* line : listLine) {
        const LineType type = line->lineType();
        if (type != LineType::init_line_1 && type != LineType::init_line_2) continue;
        board.sets[type == LineType::init_line_2 ? 1 : 0].push_back({line->pc1->id, line->pc2->id});
    }
    return board;
}

std::vector<rules::Segment> GameControl::goalModel() const {
    // Goal segments name main-card dots, so the board and the goal speak of the same ids.
    std::vector<rules::Segment> goal;
    goal.reserve(listLineGoal.size());
    for (const Line* line : listLineGoal) goal.push_back({line->pc1->id, line->pc2->id});
    return goal;
}

std::optional<rules::Blocker> GameControl::BendBlocker(const Line& line, int target) const {
    // The line's place in its set is its place among the lines of its type in listLine, the
    // order boardModel keeps.
    std::size_t index = 0;
    for (const Line* other : listLine) {
        if (other == &line) break;
        if (other->lineType() == line.lineType()) ++index;
    }
    return rules::FindBlocker(boardModel().sets[RulesSet(line.lineType())], index, target);
}

rules::Refusal GameControl::DropRefusal(const Line& line, int target) const {
    return rules::CheckBend(boardModel(), {RulesSet(line.lineType()), {line.pc1->id, line.pc2->id}, target});
}

void GameControl::CheckWin2() {
    if (!rules::IsWon(boardModel(), goalModel())) return;
    if (isWinning_) return;  // the figure was already won; its sequence is under way
    isWinning_ = true;
    winScore_ = {bendsMade(), levelPar(), hintUsed_};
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
