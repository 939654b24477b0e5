// What a puzzle is held to on its own, whoever made it: its hint scripts replay through the
// board's rules and pick to an exact drawing of the goal, no wrong picture wins within one bend
// more than the hints take, and in Double neither colour set can win alone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/GameMode.h"
#include "puzzles/Puzzle.h"

namespace puzzles {

// "card (0, -0.78)": a card position as the checks name it.
std::string CardText(Vector3 card);

// Replays tips on the first set, then tips_2 on the second, with the card at `card` for the
// picks. Empty when every step's segment is the one a press at its middle picks, every step bends
// legally and the board at the end is won and draws exactly the goal, else what went wrong
// (naming the step and the card position).
std::string ReplayHints(const Puzzle& puzzle, Vector3 card = {});

// Whether one colour set can win a Double puzzle while the other is never bent.
enum class OneSet { NeedsBoth, WinsAlone, Unproved };
// A set whose other colour has a stroke off the figure cannot; otherwise the search runs to the
// most bends a winning board can hold. `how` says which set wins alone, or why it is unproved.
OneSet OneSetAlone(const Puzzle& puzzle, std::uint64_t maxNodes, std::string& how);

// The first problem of the puzzle as a puzzle of `mode`, or empty: the hint replay at every card
// position, a wrong-picture win within hints + 1 bends (or a search for one cut short), and in
// Double a set that wins alone or is not proved not to.
std::string CheckPuzzle(GameMode mode, const Puzzle& puzzle, std::uint64_t looseNodes, std::uint64_t oneSetNodes);

// The segments merged where collinear segments meet or overlap, so the figure is drawn with as
// few strokes as possible (and rules::FigureKey is unchanged).
std::vector<Segment> MergeCollinear(const std::vector<Segment>& segments);

}  // namespace puzzles
