#include "scenes/MainScene.h"

#include <string>

#include "audio/AudioManager.h"
#include "audio/SoundBank.h"
#include "audio/SoundBankLoader.h"
#include "flow/DailyControl.h"
#include "flow/GameManager.h"
#include "flow/KeyboardShortcuts.h"
#include "flow/PausePopup.h"
#include "flow/PopupManager.h"
#include "flow/SelectLevelControl.h"
#include "flow/ShareControl.h"
#include "flow/ShopControl.h"
#include "looks/GameCanvas.h"
#include "looks/GameConfig.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/render/ScreenEdge.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/AdsService.h"
#include "scenes/Backgrounds.h"
#include "scenes/FocusRing.h"
#include "scenes/GamePlayScreen.h"
#include "scenes/Palette.h"
#include "scenes/SceneKit.h"
#include "scenes/ScreenKit.h"
#include "scenes/Screens.h"
#include "scenes/TutorialOverlay.h"
#include "texts/LanguageManager.h"
#include "tutorial/TutorialControl.h"

namespace {

// The screens and popups lie above everything; the backgrounds (scenes/Backgrounds) lie
// under the world, the board's cards and segments.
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
    for (auto [a, b] : Palette::kLinePairs) config->listLinePairs.emplace_back(Palette::kLineColors[a], Palette::kLineColors[b]);
    managers->AddComponent<LanguageManager>();
    BuildAudio(engine);
    BuildAdsService(engine);  // beside the audio service, which the consent popup's buttons use

    TakeOrBuildBackgrounds(engine);
    // The screen canvas records its counters' resting places at its start, before the board
    // controller's start shows the menu (which slides the counters), so it is made first.
    Canvas* screenCanvas = CreateCanvas(engine, "ScreenCanvas", kScreenCanvas);
    Transform& canvas = screenCanvas->transform();
    auto* gameCanvas = screenCanvas->gameObject()->AddComponent<GameCanvas>();
    gameCanvas->canvasGroup = screenCanvas->gameObject()->AddComponent<CanvasGroup>();
    const GamePlayScreen gamePlay = BuildGamePlayScreen(engine);
    config->tutorialControl = BuildTutorialOverlay(engine);
    config->tutorialGate = config->tutorialControl;

    GameObject* menu = BuildMenuScreen(engine, canvas);
    GameObject* selectLevel = BuildSelectLevelScreen(engine, canvas);
    GameObject* share = BuildShareScreen(engine, canvas);
    GameObject* statistics = BuildStatisticsScreen(engine, canvas);
    GameObject* editor = BuildEditorScreen(engine, canvas);
    GameObject* daily = BuildDailyScreen(engine, canvas);
    // The dimming layer lies over the board and under the pause popup and the shop.
    Image* dim = SceneKit::Panel(engine, canvas, "BlackLayer", {0, 0}, {1080, 1920}, Palette::kDim, 0);
    dim->rectTransform()->Stretch();
    dim->gameObject()->AddComponent<ScreenEdge>();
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
    keys->daily = daily->GetComponent<DailyControl>();
    keys->pausePopup = pause->GetComponent<PausePopup>();
    keys->shop = shop->GetComponent<ShopControl>();
    keys->share = share->GetComponent<ShareControl>();

    GameObject* popups = engine.CreateObject("PopupManager");
    auto* manager = popups->AddComponent<PopupManager>();
    manager->listPopup = {{PopupName::Menu, menu, {}},       {PopupName::SelectLevel, selectLevel, {}},
                          {PopupName::GamePlay, gamePlay.screen, {}}, {PopupName::Win, win, {}},
                          {PopupName::Pause, pause, {}},     {PopupName::Shop, shop, {}},
                          {PopupName::Share, share, {}},     {PopupName::Statistics, statistics, {}},
                          {PopupName::Editor, editor, {}},     {PopupName::Daily, daily, {}}};
}
