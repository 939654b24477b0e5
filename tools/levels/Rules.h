// Level checks shared by the verifier and the generator: replaying the hint scripts with the
// board's own bend rule and win test, and the drawing of a goal figure for comparisons.
#pragma once

#include <string>
#include <vector>

#include "levels/LevelFile.h"

namespace levels {

// Where the main card can sit while the player bends: the origin (the tools' grid) and the two
// places the game lays a level out. Positions shifted by a fraction round differently, so a level
// is checked at each of them.
inline constexpr Vector3 kCardPositions[] = {{}, BoardRules::kCardAtStart, BoardRules::kCardAtNext};

// "card (0, -0.78)": a card position as the checks name it.
std::string CardText(Vector3 card);

// Replays tips on the first set, then tips_2 on the second, with BoardRules and the card at
// `card`. Returns an empty string when every step's segment is the one a press at its middle
// picks, every step bends legally and the board at the end is won and draws exactly the goal,
// else what went wrong (naming the step and the card position).
std::string ReplayHints(const LevelFile& level, Vector3 card = {});

// Problems of one level on its own (ids, ends, a won start and the hint replay at every card
// position, the mode's layout).
std::vector<std::string> CheckLevel(Mode mode, int number, const LevelFile& level);

// The goal figure as drawn: its segments cut into unit pieces between neighbouring grid dots,
// sorted, so that two goal lists that draw the same picture compare equal.
std::vector<int> FigureKey(const std::vector<Segment>& goal);

// The board draws exactly the goal figure: its segments, cut at dots into unit pieces, are the
// goal's unit pieces. A win (CheckWin2) can be looser: a short piece inside a long goal segment
// counts, and so does a long segment holding a goal piece.
bool IsExactDrawing(const std::vector<Segment>& board, const std::vector<Segment>& goal);

// The goal segments merged where collinear segments meet or overlap, so the figure is drawn with
// as few strokes as possible (and FigureKey is unchanged).
std::vector<Segment> MergeCollinear(const std::vector<Segment>& segments);

}  // namespace levels
