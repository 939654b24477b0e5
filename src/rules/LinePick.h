// Which segment a press on the board picks up. The game's touch delivery and the level tools
// both decide it here, so every hint the tools accept can be followed by a finger.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "rules/Board.h"

namespace LinePick {

// A main-card segment's touch area reaches this far from its line: its width 0.2 plus 0.3.
inline constexpr float kTouchRadius = 0.5f;

// One segment's touch area: the capsule of `radius` around end1–end2, in world units.
struct TouchArea {
    Vector2 end1;
    Vector2 end2;
    float radius = kTouchRadius;
};

// Index of the segment a press at `press` picks, or -1 when no touch area holds it. Among the
// areas that hold the press: the segment whose line passes nearest the press; among equals the
// one whose middle is nearest; then the shorter; then the later in the list (drawn on top).
int PickSegment(const std::vector<TouchArea>& areas, Vector2 press);

// Index of the segment of `set` that a press at the middle of set[index] picks, with the dots
// where they sit when the card is at `card`, or -1. A hint step can be followed by pressing its
// segment's middle exactly when this is index.
int PickAtMiddle(const std::vector<rules::Segment>& set, std::size_t index, Vector3 card = {});

}  // namespace LinePick
