// One bend's undo record: the move of the board model that the bend made and whether its target
// dot was hidden before it. Made only by a bend, never edited afterwards.
#pragma once

#include "rules/Board.h"

struct UndoModule {
    // The bent segment's set, its ends as it had them (pc1, pc2) and the dot it went onto (pcNew).
    rules::Move move;
    bool clearDot = true;  // pcNew was hidden before the bend, so undo hides it again
};
