// The plain blocks every screen is built from: procedural sprites, panels, labels and a round
// icon button. ScreenKit builds the game's styled pieces (cards, pills, glyphs) from these.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

class Button;
class Engine;
class GameObject;
class Image;
class Text;
class Transform;

namespace SceneKit {
// A procedural sprite of one shape.
Sprite Shape(ShapeKind kind, float cornerRadius = 0);
// A vertical gradient from the image's colour (top) to `bottom`.
Sprite Gradient(Color bottom);
// A full-screen root for a screen or popup, hidden.
GameObject* ScreenRoot(Engine& engine, Transform& canvas, const std::string& name);
// Sizes and the corner radius are in canvas units.
Image* Panel(Engine& engine, Transform& parent, const std::string& name, Vector2 position, Vector2 size, Color color,
             float cornerRadius = 40);
Text* Label(Engine& engine, Transform& parent, const std::string& name, Vector2 position, Vector2 size,
            const std::string& text, float fontSize, Color color, bool bold = false);
// A round button with an icon.
Button* IconButton(Engine& engine, Transform& parent, const std::string& name, Vector2 position, float diameter,
                   ShapeKind icon, Color fill, Color iconColor, std::function<void()> onClick);
}  // namespace SceneKit
