// The look shared by the menu, the level list and the popups: shadowed cards, pill buttons,
// icons, strokes, soft lights and the game's bent-line glyph.
// Positions and sizes are in canvas units (1 world unit = 100).
#pragma once

#include <functional>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

class Button;
class Engine;
class Image;
class Text;
class Transform;

namespace ScreenKit {
// A soft shadow that a card of this size and corner radius casts below itself.
Image* Shadow(Engine& engine, Transform& parent, const std::string& name, Vector2 position, Vector2 size, float radius,
              float strength = 0.28f);
// A rounded card with its shadow; returns the card, which does not catch presses, and the
// shadow in `shadow` when asked.
Image* Card(Engine& engine, Transform& parent, const std::string& name, Vector2 position, Vector2 size, Color color,
            float radius = 56, Image** shadow = nullptr);
// An icon of one procedural shape, which does not catch presses.
Image* Icon(Engine& engine, Transform& parent, const std::string& name, Vector2 position, float size, ShapeKind shape,
            Color color);
// A bar with round ends from `from` to `to`, `width` thick, which does not catch presses.
Image* Stroke(Engine& engine, Transform& parent, const std::string& name, Vector2 from, Vector2 to, float width,
              Color color);
// A soft round light.
Image* Glow(Engine& engine, Transform& parent, const std::string& name, Vector2 position, float diameter, Color color);
// A pill button with a soft shadow, an optional icon beside its label (ShapeKind::Rect for
// none), and a click.
// `label` receives the label so the caller can keep it.
Button* PillButton(Engine& engine, Transform& parent, const std::string& name, Vector2 position, Vector2 size,
                   const std::string& text, float fontSize, Color fill, Color ink, ShapeKind icon,
                   std::function<void()> onClick, Text** label = nullptr, bool iconAfterText = false);
// A round button with an icon and a soft shadow.
Button* RoundButton(Engine& engine, Transform& parent, const std::string& name, Vector2 position, float diameter,
                    ShapeKind icon, Color fill, Color ink, std::function<void()> onClick);
// The screens' way back: a round arrow at the top left (height `y`), found by `tag`.
Button* BackButton(Engine& engine, Transform& parent, const std::string& name, float y, const std::string& tag,
                   std::function<void()> onBack);
// The game's mark: a segment bent onto a third dot (two legs and three dots), `size` wide.
void BendGlyph(Engine& engine, Transform& parent, const std::string& name, Vector2 position, float size, Color legA,
               Color legB, Color dots);
}  // namespace ScreenKit
