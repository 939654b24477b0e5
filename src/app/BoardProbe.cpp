// Reads GameControl::instance. The board's segments and dots are filled in as the board
// controller gains them; until then a drag is refused with a reason and the dump says null.
#include "app/BoardProbe.h"

#include "board/GameControl.h"

namespace BoardProbe {

std::optional<Vector2> SegmentMiddle(int, int, std::string* why) {
    if (why) *why = GameControl::instance ? "the board has no segments yet" : "there is no board";
    return std::nullopt;
}

std::optional<Vector2> MainDotPosition(int, std::string* why) {
    if (why) *why = GameControl::instance ? "the board has no dots yet" : "there is no board";
    return std::nullopt;
}

nlohmann::ordered_json Dump() { return nullptr; }

}  // namespace BoardProbe
