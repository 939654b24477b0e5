// Undo: takes back the latest bend of the active set and lets the restored segment spring
// back from the dot it had been bent onto.
#include "audio/AudioManager.h"
#include "board/GameControl.h"
#include "board/Line.h"
#include "board/PointCell.h"
#include "platform/render/SpriteRenderer.h"

namespace {
constexpr float kRestoredLineWidth = 0.2f;
}  // namespace

void GameControl::Undo() {
    if (!BarControlsLive()) return;
    AudioManager::PlaySound(AudioClipType::AC_BUTTON);
    if (!listUndoModuleMain || listUndoModuleMain->empty()) return;
    const UndoModule r = listUndoModuleMain->back();

    ClearLine(r.pc1, r.pcNew);
    ClearLine(r.pc2, r.pcNew);
    RestoreDotAfterUndo(r);

    Line* s = CreateLine(r.pc1, r.pc2, kRestoredLineWidth);
    listLine.push_back(s);
    s->haveMidPoint = true;
    s->midPoint = r.pcNew->transform().position();
    s->lineType(r.lineType);
    s->InitLine();
    s->OnMouseRelease(false);

    if (isHinting) StopHint();
    listUndoModuleMain->pop_back();
}

std::vector<UndoModule>& GameControl::UndoListOf(LineType type) {
    return type == LineType::init_line_2 ? listUndoModuleInitLine2 : listUndoModuleInitLine1;
}

void GameControl::RestoreDotAfterUndo(const UndoModule& r) {
    PointCell* dot = r.pcNew;
    dot->isMainType(r.pcNewIsMainType);
    dot->SetColor(r.pcNewColor);
    // The dot stays shown exactly while a segment still ends on it: one that ended there before
    // the bend, or one of the other set bent onto it since (whose own undo found it shown).
    Line* keeper = nullptr;
    for (Line* line : listLine) {
        if (line->pc1 != dot && line->pc2 != dot) continue;
        if (!keeper || (line->lineType() == _mainLineType && keeper->lineType() != _mainLineType)) keeper = line;
    }
    if (!keeper) {
        dot->isEnablePoint(false);
        return;
    }
    if (!r.clearDot) return;  // it looks as it did before the bend
    dot->isMainType(keeper->lineType() == _mainLineType);
    dot->SetColor(keeper->lineSprite->color());
}
