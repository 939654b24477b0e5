// Small drawings the consent popup and the house ads share: the game's bent-line mark and
// pill-shaped buttons.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Math.h"

class Button;
class Text;
class Engine;
class Transform;

namespace AdArt {
// A bend: dots a, c, b with the two legs a–c and c–b, as the player makes it, in canvas units
// around `centre`, `size` across.
void BendMark(Engine& engine, Transform& parent, const std::string& name, Vector2 centre, float size, Color legA,
              Color legB, Color dots);
// A pill button with a label, tagged with the handler a script presses it by (empty: none).
Button* PillButton(Engine& engine, Transform& parent, const std::string& name, Vector2 position, Vector2 size,
                   const std::string& label, float fontSize, Color fill, Color textColor, const std::string& handler,
                   std::function<void()> onClick);
// The label of a pill button made by PillButton.
Text* LabelOf(Button* button);
}  // namespace AdArt
