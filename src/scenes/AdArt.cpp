/*
 * Composes the mark and the pill buttons from ScreenKit and SceneKit pieces under a given parent;
 * nothing is kept here, so callers hold the returned button to change it later.
 */
#include "scenes/AdArt.h"

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/HandlerTag.h"
#include "scenes/SceneKit.h"
#include "scenes/ScreenKit.h"

namespace AdArt {
void BendMark(Engine& engine, Transform& parent, const std::string& name, Vector2 centre, float size, Color legA,
              Color legB, Color dots) {
    // With size 100 around the origin, a is (−40, −22.5), c is (0, 27.5) and b is (40, −22.5); the
    // legs are 13 wide and the dots 22.1 across.
    const float h = size * 0.5f;
    const Vector2 a = centre + Vector2{-h * 0.8f, -h * 0.45f};
    const Vector2 c = centre + Vector2{0, h * 0.55f};
    const Vector2 b = centre + Vector2{h * 0.8f, -h * 0.45f};
    const float width = size * 0.13f;
    ScreenKit::Stroke(engine, parent, name + "LegA", a, c, width, legA);
    ScreenKit::Stroke(engine, parent, name + "LegB", c, b, width, legB);
    for (auto [dotName, at] : {std::pair{"DotA", a}, std::pair{"DotC", c}, std::pair{"DotB", b}})
        ScreenKit::Icon(engine, parent, name + dotName, at, width * 1.7f, ShapeKind::Disc, dots);
}

Button* PillButton(Engine& engine, Transform& parent, const std::string& name, Vector2 position, Vector2 size,
                   const std::string& label, float fontSize, Color fill, Color textColor, const std::string& handler,
                   std::function<void()> onClick) {
    // A corner radius of half the height rounds each end into a half circle.
    Image* body = SceneKit::Panel(engine, parent, name, position, size, fill, size.y / 2);
    auto* button = body->gameObject()->AddComponent<Button>();
    // An empty callback adds no listener, so the caller can attach one to the returned button.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    if (!handler.empty()) body->gameObject()->AddComponent<HandlerTag>(handler);
    SceneKit::Label(engine, body->transform(), name + "Label", {0, 0}, size, label, fontSize, textColor, true);
    return button;
}

// Searches by type, so a second Text under the button could be returned instead of the label.
Text* LabelOf(Button* button) { return button->gameObject()->GetComponentInChildren<Text>(true); }
}  // namespace AdArt
