/*
 * Builds styled pieces out of SceneKit's plain panels and labels, then adjusts the sprite, the
 * press handling or the components of what comes back. Card, PillButton and RoundButton first lay
 * a Shadow in the same parent, then the body over it. The shadow is therefore a sibling of the
 * body, not its child: hiding or moving the returned object alone leaves the shadow behind, unless
 * the caller wraps both in one object. Decorations give up presses, so that a touch is left to the
 * button they sit on.
 */
#include "scenes/ScreenKit.h"

#include <cmath>
#include <numbers>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/HandlerTag.h"
#include "scenes/IconBesideLabel.h"
#include "scenes/Palette.h"
#include "scenes/SceneKit.h"

namespace ScreenKit {

namespace {
constexpr float kShadowDrop = 14;
// The alpha here is replaced by each shadow's own strength.
const Color kShadowInk{0.08f, 0.04f, 0.2f, 1};
}  // namespace

Image* Shadow(Engine& engine, Transform& parent, const std::string& name, Vector2 position, Vector2 size, float radius,
              float strength) {
    // The shadow is 4 units wider on each side and 14 lower. Under a card 150 tall centred at y
    // 470 it is 158 tall at 456, so it starts 10 below the card's top edge and shows 18 below its
    // bottom.
    Image* shadow = SceneKit::Panel(engine, parent, name, position + Vector2{0, -kShadowDrop}, size + Vector2{8, 8},
                                    kShadowInk.WithAlpha(strength), radius);
    shadow->sprite.softness = 36;
    shadow->raycastTarget = false;
    return shadow;
}

Image* Card(Engine& engine, Transform& parent, const std::string& name, Vector2 position, Vector2 size, Color color,
            float radius, Image** shadow) {
    Image* below = Shadow(engine, parent, name + "Shadow", position, size, radius);
    // The shadow pointer is handed out only on request; a caller that moves or hides the card
    // needs it to take the shadow along.
    if (shadow) *shadow = below;
    Image* card = SceneKit::Panel(engine, parent, name, position, size, color, radius);
    card->raycastTarget = false;
    return card;
}

Image* Icon(Engine& engine, Transform& parent, const std::string& name, Vector2 position, float size, ShapeKind shape,
            Color color) {
    Image* icon = SceneKit::Panel(engine, parent, name, position, {size, size}, color, 0);
    // This replaces the panel's whole sprite, so sprite settings such as softness or thickness
    // must be made on the returned image.
    icon->sprite = SceneKit::Shape(shape);
    icon->raycastTarget = false;
    return icon;
}

Image* Stroke(Engine& engine, Transform& parent, const std::string& name, Vector2 from, Vector2 to, float width,
              Color color) {
    const Vector2 d = to - from;
    // The extra `width` puts the centres of the round ends on `from` and `to`. From (0, 0) to (30,
    // 40) at width 10, the distance is 50, so the bar is 60 by 10, centred at (15, 20).
    Image* bar = SceneKit::Panel(engine, parent, name, (from + to) * 0.5f, {d.magnitude() + width, width}, color, 0);
    bar->sprite = SceneKit::Shape(ShapeKind::Bar);
    bar->raycastTarget = false;
    // atan2 gives radians and the rotation is set in degrees: (30, 40) turns the bar by about 53.
    // Equal ends give angle 0 and a bar as long as it is thick.
    bar->transform().localRotation(std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>);
    return bar;
}

Image* Glow(Engine& engine, Transform& parent, const std::string& name, Vector2 position, float diameter, Color color) {
    return Icon(engine, parent, name, position, diameter, ShapeKind::Glow, color);
}

Button* PillButton(Engine& engine, Transform& parent, const std::string& name, Vector2 position, Vector2 size,
                   const std::string& text, float fontSize, Color fill, Color ink, ShapeKind icon,
                   std::function<void()> onClick, Text** label, bool iconAfterText) {
    // A radius of half the height makes the ends full half circles, for the shadow as for the
    // body.
    Shadow(engine, parent, name + "Shadow", position, size, size.y * 0.5f, 0.22f);
    Image* body = SceneKit::Panel(engine, parent, name, position, size, fill, size.y * 0.5f);
    auto* button = body->gameObject()->AddComponent<Button>();
    // An empty function is never added as a listener, so a pill may be built without a click.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    const bool withIcon = icon != ShapeKind::Rect;
    Text* caption = SceneKit::Label(engine, body->transform(), name + "Label", {0, 0}, {size.x - 40, size.y}, text,
                                    fontSize, ink, true);
    if (withIcon) {
        auto* beside = body->gameObject()->AddComponent<IconBesideLabel>();
        beside->label = caption;
        beside->icon = Icon(engine, body->transform(), name + "Icon", {0, 0}, size.y * 0.42f, icon, ink);
        // A 600 by 110 pill leaves 545 units for icon and label together.
        beside->room = size.x - size.y * 0.5f;  // clear of the pill's round ends
        beside->iconAfter = iconAfterText;
        // Arrange comes last because label, icon, room and side must all be set before it.
        beside->Arrange();
    }
    if (label) *label = caption;
    return button;
}

Button* RoundButton(Engine& engine, Transform& parent, const std::string& name, Vector2 position, float diameter,
                    ShapeKind icon, Color fill, Color ink, std::function<void()> onClick) {
    Image* shadow = Shadow(engine, parent, name + "Shadow", position, {diameter, diameter}, 0, 0.22f);
    // Only the shape changes, so the softness set by Shadow stays; the radius of 0 passed above
    // has no part in a disc.
    shadow->sprite.shape = ShapeKind::Disc;
    return SceneKit::IconButton(engine, parent, name, position, diameter, icon, fill, ink, std::move(onClick));
}

Button* BackButton(Engine& engine, Transform& parent, const std::string& name, float y, const std::string& tag,
                   std::function<void()> onBack) {
    Button* back = RoundButton(engine, parent, name, {-420, y}, 120, ShapeKind::IconBack, Palette::kPopup,
                               Palette::kTextDark, std::move(onBack));
    back->gameObject()->AddComponent<HandlerTag>(tag);
    return back;
}

void BendGlyph(Engine& engine, Transform& parent, const std::string& name, Vector2 position, float size, Color legA,
               Color legB, Color dots) {
    // Ends a and b on a line, bent onto c above their middle.
    const Vector2 a = position + Vector2{-size * 0.5f, -size * 0.22f};
    // With size 100 at the origin, a is (-50, -22), b is (50, -22) and c is (0, 28), so both legs
    // rise at 45 degrees.
    const Vector2 b = position + Vector2{size * 0.5f, -size * 0.22f};
    const Vector2 c = position + Vector2{0, size * 0.28f};
    const float width = size * 0.11f;
    Stroke(engine, parent, name + "LegA", a, c, width, legA);
    Stroke(engine, parent, name + "LegB", c, b, width, legB);
    // Dots are wider than the legs (20 against 11 at size 100) and are made after them, so they
    // cover the joints. `size` runs between the centres of the outer dots; with the dots' halves
    // the glyph spans 1.2 times that.
    const float dot = size * 0.2f;
    Icon(engine, parent, name + "DotA", a, dot, ShapeKind::Disc, dots);
    Icon(engine, parent, name + "DotB", b, dot, ShapeKind::Disc, dots);
    Icon(engine, parent, name + "DotC", c, dot, ShapeKind::Disc, dots);
}

}  // namespace ScreenKit
