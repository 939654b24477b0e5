#include "scenes/MainScene.h"

#include <string>

#include "audio/AudioManager.h"
#include "audio/SoundBank.h"
#include "audio/SoundBankLoader.h"
#include "flow/BackgroundControl.h"
#include "flow/GameCanvas.h"
#include "flow/GameConfig.h"
#include "flow/GameManager.h"
#include "flow/KeyboardShortcuts.h"
#include "flow/PausePopup.h"
#include "flow/SelectLevelControl.h"
#include "flow/ShopControl.h"
#include "flow/PopupManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/AdsService.h"
#include "scenes/FocusRing.h"
#include "scenes/GamePlayScreen.h"
#include "scenes/LetterboxBars.h"
#include "scenes/Palette.h"
#include "scenes/SceneKit.h"
#include "scenes/ScreenKit.h"
#include "scenes/Screens.h"
#include "scenes/TutorialOverlay.h"
#include "texts/LanguageManager.h"

namespace {

// Canvas orders: the backgrounds lie under the world (the board's cards and segments), the
// board's bars above it, the screens and popups above everything.
constexpr int kBackgroundCanvas = -2000;
constexpr int kScreenCanvas = 10;
constexpr float kMusicFade = 0.04f;  // seconds

void BuildAudio(Engine& engine) {
    GameObject* object = engine.CreateObject("AudioManager");
    auto* audio = object->AddComponent<AudioManager>();
    audio->AS_SOUND = object->AddComponent<AudioSource>();
    audio->AS_MUSIC = object->AddComponent<AudioSource>();
    audio->AS_MUSIC->loop(true);  // the game never restarts a track that reached its end
    audio->AS_MUSIC->fadeTime(kMusicFade);  // a change of track, cut mid-wave, would click
    // The splash has had the clips made meanwhile; a main scene started on its own makes them.
    GameObject* loader = engine.FindObject(SoundBankLoader::kObjectName);
    auto* preloaded = loader ? loader->GetComponent<SoundBankLoader>() : nullptr;
    for (auto& entry : preloaded ? preloaded->Take() : SoundBank::Synthesize())
        audio->listAudioStruct.push_back({entry.type, entry.clip});
    if (loader) engine.Destroy(loader);
}

// Per mode a soft vertical gradient behind the board, and behind the menu and the level list
// the same gradient under a few large soft lights.
void BuildBackgrounds(Engine& engine) {
    Canvas* canvas = CreateCanvas(engine, "BackgroundCanvas", kBackgroundCanvas);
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
}

// A counter group of the screen canvas: an icon and a number on a pill.
Image* Counter(Engine& engine, Transform& parent, const char* name, Vector2 position, ShapeKind icon, Color ink,
               Text*& value) {
    Image* group = SceneKit::Panel(engine, parent, name, position, {260, 100}, Color(1, 1, 1, 0.18f), 50);
    Image* glyph = SceneKit::Panel(engine, group->transform(), std::string(name) + "Icon", {-80, 0}, {70, 70},
                                   ink, 0);
    glyph->sprite = SceneKit::Shape(icon);
    value = SceneKit::Label(engine, group->transform(), std::string(name) + "Value", {30, 0}, {160, 90}, "0", 44,
                            Palette::kTextLight, true);
    return group;
}

}  // namespace

void BuildMainScene(Engine& engine) {
    // The game manager comes first: its creation loads the saved record, and its start (the
    // first-run step) must run before any other start handler reads the record.
    GameObject* managers = engine.CreateObject("Managers");
    managers->AddComponent<GameManager>();
    auto* config = managers->AddComponent<GameConfig>();
    config->listLineColors.assign(Palette::kLineColors.begin(), Palette::kLineColors.end());
    managers->AddComponent<LanguageManager>();
    BuildAudio(engine);
    BuildAdsService(engine);  // beside the audio service, which the consent popup's buttons use

    BuildBackgrounds(engine);
    // The screen canvas records its counters' resting places at its start, before the board
    // controller's start shows the menu (which slides the counters), so it is made first.
    Canvas* screenCanvas = CreateCanvas(engine, "ScreenCanvas", kScreenCanvas);
    Transform& canvas = screenCanvas->transform();
    auto* gameCanvas = screenCanvas->gameObject()->AddComponent<GameCanvas>();
    gameCanvas->canvasGroup = screenCanvas->gameObject()->AddComponent<CanvasGroup>();
    const GamePlayScreen gamePlay = BuildGamePlayScreen(engine);
    config->tutorialControl = BuildTutorialOverlay(engine);

    GameObject* menu = BuildMenuScreen(engine, canvas);
    GameObject* selectLevel = BuildSelectLevelScreen(engine, canvas);
    // The dimming layer lies over the board and under the pause popup and the shop.
    Image* dim = SceneKit::Panel(engine, canvas, "BlackLayer", {0, 0}, {1080, 1920}, Palette::kDim, 0);
    dim->rectTransform()->Stretch();
    dim->gameObject()->SetActive(false);
    gameCanvas->blackLayer = dim;
    GameObject* win = BuildWinPopup(engine, canvas);
    GameObject* pause = BuildPausePopup(engine, canvas);
    GameObject* shop = BuildShopPopup(engine, canvas);

    gameCanvas->coinGroup = Counter(engine, canvas, "CoinGroup", {380, 860}, ShapeKind::Coin, Palette::kCoin,
                                   gameCanvas->tCoinValue);
    gameCanvas->hintGroup = Counter(engine, canvas, "HintGroup", {-380, 860}, ShapeKind::IconHint, Palette::kTextLight,
                                   gameCanvas->tHintValue);

    BuildFocusRing(engine);
    auto* keys = managers->AddComponent<KeyboardShortcuts>();
    keys->selectLevel = selectLevel->GetComponent<SelectLevelControl>();
    keys->pausePopup = pause->GetComponent<PausePopup>();
    keys->shop = shop->GetComponent<ShopControl>();

    GameObject* popups = engine.CreateObject("PopupManager");
    auto* manager = popups->AddComponent<PopupManager>();
    manager->listPopup = {{PopupName::Menu, menu, {}},       {PopupName::SelectLevel, selectLevel, {}},
                          {PopupName::GamePlay, gamePlay.screen, {}}, {PopupName::Win, win, {}},
                          {PopupName::Pause, pause, {}},     {PopupName::Shop, shop, {}}};
}
