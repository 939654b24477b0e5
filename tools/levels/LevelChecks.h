// Level checks shared by the verifier and the generator: replaying the hint scripts through the
// board's own rules (rules/Board.h) and pick (board/LinePick.h), and the merging of strokes.
#pragma once

#include <string>
#include <vector>

#include "levels/LevelFile.h"

namespace levels {

// Where the main card can sit while the player bends: the origin (the tools' grid) and the two
// places the game lays a level out. The rules do not depend on it, but which segment a press
// picks does: positions shifted by a fraction round differently, so picks are checked at each.
inline constexpr Vector3 kCardPositions[] = {{}, rules::kCardAtStart, rules::kCardAtNext};

// "card (0, -0.78)": a card position as the checks name it.
std::string CardText(Vector3 card);

// Replays tips on the first set, then tips_2 on the second, with the board's rules and the card
// at `card` for the picks. Returns an empty string when every step's segment is the one a press
// at its middle picks, every step bends legally and the board at the end is won and draws exactly
// the goal, else what went wrong (naming the step and the card position).
std::string ReplayHints(const LevelFile& level, Vector3 card = {});

// Problems of one level on its own (ids, ends, a won start and the hint replay at every card
// position, the mode's layout).
std::vector<std::string> CheckLevel(Mode mode, int number, const LevelFile& level);

// The goal segments merged where collinear segments meet or overlap, so the figure is drawn with
// as few strokes as possible (and rules::FigureKey is unchanged).
std::vector<Segment> MergeCollinear(const std::vector<Segment>& segments);

}  // namespace levels
