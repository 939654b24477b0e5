/*
 * Runs a hint arrow as a coroutine, started afresh by each CreateHintLine from the dots' positions
 * at that moment. ClearHintLine stops it before hiding, since a running sequence would still
 * switch the head on at its end.
 */
#include "board/HintLine.h"

#include <cmath>

#include "board/PointCell.h"
#include "platform/core/Engine.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"

void HintLine::CreateHintLine(PointCell* pc1, PointCell* pc2, PointCell* pcTarget) {
    const Vector3 a = pc1->transform().position();
    const Vector3 b = pc2->transform().position();
    const Vector3 startPos{(a.x + b.x) / 2, (a.y + b.y) / 2, 0};
    const Vector3 endPos = pcTarget->transform().position();
    // One arrow at a time: a new step replaces an arrow that is still growing.
    StopCoroutine(arrowCrt_);
    arrowCrt_ = StartCoroutine(ArrowSequence(startPos, endPos));
}

void HintLine::ClearHintLine() {
    StopCoroutine(arrowCrt_);
    line->enabled(false);
    arrow->enabled(false);
}

Routine HintLine::ArrowSequence(Vector3 startPos, Vector3 endPos) {
    arrow->enabled(false);
    line->SetPosition(0, startPos);
    line->enabled(true);
    float t = 0;
    while (t < 1) {
        t += engine().time().deltaTime() / kGrowTime;
        // The last step can carry t past 1; the clamp lands the end exactly on the target.
        line->SetPosition(1, Vector3::Lerp(startPos, endPos, Mathf::Clamp01(t)));
        co_await NextFrame{};
    }
    const Vector3 d = endPos - startPos;
    // The picture points up, so 90 is taken off: a target straight to the right gives 0 - 90 =
    // -90, a quarter turn clockwise.
    arrow->transform().rotation(std::atan2(d.y, d.x) * 57.29578f - 90);
    arrow->transform().position(endPos);
    arrow->enabled(true);
}
