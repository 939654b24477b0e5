/*
 * Builds the canvas and the shapes that KeyboardFocus holds as its ring: four bars and one round
 * outline, each made once as a light halo and once as a dark line. The component receives a
 * pointer to each shape.
 */
#include "scenes/FocusRing.h"

#include <string>

#include "flow/KeyboardFocus.h"
#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "scenes/Palette.h"
#include "scenes/ScreenKit.h"

namespace {
constexpr int kFocusCanvasOrder = 1100;  // above the ads' canvas
}

KeyboardFocus* BuildFocusRing(Engine& engine) {
    Canvas* canvas = CreateCanvas(engine, "FocusCanvas", kFocusCanvasOrder);
    auto* focus = canvas->gameObject()->AddComponent<KeyboardFocus>();
    GameObject* ring = engine.CreateObject("FocusRing", &canvas->transform());
    focus->ring = ring;
    // A white halo under a dark line reads on the dark backgrounds and on the light cards.
    const Color halo = Palette::kTextLight, line = Palette::kTextDark;
    // Halo strokes are 14 wide and dark ones 6, so on the same path 4 light units show on either
    // side.
    for (std::size_t i = 0; i < 4; ++i)
        focus->haloBars[i] = ScreenKit::Stroke(engine, ring->transform(), "Halo" + std::to_string(i), {0, 0}, {1, 0}, 14, halo);
    for (std::size_t i = 0; i < 4; ++i)
        focus->lineBars[i] = ScreenKit::Stroke(engine, ring->transform(), "Line" + std::to_string(i), {0, 0}, {1, 0}, 6, line);
    focus->haloRound = ScreenKit::Icon(engine, ring->transform(), "HaloRound", {0, 0}, 100, ShapeKind::Ring, halo);
    focus->lineRound = ScreenKit::Icon(engine, ring->transform(), "LineRound", {0, 0}, 100, ShapeKind::Ring, line);
    // KeyboardFocus sits on the canvas object, so hiding the ring doesn't deactivate it.
    ring->SetActive(false);
    return focus;
}
