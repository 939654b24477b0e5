// Bends the board's first segment onto the first dot the rules let it go to, for the SDL scene
// tests that need something undone on screen; false when no segment bends anywhere.
#pragma once

#include <cstddef>

#include "board/GameControl.h"
#include "board/Line.h"
#include "board/PointCell.h"
#include "rules/Board.h"

inline bool BendFirstSegment() {
    GameControl& board = *GameControl::instance;
    if (board.listLine.empty()) return false;
    Line* line = board.listLine.front();
    const rules::Board model = board.boardModel();
    for (int target = 0; target < rules::kDotCount; ++target) {
        if (rules::CheckBend(model, {0, {line->pc1->id, line->pc2->id}, target}) != rules::Refusal::None) continue;
        line->BendOnto(board.listPointCell[static_cast<std::size_t>(target)]);
        return true;
    }
    return false;
}
