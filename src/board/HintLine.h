// The hint arrow: a line that grows from the middle of the segment to move to its target dot
// in half a second, then an arrow head on the target pointing away from the start.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"

class LineRenderer;
class PointCell;
class SpriteRenderer;

class HintLine : public Component {
public:
    static constexpr float kGrowTime = 0.5f;  // seconds from the start to the target

    LineRenderer* line = nullptr;     // two points: start and the growing end
    SpriteRenderer* arrow = nullptr;  // its picture points along its local up

    // Shows a step: the arrow from the middle of pc1 and pc2 to pcTarget.
    void CreateHintLine(PointCell* pc1, PointCell* pc2, PointCell* pcTarget);
    // Hides the line and the head, and ends an arrow still growing.
    void ClearHintLine();

private:
    Routine ArrowSequence(Vector3 startPos, Vector3 endPos);
    RoutineHandle arrowCrt_;
};
