// Reads GameControl::instance: its segments (listLine, listLineGoal), its dots, undo lists,
// hint state and the segment being dragged.
#include "app/BoardProbe.h"

#include <nlohmann/json.hpp>

#include "board/GameControl.h"
#include "board/HintLine.h"
#include "board/Line.h"
#include "board/PointCell.h"
#include "platform/core/GameObject.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "rules/Board.h"

using json = nlohmann::ordered_json;

namespace {

const char* LineTypeName(LineType type) {
    switch (type) {
        case LineType::goal_line: return "goal_line";
        case LineType::init_line_1: return "init_line_1";
        case LineType::init_line_2: return "init_line_2";
        case LineType::mirror_line: return "mirror_line";
    }
    // Reached only by a value outside the cases above, so a line type added to the enum without a
    // case here shows up in dumps as "unknown".
    return "unknown";
}

Vector2 WorldOf(const PointCell& dot) {
    const Vector3 p = dot.transform().position();
    return {p.x, p.y};
}

// True only when both ends are set, which lets SegmentPressPoint dereference pc1 and pc2 of the
// segment it finds without testing them again.
bool Joins(const Line& line, int a, int b) {
    return line.pc1 && line.pc2 && rules::SameDots({line.pc1->id, line.pc2->id}, {a, b});
}

// A missing end is written as null instead of being left out, so the positions in the array keep
// their meaning: [3, 7, "init_line_1"] with the type, [3, null] without it for a segment that
// lacks its second dot.
json LineEntry(const Line& line, bool withType) {
    json entry = json::array({line.pc1 ? json(line.pc1->id) : json(nullptr), line.pc2 ? json(line.pc2->id) : json(nullptr)});
    if (withType) entry.push_back(LineTypeName(line.lineType()));
    return entry;
}

json HintArrow(const GameControl& board) {
    const HintLine* hint = board.hintLine;
    // The pointers are tested before they are used, and the count before GetPosition(1), which
    // needs a second point. Null in the dump therefore means that no arrow is showing.
    if (!hint || !hint->line || !hint->isActiveAndEnabled() || !hint->line->enabled() || hint->line->positionCount() < 2)
        return nullptr;
    const Vector3 start = hint->line->GetPosition(0), end = hint->line->GetPosition(1);
    return json::array({start.x, start.y, end.x, end.y});
}

}  // namespace

namespace BoardProbe {

// Finds the segment, tries its middle, and only then searches its touch area. `why` is written
// through on each path that returns none, so it must point to a string.
std::optional<Vector2> SegmentPressPoint(int a, int b, std::string* why) {
    const GameControl* board = GameControl::instance;
    if (!board) {
        *why = "there is no board";
        return std::nullopt;
    }
    // A segment of the set being edited first; one of the other set is pressed as a player
    // would press it (and refused by the board).
    const Line* found = nullptr;
    // The first match is kept until one of the main type turns up, which then replaces it. With a
    // match of the other set at index 0 and one of the main set at index 4, the latter is found.
    for (const Line* line : board->listLine)
        if (line && Joins(*line, a, b) && (!found || line->lineType() == board->mainLineType())) found = line;
    if (!found) {
        *why = "the board has no segment between dots " + std::to_string(a) + " and " + std::to_string(b);
        return std::nullopt;
    }
    const Vector2 middle = (WorldOf(*found->pc1) + WorldOf(*found->pc2)) * 0.5f;
    // A segment of the other set returns here without asking LineAtPress.
    if (found->lineType() != board->mainLineType() || board->LineAtPress(middle) == found) return middle;
    // Another segment takes a press at the middle: the point nearest the middle, on a grid
    // over the touch area, where a press picks this one.
    const LinePick::TouchArea area = found->touchArea();
    const Vector2 along = area.end2 - area.end1;
    const float length = along.magnitude();
    // Without length there is no direction to scale to one, and the division below would be by
    // zero.
    if (length <= 0) return middle;
    const Vector2 unit = along * (1 / length);
    // The unit vector turned a quarter: (1, 0) gives (0, 1).
    const Vector2 across{-unit.y, unit.x};
    std::optional<Vector2> best;
    float bestDistance = 0;
    // 41 places along the segment times 21 across it, so at most 861 points are tried.
    constexpr int kSteps = 40;
    for (int i = 0; i <= kSteps; ++i) {
        for (int j = -kSteps / 4; j <= kSteps / 4; ++j) {
            // With radius 0.2, i = 20 and j = 5 give the point halfway along and 0.2 * 0.95 * 5 /
            // 10 = 0.095 off the axis. The factor 0.95 keeps the outermost rows just inside the
            // radius.
            const Vector2 p = area.end1 + along * (float(i) / kSteps) + across * (area.radius * 0.95f * float(j) / (kSteps / 4));
            const float d = (p - middle).magnitude();
            // The distance is compared first, so the board is asked only about points that would
            // improve the result.
            if ((!best || d < bestDistance) && board->LineAtPress(p) == found) {
                best = p;
                bestDistance = d;
            }
        }
    }
    if (!best) *why = "no press picks the segment between dots " + std::to_string(a) + " and " + std::to_string(b);
    return best;
}

std::optional<Vector2> MainDotPosition(int id, std::string* why) {
    if (const GameControl* board = GameControl::instance)
        for (const PointCell* dot : board->listPointCell)
            if (dot && dot->id == id) return WorldOf(*dot);
    *why = "the board has no dot " + std::to_string(id);
    return std::nullopt;
}

// The JSON type keeps insertion order, so the order of the assignments below is the order of the
// keys in the output.
json Dump() {
    const GameControl* board = GameControl::instance;
    if (!board) return nullptr;
    json out;
    out["mainLineType"] = LineTypeName(board->mainLineType());
    json lines = json::array(), goal = json::array(), dots = json::array();
    // Empty slots are skipped, so an index in the dump can differ from the index in listLine.
    for (const Line* line : board->listLine)
        if (line) lines.push_back(LineEntry(*line, true));
    for (const Line* line : board->listLineGoal)
        if (line) goal.push_back(LineEntry(*line, false));
    for (const PointCell* dot : board->listPointCell)
        if (dot && dot->point && dot->point->isActiveAndEnabled()) dots.push_back(dot->id);
    out["lines"] = lines;
    out["goal"] = goal;
    out["shownDots"] = dots;
    out["undo1"] = board->listUndoModuleInitLine1.size();
    out["undo2"] = board->listUndoModuleInitLine2.size();
    out["redo1"] = board->listRedoInitLine1.size();
    out["redo2"] = board->listRedoInitLine2.size();
    out["isHinting"] = board->isHinting;
    out["hintStep"] = board->hintStep;
    out["hintArrow"] = HintArrow(*board);
    const Line* selected = board->selectedLine.get();
    out["selectedLine"] = selected ? LineEntry(*selected, true) : json(nullptr);
    out["canClickLine"] = board->canClickLine;
    out["winSequence"] = board->isWinSequenceRunning();
    return out;
}

}  // namespace BoardProbe
