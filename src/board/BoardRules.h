// The board's rules on dot ids and segment lists, without a scene: where a dot sits on the main
// card, when a segment matches a goal segment, the win test and the legality of a bend.
// The board calls these from GameControl; the level tools check levels with the same code.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Math.h"

namespace BoardRules {

inline constexpr int kGridSize = 5;
inline constexpr int kDotCount = kGridSize * kGridSize;
inline constexpr float kDotSpacing = 1.6f;

// A segment between two dots of the grid, by id (5 × row + column), ends in list order.
struct Segment {
    int pc1 = 0;
    int pc2 = 0;
    friend constexpr bool operator==(Segment, Segment) = default;
};

constexpr bool IsDotId(int id) { return id >= 0 && id < kDotCount; }

// Where the main card sits when the player bends: StartNewLevel lays a level out with the card
// at (0, −0.3), NextLevel at (0, −0.78). The card's parent is at the origin, so these are also
// the offsets of the dots' world positions from their card-local ones.
inline constexpr Vector3 kCardAtStart{0.0f, -0.3f, 0.0f};
inline constexpr Vector3 kCardAtNext{0.0f, -0.78f, 0.0f};

// World position of a main-card dot with the card at `card`: the card-local position
// (−3.2 + 1.6·col, 3.2 − 1.6·row, 0) plus the card's position, added in single precision as
// the card's transform does. The local part is written as 1.6 × (col − 2) so that the grid is
// exactly symmetric. At the origin parallel grid segments get exactly equal slopes; shifted by a
// fractional offset the rounding differs from dot to dot, so a few diagonal segments that only
// overlap partly along a line can "cross". Every rule below therefore takes the card position.
// The checks of the level tools hold for a board whose main dots sit at exactly these local
// positions on the card; a grid placed by world coordinates and re-parented rounds otherwise.
Vector3 DotPosition(int id, Vector3 card = {});

// Same two dots, in either order.
bool isLineAMatchLineB(int pcA1, int pcA2, int pcB1, int pcB2);
// Segment A lies inside segment B, on the dots' positions.
bool LineAIsPartOfLineB(int pcA1, int pcA2, int pcB1, int pcB2, Vector3 card = {});
// The geometry's crossing test on dots: p1–p2 against pCheck1–pCheck2.
bool Crosses(int p1, int p2, int pCheck1, int pCheck2, Vector3 card = {});

// A main-card segment and a goal segment are related when they join the same dots or one
// lies inside the other.
bool IsRelated(Segment line, Segment goal, Vector3 card = {});

// The win test: every main-card segment (of every set) is related to some goal segment and
// every goal segment to some main-card segment. Counts and total coverage are not compared.
bool CheckWin2(const std::vector<Segment>& listLine, const std::vector<Segment>& listLineGoal, Vector3 card = {});

// Whether the drop of segment sameSet[index] onto dot target bends it: the target is a dot that
// is not one of its ends, and neither new leg (pc1–target, then pc2–target) crosses another
// segment of the same set, tested in list order as during the drag.
bool IsBendLegal(const std::vector<Segment>& sameSet, std::size_t index, int target, Vector3 card = {});

// The board after that bend, in the board's list order: the segment is removed and its two new
// segments pc1–target and pc2–target are appended. The legality is not tested here.
std::vector<Segment> ApplyBend(const std::vector<Segment>& sameSet, std::size_t index, int target);

// Index of the segment of sameSet that a press at the middle of sameSet[index] picks up
// (LinePick, on the dots' positions with the card at `card`), or -1. A hint step can be
// followed by pressing its segment's middle exactly when this is index.
int PickAtMiddle(const std::vector<Segment>& sameSet, std::size_t index, Vector3 card = {});

// Index of the segment joining a and b (either order), or -1.
int FindSegment(const std::vector<Segment>& segments, int a, int b);

}  // namespace BoardRules
