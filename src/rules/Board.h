// The board's rules, once: a board as a value (the segments of each colour set) and plain
// functions on it for the bend with its refusals, the win test and the exact drawing. The game
// asks these and animates what they answer; the level tools, the content check, the monkey and
// the state dumps decide with the same code. Everything is decided on the card-local grid of
// dot ids, so the answers do not depend on where the card sits.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/core/Math.h"

namespace rules {

inline constexpr int kGridSize = 5;
inline constexpr int kDotCount = kGridSize * kGridSize;
inline constexpr float kDotSpacing = 1.6f;
// Set 0 is init_line, the first colour of every mode; set 1 is Double mode's init_line_2.
inline constexpr int kSetCount = 2;

// A segment between two dots of the grid, by id (5 × row + column), ends in the order made.
struct Segment {
    int pc1 = 0;
    int pc2 = 0;
    friend constexpr bool operator==(Segment, Segment) = default;
};

constexpr bool IsDotId(int id) { return id >= 0 && id < kDotCount; }

// Where the main card sits while the player bends: a level from the level list is laid out
// with the card at (0, −0.3), the next level after a win at (0, −0.78).
inline constexpr Vector3 kCardAtStart{0.0f, -0.3f, 0.0f};
inline constexpr Vector3 kCardAtNext{0.0f, -0.78f, 0.0f};
// Every place the card sits while the player bends, the tools' grid (the origin) first: which
// segment a press picks depends on it (rules/LinePick.h), so picks are checked at each.
inline constexpr Vector3 kCardPositions[] = {{}, kCardAtStart, kCardAtNext};

// World position of a main-card dot with the card at `card`: the card-local position
// (1.6·(col − 2), 1.6·(2 − row), 0), exactly symmetric, plus the card's offset in single
// precision as the card's transform adds it. Shifted positions round differently from dot to
// dot, which is why the rules below use the card-local grid; touch areas (LinePick) are world
// positions and do depend on the card.
Vector3 DotPosition(int id, Vector3 card = {});

// The board: each colour set's segments in the order the board lists them. A dot is shown
// exactly while a segment of either set ends on it (ShownDots).
struct Board {
    std::vector<Segment> sets[kSetCount];
    friend bool operator==(const Board&, const Board&) = default;
};

// One bend: pull the segment joining segment.pc1 and segment.pc2 (either order) of `set` onto
// dot `target`, so that it becomes pc1–target and pc2–target. Also a hint step's shape.
struct Move {
    int set = 0;
    Segment segment;
    int target = 0;
    friend constexpr bool operator==(const Move&, const Move&) = default;
};

// Why a drop does not bend. NoSuchSegment: the set holds no such segment now (a step out of
// order); NotADot: the target is no dot of the grid; OwnEnd: the target is one of the segment's
// ends; Crossing: a new leg crosses another segment of the same set at a point inside both;
// Overlap: a new leg coincides with, lies inside or contains another segment of the same set.
// Segments of the other set never refuse a bend.
enum class Refusal { None, NoSuchSegment, NotADot, OwnEnd, Crossing, Overlap };

// Same two dots, in either order.
bool SameDots(Segment a, Segment b);
// Segment a lies inside segment b (sharing at most one end; a segment equal to b does not).
bool LiesInside(Segment a, Segment b);
// The two segments cross: they coincide, one lies inside the other, or their lines meet at a
// point strictly inside both. Meeting at a dot that ends either one is no crossing.
bool Crosses(Segment a, Segment b);

// Index of the first segment of `set` joining a and b (either order), or -1.
int FindSegment(const std::vector<Segment>& set, int a, int b);

// The two segments a bend of s onto target makes, in the order the board adds them.
std::array<Segment, 2> Legs(Segment s, int target);

// What stops a bend of set[index] onto target: the first other segment of the set, in list
// order, that the first leg and then the second leg meets, how it meets, and where (on the
// card-local grid: the meeting point, or the middle of the shorter of two overlapping ones).
struct Blocker {
    std::size_t index = 0;
    Refusal kind = Refusal::Crossing;
    Vector3 at;
};
std::optional<Blocker> FindBlocker(const std::vector<Segment>& set, std::size_t index, int target);

// Whether the move bends, or why not.
Refusal CheckBend(const Board& board, const Move& move);
// The board after the move: its segment removed and its two legs appended to its set. The
// refusals are not tested here; a move on a segment the set does not hold changes nothing.
Board Bend(const Board& board, const Move& move);
// The board before the move, from the board after it: the earliest segment joining each leg's
// ends is removed and the bent segment appended to its set again (as undo restores it).
Board Unbend(const Board& board, const Move& move);

// Both sets' segments, the first set's first.
std::vector<Segment> AllSegments(const Board& board);
// The dots some segment of the board ends on.
std::bitset<kDotCount> ShownDots(const Board& board);

// A board segment and a goal segment are related when they join the same dots or one lies
// inside the other.
bool IsRelated(Segment line, Segment goal);
// The win test: every segment of both sets is related to some goal segment and every goal
// segment to some board segment. Counts and total coverage are not compared.
bool IsWon(const std::vector<Segment>& segments, const std::vector<Segment>& goal);
bool IsWon(const Board& board, const std::vector<Segment>& goal);

// The segments as drawn: cut at the dots into unit pieces between neighbouring dots (each piece
// min(a, b) × 25 + max(a, b)), sorted and without repeats, so that two lists that draw the same
// picture have the same key.
std::vector<int> FigureKey(const std::vector<Segment>& segments);
// The board draws exactly the goal figure: its unit pieces are the goal's. A win can be looser:
// a short piece inside a long goal segment counts, and so does a long segment holding a goal piece.
bool IsExactDrawing(const std::vector<Segment>& segments, const std::vector<Segment>& goal);
bool IsExactDrawing(const Board& board, const std::vector<Segment>& goal);

}  // namespace rules
