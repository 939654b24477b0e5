// The gameplay screen, laid out for the 10.8 × 19.2 portrait area: the top bar at y 8.6, the
// goal card at y 5.8, the main card at y −0.3 and the bottom bar at y −6.8 (the strip below
// is kept free for the banner). The cards and the figure are world objects; the bars are UI.
#include "scenes/GamePlayScreen.h"

#include "board/GameControl.h"
#include "board/HintLine.h"
#include "flow/GW_PLAY.h"
#include "flow/GameManager.h"
#include "flow/PauseButton.h"
#include "flow/ShopControl.h"
#include "audio/AudioManager.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ScreenEdge.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/BoardTemplates.h"
#include "scenes/HandlerTag.h"
#include "scenes/Palette.h"
#include "scenes/SceneKit.h"
#include "scenes/ScreenKit.h"
#include "scenes/TableText.h"

namespace {

constexpr int kBoardCanvas = 0;  // above the world, under the screens and popups
// A card's shadow takes one less, -6, and the grid marks one more, -4, so all of these stay under
// the segments, which draw at 10.
constexpr int kCardOrder = -5;
constexpr int kGridMarkOrder = -4;
// The layer at 12 covers the segments at 10 but not the win's bars at 13; the light band at 17
// passes over those bars.
constexpr int kDimOrder = 12;
constexpr int kMarkerOrder = 12;
constexpr int kHintOrder = 15;
constexpr int kCrossOrder = 16;
constexpr int kLightOrder = 17;
const Color kWhite{1, 1, 1, 1};
const Color kBarTint{1, 1, 1, 0.16f};
const Color kBadge = Color::Hex("#E5484D");
const Color kCoin = Color::Hex("#F5B82E");

// The position is set in world space after parenting, so callers pass the parent's centre plus any
// offset, not the offset alone. The crossing icon, for example, gets the same {20, 0, 0} as its
// parent and so lies centred on it.
SpriteRenderer* WorldShape(Engine& engine, const char* name, Transform* parent, Vector3 at, ShapeKind kind,
                           Vector2 size, Color color, int order, float cornerRadius = 0) {
    GameObject* object = engine.CreateObject(name, parent);
    object->transform().position(at);
    auto* r = object->AddComponent<SpriteRenderer>(SceneKit::Shape(kind, cornerRadius), color, size);
    r->sortingOrder(order);
    return r;
}

// A card with a soft shadow below; the card's own sprite takes the mode's tint.
Transform* Card(Engine& engine, const char* name, Transform& parent, Vector3 at, float side) {
    Transform& card = WorldShape(engine, name, &parent, at, ShapeKind::RoundedRect, {side, side}, Palette::kCard[0],
                                 kCardOrder, 0.4f)
                          ->transform();
    // For the main card, side 7.6, the shadow is 0.05 larger all round and 0.18 lower, so 0.23
    // shows below the card and its top edge is covered, before softening.
    SpriteRenderer* shadow = WorldShape(engine, "shadow", &card, at + Vector3{0, -0.18f, 0},
                                        ShapeKind::RoundedRect, {side + 0.1f, side + 0.1f}, {0.04f, 0.02f, 0.12f, 0.4f},
                                        kCardOrder - 1, 0.4f);
    // This is a copy of the sprite, so the softness takes effect only once it is handed back to
    // the renderer.
    Sprite soft = shadow->sprite();
    soft.softness = 0.5f;
    shadow->sprite(soft);
    return &card;
}

void Tag(Button* button, const char* handler) { button->gameObject()->AddComponent<HandlerTag>(handler); }

// A round white button on a bar, bound to a board operation.
Button* BarButton(Engine& engine, Transform& bar, const char* name, float x, ShapeKind icon,
                  std::function<void()> onClick, const char* handler) {
    Button* b = SceneKit::IconButton(engine, bar, name, {x, 0}, 130, icon, kWhite, Palette::kTextDark,
                                     std::move(onClick));
    Tag(b, handler);
    return b;
}

// A pill over the undo button, in the strip between the card and the bar; the board shows it
// only while there is a bend to redo.
Button* RedoButton(Engine& engine, Transform& bar, GameControl& board) {
    Image* pill = SceneKit::Panel(engine, bar, "Redo", {-125, 150}, {300, 86}, kWhite, 43);
    auto* button = pill->gameObject()->AddComponent<Button>();
    GameControl* b = &board;
    button->onClick.AddListener([b] { b->Redo(); });
    Tag(button, "Redo");
    ScreenKit::Icon(engine, pill->transform(), "RedoIcon", {-105, 0}, 60, ShapeKind::IconRedo, Palette::kTextDark);
    Text* label = SceneKit::Label(engine, pill->transform(), "tRedo", {30, 0}, {215, 70}, "", 36, Palette::kTextDark, true);
    FillFromTable(*label, LanguageKey::redo);
    pill->gameObject()->SetActive(false);
    return button;
}

// A badge on the hint button's upper right corner.
GameObject* Badge(Engine& engine, Transform& hint, const char* name, Vector2 size, Color fill) {
    // A radius of half the height makes the 64 by 64 badges round and the 96 by 60 one a pill.
    Image* badge = SceneKit::Panel(engine, hint, name, {48, 48}, size, fill, size.y / 2);
    // Otherwise a press on the badge could land there instead of on the hint button beneath.
    badge->raycastTarget = false;
    return badge->gameObject();
}

void BuildTopBar(Engine& engine, GameControl& board, Transform& canvas) {
    RectTransform* top = CreateRect(engine, "TopBar", canvas, {0, 860}, {1080, 140});
    board.topObj = top->gameObject();
    board.GameTop = SceneKit::Panel(engine, top->transform(), "GameTop", {0, 0}, {1080, 140}, kBarTint, 0);
    board.GameTop->raycastTarget = false;

    // The pause control is a collider, as the board's other touch areas are.
    Image* pause = ScreenKit::Icon(engine, top->transform(), "Pause", {-430, 0}, 110, ShapeKind::Disc, kWhite);
    ScreenKit::Icon(engine, pause->transform(), "PauseIcon", {0, 0}, 60, ShapeKind::IconPause, Palette::kTextDark);
    pause->gameObject()->AddComponent<CircleCollider2D>()->radius = 60;
    pause->gameObject()->AddComponent<PauseButton>();
    pause->gameObject()->AddComponent<HandlerTag>("PauseButton");

    board.tLevel = SceneKit::Label(engine, top->transform(), "tLevel", {0, 0}, {560, 120}, "", 64, Palette::kTextLight, true);
    GameControl* shown = &board;
    OnLanguageChange(*board.tLevel->gameObject(), [shown] { shown->ShowLevelLabel(); });

    // The coin counter; on the board it opens the hint shop, which its "+" tells.
    Image* coins = SceneKit::Panel(engine, top->transform(), "Coins", {360, 0}, {280, 100}, kBarTint, 50);
    auto* open = coins->gameObject()->AddComponent<Button>();
    open->onClick.AddListener([] { ShopControl::OpenShop(); });
    coins->gameObject()->AddComponent<HandlerTag>("OpenShop");
    ScreenKit::Icon(engine, coins->transform(), "CoinIcon", {-95, 0}, 70, ShapeKind::Coin, kCoin);
    board.tCoinValue = SceneKit::Label(engine, coins->transform(), "tCoinValue", {-5, 0}, {120, 90}, "0", 44,
                                       Palette::kTextLight, true);
    Image* plus = ScreenKit::Icon(engine, coins->transform(), "CoinPlus", {100, 0}, 56, ShapeKind::Disc, kWhite);
    ScreenKit::Stroke(engine, plus->transform(), "CoinPlusAcross", {-13, 0}, {13, 0}, 8, Palette::kTextDark);
    ScreenKit::Stroke(engine, plus->transform(), "CoinPlusUp", {0, -13}, {0, 13}, 8, Palette::kTextDark);

    // The bends made and the level's par, beside the goal card; it slides in with the bar.
    Image* counter = SceneKit::Panel(engine, top->transform(), "BendCounter", {375, -280}, {270, 150}, kBarTint, 40);
    counter->raycastTarget = false;
    board.tBends = SceneKit::Label(engine, counter->transform(), "tBends", {0, 28}, {240, 60}, "", 44,
                                   Palette::kTextLight, true);
    board.tBest = SceneKit::Label(engine, counter->transform(), "tBest", {0, -34}, {240, 50}, "", 36,
                                  Palette::kTextLightMuted, false);
}

void BuildBottomBar(Engine& engine, GameControl& board, Transform& canvas) {
    RectTransform* bottom = CreateRect(engine, "BottomBar", canvas, {0, -680}, {1080, 160});
    board.bottomRect = bottom;
    board.bottomObj = bottom->gameObject();
    Image* pill = SceneKit::Panel(engine, bottom->transform(), "BottomPill", {0, 0}, {1000, 160}, kBarTint, 80);
    pill->raycastTarget = false;

    GameControl* b = &board;
    BarButton(engine, bottom->transform(), "Settings", -375, ShapeKind::IconGear, [b] { b->Setting(); }, "Setting");
    board.bUndo = BarButton(engine, bottom->transform(), "Undo", -125, ShapeKind::IconUndo, [b] { b->Undo(); }, "Undo");
    board.bReplay = BarButton(engine, bottom->transform(), "Restart", 125, ShapeKind::IconRestart,
                              [b] { b->RestartLevel(); }, "RestartLevel");
    board.bHint = BarButton(engine, bottom->transform(), "Hint", 375, ShapeKind::IconHint, [b] { b->Hint(); }, "Hint");
    board.bRedo = RedoButton(engine, bottom->transform(), board);

    Transform& hint = board.bHint->transform();
    board.CountObj = Badge(engine, hint, "CountObj", {64, 64}, kBadge);
    board.tHintCount = SceneKit::Label(engine, board.CountObj->transform(), "tHintCount", {0, 0}, {64, 64}, "0", 40,
                                       kWhite, true);
    board.ADobj = Badge(engine, hint, "ADobj", {64, 64}, kBadge);
    ScreenKit::Icon(engine, board.ADobj->transform(), "Video", {0, 0}, 48, ShapeKind::IconVideo, kWhite);
    board.Coinobj = Badge(engine, hint, "Coinobj", {96, 60}, kCoin);
    SceneKit::Label(engine, board.Coinobj->transform(), "Price", {0, 0}, {96, 60}, "50", 36, Palette::kTextDark, true);
}

void BuildBoard(Engine& engine, GameControl& board, Transform& screen) {
    board.goalCard = Card(engine, "GoalCard", screen, {0, 5.8f, 0}, 3.8f);
    board.card = Card(engine, "Card", screen, {0, -0.3f, 0}, 7.6f);
    // Faint marks at the 25 grid positions: the dots themselves show only once in use.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            WorldShape(engine, "mark", board.card, {-3.2f + 1.6f * float(c), -0.3f + 3.2f - 1.6f * float(r), 0},
                       ShapeKind::Disc, {0.16f, 0.16f}, {0.12f, 0.12f, 0.2f, 0.16f}, kGridMarkOrder);

    // The drag marker (coloured per segment) and the crossing marker, parked off screen.
    board.midPointRender = WorldShape(engine, "midPoint", &screen, {20, 0, 0}, ShapeKind::Ring, {0.8f, 0.8f}, kWhite,
                                      kMarkerOrder);
    Sprite target = board.midPointRender->sprite();
    target.thickness = 0.3f;
    board.midPointRender->sprite(target);
    board.midPointRender->enabled(false);
    board.midPoint = &board.midPointRender->transform();
    SpriteRenderer* cross = WorldShape(engine, "crossSprite", &screen, {20, 0, 0}, ShapeKind::Disc, {0.6f, 0.6f},
                                       kWhite, kCrossOrder);
    board.crossSprite = cross->gameObject();
    WorldShape(engine, "crossIcon", &cross->transform(), {20, 0, 0}, ShapeKind::IconClose, {0.6f, 0.6f}, kBadge,
               kCrossOrder + 1);

    // The win: a dark layer over everything but the figure, and a light band that shows only
    // through the figure's masks.
    SpriteRenderer* dim = WorldShape(engine, "blackLayer", &screen, {0, 0, 0}, ShapeKind::Rect, {12, 21}, Palette::kDim,
                                     kDimOrder);
    dim->gameObject()->AddComponent<ScreenEdge>();
    board.blackLayer = dim->gameObject();
    board.blackLayer->SetActive(false);
    SpriteRenderer* light = WorldShape(engine, "lightEffect", &screen, {-12, 0, 0}, ShapeKind::Glow, {4, 24},
                                       {1, 1, 1, 0.95f}, kLightOrder);
    light->maskInteraction(MaskInteraction::VisibleInsideMask);
    light->transform().rotation(-15);
    board.lightEffect = light->gameObject();

    // The hint arrow: a line from the segment's middle to the target dot, and its head.
    GameObject* hint = engine.CreateObject("hintLine", &screen);
    board.hintLine = hint->AddComponent<HintLine>();
    board.hintLine->line = hint->AddComponent<LineRenderer>();
    board.hintLine->line->positionCount(2);
    board.hintLine->line->widthMultiplier(0.12f);
    board.hintLine->line->startColor(Palette::kTextDark.WithAlpha(0.35f));
    board.hintLine->line->endColor(Palette::kTextDark.WithAlpha(0.8f));
    board.hintLine->line->sortingOrder(kHintOrder);
    board.hintLine->line->enabled(false);
    board.hintLine->arrow = WorldShape(engine, "arrow", &hint->transform(), {20, 0, 0}, ShapeKind::ArrowHead,
                                       {0.5f, 0.5f}, Palette::kTextDark.WithAlpha(0.8f), kHintOrder);
    board.hintLine->arrow->enabled(false);
}

}  // namespace

// Builds the controller first, since the three builders below store their parts in it, and hides
// the screen last. The caller gets both the screen and the controller.
GamePlayScreen BuildGamePlayScreen(Engine& engine) {
    RegisterBoardTemplates(engine);
    GamePlayScreen parts;
    GameObject* controlObject = engine.CreateObject("GameControl");
    parts.control = controlObject->AddComponent<GameControl>();
    GameControl& board = *parts.control;
    // The same constants name the templates when they are registered, so the board's names can't
    // drift from them.
    board.pointCellPrefap = kPointCellTemplate;
    board.linePrefap = kLineTemplate;

    parts.screen = engine.CreateObject("GamePlay");
    parts.screen->AddComponent<GW_PLAY>();
    BuildBoard(engine, board, parts.screen->transform());

    Canvas* canvas = CreateCanvas(engine, "BoardCanvas", kBoardCanvas);
    // Under the screen object, the bars are shown and hidden together with the cards.
    canvas->transform().SetParent(&parts.screen->transform(), true);
    BuildTopBar(engine, board, canvas->transform());
    BuildBottomBar(engine, board, canvas->transform());

    // The controller's object isn't a child of the screen, so this leaves it active.
    parts.screen->SetActive(false);
    return parts;
}
