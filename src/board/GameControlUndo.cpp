// Undo: takes back the latest bend of the active set and lets the restored segment spring
// back from the dot it had been bent onto; redo bends it again.
#include "audio/AudioManager.h"
#include "board/GameControl.h"
#include "board/Line.h"
#include "board/PointCell.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"

namespace {
constexpr float kRestoredLineWidth = 0.2f;
}  // namespace

void GameControl::Undo() {
    if (!BarControlsLive()) return;
    AudioManager::PlaySound(AudioClipType::AC_BUTTON);
    if (!listUndoModuleMain || listUndoModuleMain->empty()) return;
    const rules::Move move = listUndoModuleMain->back().move;
    PointCell* pc1 = listPointCell[static_cast<std::size_t>(move.segment.pc1)];
    PointCell* pc2 = listPointCell[static_cast<std::size_t>(move.segment.pc2)];
    PointCell* pcNew = listPointCell[static_cast<std::size_t>(move.target)];
    const rules::Board before = rules::Unbend(boardModel(), move);

    // The board becomes what the rules give back: the two legs go, the segment returns at the
    // end of the list and springs back from the dot it was bent onto.
    ClearLine(pc1, pcNew);
    ClearLine(pc2, pcNew);
    RestoreDotAfterUndo(*pcNew, rules::ShownDots(before)[static_cast<std::size_t>(move.target)]);

    Line* s = CreateLine(pc1, pc2, kRestoredLineWidth);
    listLine.push_back(s);
    s->haveMidPoint = true;
    s->midPoint = pcNew->transform().position();
    s->lineType(LineTypeOfSet(move.set));
    s->InitLine();
    s->OnMouseRelease(false);

    if (isHinting) StopHint();
    listUndoModuleMain->pop_back();
    RedoListOf(LineTypeOfSet(move.set)).push_back(move);
}

void GameControl::Redo() {
    if (!BarControlsLive()) return;
    AudioManager::PlaySound(AudioClipType::AC_BUTTON);
    std::vector<rules::Move>& redo = RedoListOf(_mainLineType);
    if (redo.empty()) return;
    const rules::Move move = redo.back();
    Line* line = nullptr;
    for (Line* candidate : listLine)
        if (candidate->lineType() == _mainLineType && candidate->pc1->id == move.segment.pc1 &&
            candidate->pc2->id == move.segment.pc2)
            line = candidate;
    // Only the set's own bends change what it may bend, and undo put them back as they were;
    // should the board still refuse, the history is stale and goes rather than bending wrong.
    if (!line || rules::CheckBend(boardModel(), move) != rules::Refusal::None) {
        Log::Warning("board: the bend to redo no longer fits the board; the redo history is cleared");
        redo.clear();
        return;
    }
    if (isHinting) StopHint();
    redo.pop_back();
    line->BendOnto(listPointCell[static_cast<std::size_t>(move.target)]);
}

std::vector<rules::Move>& GameControl::RedoListOf(LineType type) {
    return type == LineType::init_line_2 ? listRedoInitLine2 : listRedoInitLine1;
}

void GameControl::RefreshRedoControl() {
    if (!bRedo) return;
    const bool something = !RedoListOf(_mainLineType).empty();
    if (bRedo->gameObject()->activeSelf() != something) bRedo->gameObject()->SetActive(something);
}

std::vector<UndoModule>& GameControl::UndoListOf(LineType type) {
    return type == LineType::init_line_2 ? listUndoModuleInitLine2 : listUndoModuleInitLine1;
}

void GameControl::RecordBend(const rules::Move& move) {
    UndoModule record;
    record.move = move;
    record.clearDot = !rules::ShownDots(boardModel())[static_cast<std::size_t>(move.target)];
    UndoListOf(LineTypeOfSet(move.set)).push_back(record);
}

void GameControl::RestoreDotAfterUndo(PointCell& dot, bool shown) {
    // The dot stays shown exactly while a segment still ends on it: one that ended there before
    // the bend, or one of the other set bent onto it since. It takes the look of a set ending
    // there, the active one first.
    if (!shown) {
        dot.isEnablePoint(false);
        return;
    }
    const Line* keeper = nullptr;
    for (const Line* line : listLine) {
        if (line->pc1 != &dot && line->pc2 != &dot) continue;
        if (!keeper || (line->lineType() == _mainLineType && keeper->lineType() != _mainLineType)) keeper = line;
    }
    if (!keeper) return;
    dot.isMainType(keeper->lineType() == _mainLineType);
    dot.SetColor(keeper->lineSprite->color());
}
