/*
 * Builds the banner, full-screen card and toast once, hidden, and from then on redraws them by
 * polling. Every frame the overlay reads the ad network and the Android activity, shows or hides
 * each part and rewrites its texts and colours. The advertised mode is not stored but worked out
 * by PromoFor both for drawing and for a press, so the two agree. A press on Play only records the
 * mode in pendingMode; FollowPromotion opens that mode's list later, when the menu has been up
 * long enough.
 */
#include "scenes/AdOverlays.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "ads/AdManager.h"
#include "audio/AudioManager.h"
#include "flow/GameManager.h"
#include "platform/ads/AdNetwork.h"
#include "platform/android/ActivityService.h"
#include "platform/core/Engine.h"
#include "platform/physics/ColliderWorld.h"
#include "platform/render/ScreenEdge.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextWidthGuess.h"
#include "scenes/AdArt.h"
#include "scenes/HandlerTag.h"
#include "scenes/Palette.h"
#include "scenes/SceneKit.h"
#include "scenes/ScreenKit.h"
#include "scenes/TableText.h"
#include "texts/LanguageManager.h"

// Set in Awake and cleared in OnDestroy; BuildAdOverlays takes a non-null value to mean that the
// canvas already exists.
AdOverlay* AdOverlay::instance = nullptr;

namespace {
// The house ads promote the game's own modes.
struct Promo {
    LanguageKey title;
    LanguageKey line;       // on the full-screen card
    LanguageKey shortLine;  // on the banner
    // Also cast to GameMode when the promotion opens, so it must fit both the enum and the palette
    // order.
    int mode;               // index into the per-mode palette
};
// The modes must differ: PromoFor drops the current one and takes a remainder by the number left,
// which must not be zero.
constexpr std::array<Promo, 3> kPromos = {{
    {LanguageKey::ad_copy_title, LanguageKey::ad_copy_line, LanguageKey::ad_copy_short, 1},
    {LanguageKey::ad_double_title, LanguageKey::ad_double_line, LanguageKey::ad_double_short, 2},
    {LanguageKey::ad_normal_title, LanguageKey::ad_normal_line, LanguageKey::ad_normal_short, 0},
}};

std::string Say(LanguageKey key) { return LanguageManager::GetText(key); }

// The modes other than the one being played take turns, one per load of the ad.
const Promo& PromoFor(const AdNetwork& network, AdKind kind) {
    // The count of recorded requests of this kind serves as the turn number. While mode 0 is
    // played the others are modes 1 and 2: the first request shows 1, the second 2, the third 1
    // again. With no request yet the index is held at 0.
    const auto count = std::count_if(network.requests().begin(), network.requests().end(),
                                     [kind](const RecordedRequest& r) { return r.kind == kind; });
    std::vector<const Promo*> others;
    for (const Promo& p : kPromos)
        if (p.mode != int(GameManager::currentGameMode)) others.push_back(&p);
    return *others[size_t(std::max<std::ptrdiff_t>(count - 1, 0)) % others.size()];
}

void SetShown(GameObject* object, bool shown) {
    // Called every frame, so SetActive runs only on a real change; a null object is ignored.
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

Color WithAlpha(Color c, float a) {
    c.a = a;
    return c;
}

constexpr float kToastFade = 0.25f;  // seconds of fade-out at the end of a toast
const Color kAdTag = Color::Hex("#E69F00");

void AdTag(Engine& engine, Transform& parent, Vector2 at, float scale) {
    Image* tag = SceneKit::Panel(engine, parent, "AdTag", at, {130 * scale, 40 * scale}, kAdTag, 10 * scale);
    tag->raycastTarget = false;
    FillFromTable(*SceneKit::Label(engine, tag->transform(), "AdTagLabel", {0, 0}, {120 * scale, 40 * scale}, "Ad",
                                   26 * scale, Palette::kTextDark, true),
                  LanguageKey::ad_tag);
}

void BuildBanner(Engine& engine, Transform& canvas, AdOverlay& overlay) {
    // The strip the layout keeps free at the bottom: 10.8 × 1.5 world units at y −8.85.
    Image* strip = SceneKit::Panel(engine, canvas, "HouseBanner", {0, -885}, {1080, 150}, Color(1, 1, 1, 0.97f), 0);
    overlay.banner = strip->gameObject();
    // On a tall screen it sits on the foot of the safe area, its white reaching the edge.
    auto* foot = strip->gameObject()->AddComponent<ScreenEdge>();
    foot->reach = ScreenEdge::Reach::Foot;
    foot->withChildren = true;
    Transform& s = strip->transform();
    AdTag(engine, s, {-470, 48}, 0.8f);
    // The disc's colour is only a start value that ShowBanner replaces with the promoted mode's;
    // the mark on it stays light for every mode.
    overlay.bannerIcon =
        ScreenKit::Icon(engine, s, "Icon", {-380, 0}, 110, ShapeKind::Disc, Palette::kBackgroundBottom[1]);
    AdArt::BendMark(engine, s, "IconMark", {-380, -2}, 64, Palette::kTextLight, Palette::kTextLight, Palette::kTextLight);
    overlay.bannerTitle = SceneKit::Label(engine, s, "Title", {-40, 26}, {540, 60}, "", 42, Palette::kTextDark, true);
    overlay.bannerTitle->alignment = TextAlign::Left;
    overlay.bannerLine =
        SceneKit::Label(engine, s, "Line", {-40, -30}, {540, 50}, "", 30, WithAlpha(Palette::kTextDark, 0.7f));
    overlay.bannerLine->alignment = TextAlign::Left;
    Image* play = SceneKit::Panel(engine, s, "Play", {390, 0}, {200, 90}, Palette::kBackgroundBottom[0], 45);
    // The overlay can be captured by reference because it is a component of the canvas object that
    // this button hangs under.
    play->gameObject()->AddComponent<Button>()->onClick.AddListener([&overlay] { overlay.PlayPromoted(false); });
    play->gameObject()->AddComponent<HandlerTag>("PlayBannerAd");
    FillFromTable(*SceneKit::Label(engine, play->transform(), "PlayLabel", {0, 0}, {200, 90}, "Play", 40,
                                   Palette::kTextLight, true),
                  LanguageKey::ad_play);
    // Starts hidden with empty texts; ShowBanner fills them in the same frame it shows the strip.
    strip->gameObject()->SetActive(false);
}

void BuildFullScreen(Engine& engine, Transform& canvas, AdOverlay& overlay) {
    // The dark layer catches every touch: nothing of the game can be pressed under the ad.
    Image* dim = SceneKit::Panel(engine, canvas, "HouseAdFullScreen", {0, 0}, {1080, 1920}, Color(0, 0, 0, 0.82f), 0);
    dim->rectTransform()->Stretch();
    dim->gameObject()->AddComponent<ScreenEdge>();
    overlay.fullScreen = dim->gameObject();
    Transform& root = dim->transform();

    overlay.cardFace = SceneKit::Panel(engine, root, "Card", {0, 0}, {920, 1400}, Palette::kBackgroundTop[1], 64);
    overlay.cardFace->sprite = SceneKit::Gradient(Palette::kBackgroundBottom[1]);
    // Assigning the gradient replaced the sprite that Panel had rounded, so the radius has to be
    // set again.
    overlay.cardFace->sprite.cornerRadius = 64;
    Transform& card = overlay.cardFace->transform();

    AdTag(engine, card, {-340, 620}, 1.3f);
    Button* close = SceneKit::IconButton(engine, card, "CloseAd", {370, 610}, 116, ShapeKind::IconClose,
                                         Color(1, 1, 1, 0.92f), Palette::kTextDark, [] {
                                             // Looks the network up at the press and closes the ad
                                             // there, not here: the card goes away when
                                             // ShowFullScreen next finds no card in the network's
                                             // view.
                                             if (AdNetwork* network = AdNetwork::Current()) network->Close();
                                         });
    close->gameObject()->AddComponent<HandlerTag>("CloseAd");

    Image* pill = SceneKit::Panel(engine, card, "Countdown", {0, 612}, {380, 84}, Color(1, 1, 1, 0.22f), 42);
    pill->raycastTarget = false;
    overlay.countdown = pill->gameObject();
    overlay.countdownText =
        SceneKit::Label(engine, pill->transform(), "CountdownText", {0, 0}, {380, 84}, "", 38, Palette::kTextLight, true);

    overlay.cardTitle = SceneKit::Label(engine, card, "Title", {0, 360}, {820, 120}, "", 96, Palette::kTextLight, true);
    Image* plate = SceneKit::Panel(engine, card, "Plate", {0, 40}, {440, 440}, Color(1, 1, 1, 0.14f), 60);
    plate->raycastTarget = false;
    AdArt::BendMark(engine, card, "Mark", {0, 40}, 320, Palette::kLineColors[0], Palette::kLineColors[1],
                    Palette::kTextLight);
    overlay.cardLine =
        SceneKit::Label(engine, card, "Line", {0, -280}, {780, 150}, "", 46, WithAlpha(Palette::kTextLight, 0.9f));
    Image* play = SceneKit::Panel(engine, card, "Play", {0, -470}, {620, 130}, Palette::kTextLight, 65);
    play->gameObject()->AddComponent<Button>()->onClick.AddListener([&overlay] { overlay.PlayPromoted(true); });
    play->gameObject()->AddComponent<HandlerTag>("PlayHouseAd");
    overlay.cardPlay = SceneKit::Label(engine, play->transform(), "PlayLabel", {0, 0}, {620, 130}, "", 50,
                                       Palette::kBackgroundTop[1], true);
    overlay.cardPlay->raycastTarget = false;
    overlay.rewardNote =
        SceneKit::Label(engine, card, "RewardNote", {0, -610}, {820, 70}, "", 36, WithAlpha(Palette::kTextLight, 0.8f));
    dim->gameObject()->SetActive(false);
}

void BuildToast(Engine& engine, Transform& canvas, AdOverlay& overlay) {
    overlay.toastBody = SceneKit::Panel(engine, canvas, "Toast", {0, -745}, {600, 110}, Color(0.12f, 0.12f, 0.18f, 0.9f), 55);
    overlay.toastBody->raycastTarget = false;  // toasts never take a touch
    overlay.toast = overlay.toastBody->gameObject();
    overlay.toastText = SceneKit::Label(engine, overlay.toastBody->transform(), "ToastText", {0, 0}, {600, 110}, "",
                                        40, Palette::kTextLight);
    overlay.toast->SetActive(false);
}
}  // namespace

void AdOverlay::Awake() { instance = this; }

void AdOverlay::OnDestroy() {
    // An overlay that is not the registered one must not clear the pointer or the collider flag
    // that belong to the live one.
    if (instance != this) return;
    instance = nullptr;
    // ShowFullScreen will not run again to lower this flag, so an overlay destroyed during an ad
    // would leave the board marked as covered.
    engine().colliders().coveredByAnotherView = false;
}

void AdOverlay::Update() {
    ShowBanner();
    ShowFullScreen();
    ShowToast();
    // Runs last because it reads whether the full-screen card is active, which ShowFullScreen has
    // just brought up to date.
    FollowPromotion();
}

void AdOverlay::PlayPromoted(bool fullScreenCard) {
    AudioManager::PlaySound(AudioClipType::AC_BUTTON);
    AdNetwork* network = AdNetwork::Current();
    if (!network) return;
    const bool rewarded = network->fullScreen().card == HouseAds::Card::Rewarded;
    // The kind must match the one the Show methods use for the same ad, or the press would open a
    // different mode from the one advertised.
    const AdKind kind = !fullScreenCard ? AdKind::Banner : rewarded ? AdKind::Rewarded : AdKind::Interstitial;
    // Chosen before Close, so a request recorded while closing could not shift the turn. The
    // reference points into the constant table and outlives the ad.
    const Promo& promo = PromoFor(*network, kind);
    // A rewarded ad stays up: its hint is earned by watching to the end.
    if (fullScreenCard && !rewarded) network->Close();
    const GameState state = GameManager::gameState();
    // A later press replaces a promotion still waiting.
    pendingMode = promo.mode;
    if (state == GameState::Menu) return;  // opens once the menu has settled
    // The state has to leave the level list right here: FollowPromotion drops the pending mode
    // whenever it finds the list open.
    if (state == GameState::SelectLevel) {
        // The banner promotes another mode than the list shows: the way goes through the menu.
        GameManager::gameState(GameState::Menu);
        return;
    }
    // In the remaining states the mode stays pending, and the toast tells the player that it opens
    // later.
    if (AdManager::Instance)
        AdManager::Instance->ShowToast(FillIn(Say(LanguageKey::ad_opens_later), Say(promo.title)));
}

void AdOverlay::FollowPromotion() {
    if (!GameManager::instance) return;
    // A list the player opens himself is his choice: the waiting promotion gives way to it.
    if (GameManager::gameState() == GameState::SelectLevel) pendingMode = -1;
    // The menu counts as up only while time runs and no full-screen ad lies over it.
    const bool menuUp = GameManager::gameState() == GameState::Menu && engine().time().timeScale() > 0 &&
                        !fullScreen->activeSelf();
    // Any interruption starts the wait over: 0.4 seconds of menu followed by an ad count for
    // nothing. Unscaled time keeps the wait in real seconds.
    menuTime_ = menuUp ? menuTime_ + engine().time().unscaledDeltaTime() : 0;
    // The clock also runs with nothing pending, so a banner press on a menu that has been up
    // longer than kMenuSettle opens the list at the next check.
    if (pendingMode < 0 || menuTime_ < kMenuSettle) return;
    // The mode is set before the state changes, so whatever reacts to the change already reads the
    // promoted mode.
    GameManager::currentGameMode = GameMode(pendingMode);
    pendingMode = -1;
    GameManager::gameState(GameState::SelectLevel);
}

void AdOverlay::ShowBanner() {
    const AdNetwork* network = AdNetwork::Current();
    const bool up = network && network->banner();
    SetShown(banner, up);
    if (!up) return;
    const Promo& promo = PromoFor(*network, AdKind::Banner);
    // Colour and texts are written anew each frame, so a change of mode or language shows without
    // any notification.
    bannerIcon->color = Palette::kBackgroundBottom[size_t(promo.mode)];
    bannerTitle->text = "dotbend: " + Say(promo.title);
    bannerLine->text = Say(promo.shortLine);
}

void AdOverlay::ShowFullScreen() {
    const AdNetwork* network = AdNetwork::Current();
    // Without a network the view is null, which counts as no ad and hides the card.
    const HouseAds::View* view = network ? &network->fullScreen() : nullptr;
    const bool up = view && view->card != HouseAds::Card::None;
    SetShown(fullScreen, up);
    // Set ahead of the early return, so the flag is also lowered when the ad goes. The dark layer
    // covers the canvas, while the colliders learn of the ad through this flag.
    engine().colliders().coveredByAnotherView = up;
    if (!up) return;
    const bool rewarded = view->card == HouseAds::Card::Rewarded;
    const Promo& promo = PromoFor(*network, rewarded ? AdKind::Rewarded : AdKind::Interstitial);
    const auto m = size_t(promo.mode);
    cardFace->color = Palette::kBackgroundTop[m];
    // The tint is the top colour and the sprite's second colour the bottom one, so both must
    // change together to keep the gradient within one mode's palette.
    cardFace->sprite.secondColor = Palette::kBackgroundBottom[m];
    cardTitle->text = Say(promo.title);
    cardLine->text = Say(promo.line);
    cardPlay->text = FillIn(Say(LanguageKey::ad_play_mode), Say(promo.title));
    cardPlay->color = Palette::kBackgroundTop[m];

    // Also runs for an interstitial, so the countdown and note of an earlier rewarded ad do not
    // stay on its card.
    SetShown(countdown, rewarded);
    SetShown(rewardNote->gameObject(), rewarded);
    if (!rewarded) return;
    if (view->rewardEarned) {
        countdownText->text = Say(LanguageKey::reward_earned);
        rewardNote->text = Say(LanguageKey::reward_earned_note);
    } else {
        // Rounded up, so 4.2 seconds left reads as 5 and 0.3 as 1; zero does not appear while time
        // remains.
        countdownText->text = LanguageManager::GetPlural(LanguageKey::reward_countdown, int(std::ceil(view->countdown)));
        rewardNote->text = Say(LanguageKey::reward_watch_note);
    }
}

void AdOverlay::ShowToast() {
    const android::ActivityService* activity = android::GamePlayer::currentActivity();
    const auto toasts = activity ? activity->toasts() : std::vector<android::ToastEntry>{};
    SetShown(toast, !toasts.empty());
    if (toasts.empty()) return;
    // Only the front entry is drawn. The list is a local copy, so the reference holds to the end
    // of the method.
    const android::ToastEntry& shown = toasts.front();
    toastText->text = shown.text;
    // About half an em a character, with room either side; long messages wrap.
    const float width = std::clamp(GuessEms(shown.text) * 42.0f + 120.0f, 320.0f, 960.0f);
    // The width reaches its limit of 960 at 20 ems (20 × 42 + 120), and from there the taller box
    // leaves room for wrapped text. A text of 10 ems gets 540 by 110.
    const float height = width >= 960.0f ? 170.0f : 110.0f;
    toastBody->rectTransform()->sizeDelta = {width, height};
    // Leaves 40 units free on each side of the text.
    toastText->rectTransform()->sizeDelta = {width - 80.0f, height};
    // Stays at 1 until the last quarter second: with 0.1 seconds remaining it is 0.4, giving the
    // body an alpha of 0.36 and the text 0.4.
    const float fade = std::clamp(shown.remaining / kToastFade, 0.0f, 1.0f);
    // 0.9 is the opacity BuildToast gives the body; the two have to agree.
    toastBody->color.a = 0.9f * fade;
    toastText->color.a = fade;
}

void BuildAdOverlays(Engine& engine) {
    if (AdOverlay::instance) return;  // carried over from an earlier load
    Canvas* canvas = CreateCanvas(engine, "AdsCanvas", kAdsCanvasOrder);
    // The canvas has to outlive scene loads, since the check above skips building for as long as
    // the overlay exists.
    canvas->gameObject()->dontDestroyOnLoad = true;
    // Added before the parts because the builders store their pointers in it. All three must
    // finish before its first Update, which uses most of those pointers without a null check.
    auto* overlay = canvas->gameObject()->AddComponent<AdOverlay>();
    BuildBanner(engine, canvas->transform(), *overlay);
    BuildFullScreen(engine, canvas->transform(), *overlay);
    BuildToast(engine, canvas->transform(), *overlay);
}
