/*
 * Makes UI objects in two steps: CreateRect puts a named object of a given place and size under a
 * parent, then an Image, Text or Button is added to it and filled in. Sprites come from Shape,
 * which the other functions call and then adjust. The functions return the new component or
 * object, so a caller can change it further.
 */
#include "scenes/SceneKit.h"

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace SceneKit {

Sprite Shape(ShapeKind kind, float cornerRadius) {
    Sprite sprite;
    sprite.shape = kind;
    sprite.cornerRadius = cornerRadius;
    return sprite;
}

Sprite Gradient(Color bottom) {
    Sprite sprite = Shape(ShapeKind::Gradient);
    sprite.secondColor = bottom;
    return sprite;
}

// The root is made inactive before it is handed out, so showing the screen is left to the caller.
GameObject* ScreenRoot(Engine& engine, Transform& canvas, const std::string& name) {
    RectTransform* rt = CreateRect(engine, name, canvas, {0, 0}, {1080, 1920});
    rt->gameObject()->SetActive(false);
    return rt->gameObject();
}

Image* Panel(Engine& engine, Transform& parent, const std::string& name, Vector2 position, Vector2 size, Color color,
             float cornerRadius) {
    RectTransform* rt = CreateRect(engine, name, parent, position, size);
    auto* image = rt->gameObject()->AddComponent<Image>();
    // Radius 0 gives a plain rectangle. Callers that want another shape pass 0 and then replace
    // the whole sprite.
    image->sprite = Shape(cornerRadius > 0 ? ShapeKind::RoundedRect : ShapeKind::Rect, cornerRadius);
    image->color = color;
    return image;
}

Text* Label(Engine& engine, Transform& parent, const std::string& name, Vector2 position, Vector2 size,
            const std::string& text, float fontSize, Color color, bool bold) {
    RectTransform* rt = CreateRect(engine, name, parent, position, size);
    auto* label = rt->gameObject()->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->bold = bold;
    return label;
}

Button* IconButton(Engine& engine, Transform& parent, const std::string& name, Vector2 position, float diameter,
                   ShapeKind icon, Color fill, Color iconColor, std::function<void()> onClick) {
    RectTransform* rt = CreateRect(engine, name, parent, position, {diameter, diameter});
    auto* disc = rt->gameObject()->AddComponent<Image>();
    disc->sprite = Shape(ShapeKind::Disc);
    disc->color = fill;
    auto* button = rt->gameObject()->AddComponent<Button>();
    // An empty function is not added, since calling one would throw.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    // At 55% of the diameter the square's corners still lie inside the disc: for 100, they are
    // about 39 from the centre against a radius of 50.
    Image* glyph = Panel(engine, rt->transform(), name + "Icon", {0, 0}, {diameter * 0.55f, diameter * 0.55f}, iconColor, 0);
    glyph->sprite = Shape(icon);
    glyph->raycastTarget = false;
    return button;
}

}  // namespace SceneKit
