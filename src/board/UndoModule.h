// One bend's undo record: the bent segment's ends, the dot it went onto and how that dot
// looked before. Made only by a bend, never edited afterwards.
#pragma once

#include "board/LineType.h"
#include "platform/core/Math.h"

class PointCell;

struct UndoModule {
    PointCell* pc1 = nullptr;
    PointCell* pc2 = nullptr;
    PointCell* pcNew = nullptr;
    bool clearDot = true;  // pcNew was hidden before the bend, so undo hides it again
    LineType lineType = LineType::goal_line;
    bool pcNewIsMainType = false;
    Color pcNewColor{0, 0, 0, 0};
};
