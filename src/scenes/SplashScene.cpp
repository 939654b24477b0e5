/*
 * Builds the splash as one canvas and a few objects that work on it. The background is shown from
 * the start, while the mark, title and tagline hang under one CanvasGroup, so a single alpha fades
 * them together. That group is handed to the SplashManager, which raises the alpha and then loads
 * the next scene, and also to BackgroundsAhead. The sound loader sits on an object of its own that
 * outlives the scene change.
 */
#include "scenes/SplashScene.h"

#include "audio/SoundBankLoader.h"
#include "platform/core/Engine.h"
#include "platform/render/ScreenEdge.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/Backgrounds.h"
#include "scenes/LetterboxBars.h"
#include "scenes/Palette.h"
#include "scenes/SceneKit.h"
#include "scenes/ScreenKit.h"
#include "startup/SplashManager.h"

namespace {

// The game's mark: a straight segment a–b, faint, and the same segment bent onto a third dot.
void Mark(Engine& engine, Transform& parent) {
    const Vector2 a{-200, -70}, b{200, -70}, c{0, 130};
    // Strokes come first and dots last, since later siblings are drawn on top: the 64-wide discs
    // cover the ends of the 34-wide legs.
    ScreenKit::Stroke(engine, parent, "Before", a, b, 26, Color(1, 1, 1, 0.25f));
    ScreenKit::Stroke(engine, parent, "LegA", a, c, 34, Palette::kLineColors[0]);
    ScreenKit::Stroke(engine, parent, "LegB", c, b, 34, Palette::kLineColors[0]);
    ScreenKit::Icon(engine, parent, "DotA", a, 64, ShapeKind::Disc, Palette::kTextLight);
    ScreenKit::Icon(engine, parent, "DotB", b, 64, ShapeKind::Disc, Palette::kTextLight);
    ScreenKit::Icon(engine, parent, "DotC", c, 64, ShapeKind::Disc, Palette::kLineColors[1]);
}

}  // namespace

void BuildSplashScene(Engine& engine) {
    Canvas* canvas = CreateCanvas(engine, "SplashCanvas", 0);
    canvas->gameObject()->AddComponent<LetterboxBars>();  // the same bars as the menu's after it
    Image* background = SceneKit::Panel(engine, canvas->transform(), "Background", {0, 0}, {1080, 1920},
                                        Palette::kBackgroundTop[0], 0);
    background->sprite = SceneKit::Gradient(Palette::kBackgroundBottom[0]);
    background->rectTransform()->Stretch();
    background->raycastTarget = false;
    background->gameObject()->AddComponent<ScreenEdge>();

    RectTransform* logo = CreateRect(engine, "Logo", canvas->transform(), {0, 120}, {800, 800});
    auto* group = logo->gameObject()->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    group->alpha = 0;  // the splash manager fades it in from its first frame
    // The three parts stack without overlapping: the mark spans y -10 to 290, the title -175 to
    // -45, and the tagline -245 to -175.
    RectTransform* mark = CreateRect(engine, "Mark", logo->transform(), {0, 140}, {500, 300});
    Mark(engine, mark->transform());
    SceneKit::Label(engine, logo->transform(), "Title", {0, -110}, {800, 130}, "dotbend", 110, Palette::kTextLight,
                    true);
    SceneKit::Label(engine, logo->transform(), "Tagline", {0, -210}, {800, 70}, "bend the lines", 44,
                    Color(1, 1, 1, 0.6f));

    auto* splash = engine.CreateObject("SplashManager")->AddComponent<SplashManager>();
    // Must be set before the manager starts: with no group it logs an error and goes on to the
    // main scene at once.
    splash->CanvasGroup = group;
    engine.CreateObject("BackgroundsAhead")->AddComponent<BackgroundsAhead>()->logo = group;

    // The main scene's sounds and music are made while the logo shows.
    GameObject* sounds = engine.CreateObject(SoundBankLoader::kObjectName);
    // With the manager's defaults the scene changes after about two seconds, one of fading and one
    // of waiting; the flag keeps the loader alive past that.
    sounds->dontDestroyOnLoad = true;
    sounds->AddComponent<SoundBankLoader>();
}
