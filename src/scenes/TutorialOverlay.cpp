#include "scenes/TutorialOverlay.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/render/ScreenEdge.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/Palette.h"
#include "scenes/SceneKit.h"
#include "scenes/ScreenKit.h"
#include "scenes/TableText.h"
#include "tutorial/TutorialControl.h"

namespace {

// Above the board's bars (canvas 0), under the screens and popups (canvas 10).
constexpr int kTutorialCanvas = 5;

// The shade around the spotlight, in canvas units: clear inside kClearRadius, fading in over
// kEdge, and reaching far enough to cover the screen from any dot, also when squeezed to 0.7
// of its height as the Double tutorial does.
constexpr float kShadeSize = 4200;
constexpr float kClearRadius = 215;
constexpr float kEdge = 90;
const Color kShade{0.04f, 0.03f, 0.12f, 0.62f};

void BuildShade(Engine& engine, Transform& mask) {
    Image* shade = SceneKit::Panel(engine, mask, "Shade", {0, 0}, {kShadeSize, kShadeSize}, kShade, 0);
    shade->sprite = SceneKit::Shape(ShapeKind::Spotlight, kClearRadius);
    shade->sprite.softness = kEdge;
    shade->raycastTarget = false;
    shade->gameObject()->AddComponent<ScreenEdge>()->reach = ScreenEdge::Reach::AsItIs;
}

// The hand, its fingertip on the object's origin: dark on the light card, with a white rim
// that keeps it clear on the shade. The rim is part of the one shape, so it stays even and
// aligned at every size.
Transform* BuildHand(Engine& engine, Transform& parent) {
    RectTransform* hand = CreateRect(engine, "TutorialHand", parent, {0, 0}, {10, 10});
    constexpr float kSize = 150, kRim = 0.045f;
    // The Hand shape's fingertip lies at (-0.07, 0.455) of its square.
    const Vector2 fingertip{0.07f * kSize, -0.455f * kSize};
    Image* shape = ScreenKit::Icon(engine, hand->transform(), "HandShape", fingertip, kSize, ShapeKind::Hand,
                                   Palette::kTextDark);
    shape->sprite.outline = kRim;
    shape->sprite.secondColor = Palette::kTextLight;
    hand->transform().position(TutorialControl::kOutOfView);
    return &hand->transform();
}

}  // namespace

TutorialControl* BuildTutorialOverlay(Engine& engine) {
    Canvas* canvas = CreateCanvas(engine, "TutorialOverlay", kTutorialCanvas);
    Transform& root = canvas->transform();
    auto* tutorial = canvas->gameObject()->AddComponent<TutorialControl>();

    RectTransform* mask = CreateRect(engine, "Mask", root, {0, 0}, {100, 100});
    BuildShade(engine, mask->transform());
    tutorial->mask = mask->gameObject();

    // The keys of the step, for a player without a pointer.
    tutorial->keyHint = SceneKit::Panel(engine, root, "KeyHint", {0, 0}, {300, 62}, Palette::kTextDark, 31);
    tutorial->keyHint->raycastTarget = false;
    tutorial->keyHintText = SceneKit::Label(engine, tutorial->keyHint->transform(), "KeyHintText", {0, 0}, {600, 60}, "",
                                            34, Palette::kTextLight, true);
    tutorial->keyHint->gameObject()->SetActive(false);

    // Below the main card, where the bottom bar sits outside the tutorial (the space above
    // the card is the goal card's), and low enough that the hand, pulling the bottom side
    // down by touch, hangs clear of it.
    Image* card = SceneKit::Panel(engine, root, "NoticeCard", {0, -700}, {1000, 180}, Palette::kCard[0], 40);
    card->raycastTarget = false;
    tutorial->notice = SceneKit::Label(engine, card->transform(), "Notice", {0, 0}, {920, 150}, "", 40,
                                       Palette::kTextDark, true);

    OnLanguageChange(*tutorial->gameObject(), [tutorial] { tutorial->ShowStepTexts(); });

    // Last, so it is drawn over everything else of the overlay.
    tutorial->tutorialHand = BuildHand(engine, root);

    canvas->gameObject()->SetActive(false);
    return tutorial;
}
