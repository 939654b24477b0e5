#include "scenes/SplashScene.h"

#include <cmath>
#include <numbers>

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/Palette.h"
#include "scenes/SceneKit.h"
#include "startup/SplashManager.h"

namespace {

// A bar of the logo between two points of its parent, in canvas units.
void Leg(Engine& engine, Transform& parent, const char* name, Vector2 a, Vector2 b, float width, Color color) {
    const Vector2 d = b - a;
    Image* bar = SceneKit::Panel(engine, parent, name, (a + b) * 0.5f, {d.magnitude() + width, width}, color, 0);
    bar->sprite = SceneKit::Shape(ShapeKind::Bar);
    bar->raycastTarget = false;
    bar->transform().localRotation(std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>);
}

void Dot(Engine& engine, Transform& parent, const char* name, Vector2 at, float diameter, Color color) {
    Image* dot = SceneKit::Panel(engine, parent, name, at, {diameter, diameter}, color, 0);
    dot->sprite = SceneKit::Shape(ShapeKind::Disc);
    dot->raycastTarget = false;
}

// The game's mark: a straight segment a–b, faint, and the same segment bent onto a third dot.
void Mark(Engine& engine, Transform& parent) {
    const Vector2 a{-200, -70}, b{200, -70}, c{0, 130};
    Leg(engine, parent, "Before", a, b, 26, Color(1, 1, 1, 0.25f));
    Leg(engine, parent, "LegA", a, c, 34, Palette::kLineColors[0]);
    Leg(engine, parent, "LegB", c, b, 34, Palette::kLineColors[0]);
    Dot(engine, parent, "DotA", a, 64, Palette::kTextLight);
    Dot(engine, parent, "DotB", b, 64, Palette::kTextLight);
    Dot(engine, parent, "DotC", c, 64, Palette::kLineColors[1]);
}

}  // namespace

void BuildSplashScene(Engine& engine) {
    Canvas* canvas = CreateCanvas(engine, "SplashCanvas", 0);
    Image* background = SceneKit::Panel(engine, canvas->transform(), "Background", {0, 0}, {1080, 1920},
                                        Palette::kBackgroundTop[0], 0);
    background->sprite = SceneKit::Gradient(Palette::kBackgroundBottom[0]);
    background->rectTransform()->Stretch();
    background->raycastTarget = false;

    RectTransform* logo = CreateRect(engine, "Logo", canvas->transform(), {0, 120}, {800, 800});
    auto* group = logo->gameObject()->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    group->alpha = 0;  // the splash manager fades it in from its first frame
    RectTransform* mark = CreateRect(engine, "Mark", logo->transform(), {0, 140}, {500, 300});
    Mark(engine, mark->transform());
    SceneKit::Label(engine, logo->transform(), "Title", {0, -110}, {800, 130}, "dotbend", 110, Palette::kTextLight,
                    true);
    SceneKit::Label(engine, logo->transform(), "Tagline", {0, -210}, {800, 70}, "bend the lines", 44,
                    Color(1, 1, 1, 0.6f));

    auto* splash = engine.CreateObject("SplashManager")->AddComponent<SplashManager>();
    splash->CanvasGroup = group;
}
