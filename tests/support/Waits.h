// Waits on what a test means rather than on a count of frames: stepping the engine until a
// condition holds, and the board's states that scene tests wait for.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "board/GameControl.h"
#include "board/Line.h"
#include "board/PointCell.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/tween/Tween.h"

namespace Waits {

inline constexpr float kFrame = 1.0f / 60.0f;

// Steps frames of 1/60 s until `done()` holds, at most `limit` frames; the failure names
// `what` was awaited.
template <class Condition>
[[nodiscard]] ::testing::AssertionResult StepUntil(Engine& engine, Condition done, int limit, const std::string& what) {
    for (int i = 0; i < limit && !done(); ++i) engine.Step(kFrame);
    if (done()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "waited " << limit << " frames for " << what << "; it did not come";
}

inline bool CardSliding() { return Tween::IsTweening(GameControl::kCardSlide); }

// Every segment reaches from its first dot to its second.
inline bool Grown(const GameControl& board) {
    for (const Line* line : board.listLine)
        if (Vector3::Distance(line->point2, line->pc2->transform().position()) > 1e-4f) return false;
    return true;
}

// The card is at rest and its segments have grown.
inline bool LaidOut(const GameControl& board) { return !CardSliding() && !board.listLine.empty() && Grown(board); }

// No segment is held or springs back, and each touch area is straight again (it follows the
// drawing in the frame after a spring back's end).
inline bool Settled(const GameControl& board) {
    if (board.selectedLine) return false;
    for (const Line* line : board.listLine)
        if (line->haveMidPoint || !line->canChooseThisLine || line->col->points.size() != 2) return false;
    return true;
}

}  // namespace Waits
