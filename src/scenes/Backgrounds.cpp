#include "scenes/Backgrounds.h"

#include <string>

#include "looks/BackgroundControl.h"
#include "platform/core/Engine.h"
#include "platform/render/ScreenEdge.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/LetterboxBars.h"
#include "scenes/Palette.h"
#include "scenes/SceneKit.h"
#include "scenes/ScreenKit.h"

namespace {

constexpr const char* kCanvasName = "BackgroundCanvas";
constexpr int kCanvasOrder = -2000;  // under the world
// Frames the splash's logo rests fully shown before the backgrounds are made: their first
// frame is a long one, and should not delay the fade's last step.
constexpr int kRestingFrames = 2;

Canvas* BuildBackgrounds(Engine& engine) {
    Engine::BuildScope scope(engine);
    Canvas* canvas = CreateCanvas(engine, kCanvasName, kCanvasOrder);
    auto* control = canvas->gameObject()->AddComponent<BackgroundControl>();
    canvas->gameObject()->AddComponent<LetterboxBars>();
    for (size_t m = 0; m < Palette::kBackgroundTop.size(); ++m) {
        control->listBackground.push_back(SceneKit::Gradient(Palette::kBackgroundBottom[m]));
        control->listBlurBackground.push_back(SceneKit::Gradient(Palette::kBackgroundBottom[m]));
        control->listTopColor.push_back(Palette::kBackgroundTop[m]);
        control->colors.push_back(Palette::kCard[m]);
        control->top.push_back(SceneKit::Shape(ShapeKind::RoundedRect, 30));
    }
    auto fullScreen = [&](const char* name) {
        Image* image = SceneKit::Panel(engine, canvas->transform(), name, {0, 0}, {1080, 1920}, Palette::kBackgroundTop[0], 0);
        image->rectTransform()->Stretch();
        image->raycastTarget = false;
        image->gameObject()->AddComponent<ScreenEdge>()->withChildren = true;  // and its lights
        return image;
    };
    control->iBackgroundBlur = fullScreen("BackgroundBlur");
    // The lights lie on the blurred picture, so the normal one covers them as it fades in.
    struct Light {
        Vector2 at;
        float size, alpha;
    };
    static constexpr Light kLights[] = {
        {{-380, 640}, 1100, 0.16f}, {{460, -80}, 1000, 0.12f}, {{-300, -700}, 1200, 0.10f}, {{380, 900}, 700, 0.10f}};
    int n = 0;
    for (const Light& light : kLights)
        ScreenKit::Glow(engine, control->iBackgroundBlur->transform(), "Light" + std::to_string(++n), light.at,
                        light.size, Color(1, 1, 1, light.alpha));
    control->iBackground = fullScreen("Background");
    control->iBackgroundBlur->sprite = control->listBlurBackground[0];
    control->iBackground->sprite = control->listBackground[0];
    return canvas;
}

}  // namespace

Canvas* TakeOrBuildBackgrounds(Engine& engine) {
    if (GameObject* ahead = engine.FindObject(kCanvasName)) {
        ahead->dontDestroyOnLoad = false;  // from now on a part of the main scene
        return ahead->GetComponent<Canvas>();
    }
    return BuildBackgrounds(engine);
}

void BackgroundsAhead::Update() {
    if (logo && logo->alpha < 1) return;
    if (++restingFrames_ <= kRestingFrames) return;
    // Under the splash's own opaque picture, which hides them until the main scene comes in.
    if (!engine().FindObject(kCanvasName)) BuildBackgrounds(engine())->gameObject()->dontDestroyOnLoad = true;
    engine().Destroy(gameObject());
}
