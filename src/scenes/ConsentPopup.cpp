/*
 * Builds the consent question as a template of the engine. The builder makes a canvas with a GDPR
 * component, a dimming layer, the question's card with its buttons and, last, a hidden card with
 * the policy text. It hands the three buttons and the policy card to the component and gives those
 * buttons no click function of its own, so their answers are not handled here. The policy card's
 * Back button does carry its action: it hides the card, and the question is there again.
 */
#include "scenes/ConsentPopup.h"

#include "ads/GDPR.h"
#include "audio/AudioManager.h"
#include "platform/core/Engine.h"
#include "platform/render/ScreenEdge.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/AdArt.h"
#include "scenes/Palette.h"
#include "scenes/SceneKit.h"
#include "scenes/ScreenKit.h"
#include "scenes/ScrollView.h"
#include "scenes/TableText.h"

namespace {
// The Normal mode's violet. A reference, bound before any code runs: a copy made while the
// files' constants are made could be taken before the palette holds its colours.
const Color& kAccent = Palette::kBackgroundBottom[0];
// Made from a literal, so unlike the violet it does not depend on when the palette gets its
// colours.
const Color kSoftAccent = Color::Hex("#E6E0F7");

// The game's own privacy policy over the question, from the text table: a title, the text in
// a window that scrolls under the finger, and Back to the question.
GameObject* BuildPolicyCard(Engine& engine, Transform& root) {
    Image* dim = SceneKit::Panel(engine, root, "PolicyDim", {0, 0}, {1080, 1920}, Color(0, 0, 0, 0.45f), 0);
    dim->rectTransform()->Stretch();
    dim->gameObject()->AddComponent<ScreenEdge>();
    Transform& d = dim->transform();
    Image* card = ScreenKit::Card(engine, d, "PolicyCard", {0, 0}, {940, 1560}, Palette::kPopup, 64);
    Transform& c = card->transform();

    Text* title = SceneKit::Label(engine, c, "PolicyTitle", {0, 680}, {820, 100}, "Privacy policy", 68,
                                  Palette::kTextDark, true);
    FillFromTable(*title, LanguageKey::privacy_title);

    // The window, the text and the scroll track share this height. With both centres at y 20 the
    // window runs from -550 to 590, which leaves 40 units to the title (630 and up) and 70 to Back
    // (-620 and down).
    constexpr float kWindowHeight = 1140;
    RectTransform* window = CreateRect(engine, "PolicyWindow", c, {-10, 20}, {800, kWindowHeight});
    Text* body = SceneKit::Label(engine, window->transform(), "PolicyText", {0, 0}, {800, kWindowHeight}, "", 38,
                                 Palette::kTextDark.WithAlpha(0.8f));
    body->alignment = TextAlign::Left;
    body->raycastTarget = false;
    // The text may be longer than its window, so it is cut there and does not run over the title
    // and the button.
    body->clipTo = window;
    FillFromTable(*body, LanguageKey::privacy_policy);

    Image* track = SceneKit::Panel(engine, c, "PolicyTrack", {425, 20}, {10, kWindowHeight}, Palette::kTrack, 5);
    track->raycastTarget = false;
    Image* thumb = SceneKit::Panel(engine, track->transform(), "PolicyThumb", {0, 0}, {10, 220}, kAccent, 5);
    thumb->raycastTarget = false;

    // Sits on the dimming layer, the root of this card, so it belongs to the object that Back
    // hides.
    auto* scroll = dim->gameObject()->AddComponent<ScrollView>();
    scroll->window = window;
    scroll->content = body->rectTransform();
    scroll->text = body;
    scroll->thumb = thumb;

    // The click function runs long after this builder has returned, so it keeps its own copy of
    // the pointer.
    GameObject* shown = dim->gameObject();
    Button* back = AdArt::PillButton(engine, c, "PolicyBack", {0, -680}, {520, 120}, "Back", 50, kAccent,
                                     Palette::kTextLight, "ClosePolicy", [shown] {
                                         AudioManager::PlaySound(AudioClipType::AC_BUTTON);
                                         shown->SetActive(false);
                                     });
    FillFromTable(*AdArt::LabelOf(back), LanguageKey::back);
    // Hidden from the start, since the question comes first; the returned pointer is what shows
    // the card later.
    shown->SetActive(false);
    return shown;
}

GameObject* BuildConsentPopup(Engine& engine) {
    Canvas* canvas = CreateCanvas(engine, "CanvasGDPR", kConsentCanvasOrder);
    Transform& root = canvas->transform();
    auto* popup = canvas->gameObject()->AddComponent<GDPR>();

    // The dimming layer catches every touch, so nothing under the question can be pressed.
    Image* dim = SceneKit::Panel(engine, root, "Dim", {0, 0}, {1080, 1920}, Palette::kDim, 0);
    dim->rectTransform()->Stretch();
    dim->gameObject()->AddComponent<ScreenEdge>();

    // Reaches 5 units past the card on either side. Its lower edge is at -606 against the card's
    // -580, so the shade shows mainly below.
    Image* shadow = SceneKit::Panel(engine, root, "CardShadow", {0, -6}, {930, 1200}, Color(0, 0, 0, 0.35f), 70);
    shadow->sprite.softness = 60;
    shadow->raycastTarget = false;
    Image* card = SceneKit::Panel(engine, root, "Card", {0, 15}, {920, 1190}, Palette::kCard[0], 64);
    Transform& c = card->transform();

    ScreenKit::Icon(engine, c, "Badge", {0, 435}, 170, ShapeKind::Disc, kSoftAccent);
    AdArt::BendMark(engine, c, "Mark", {0, 432}, 104, Palette::kLineColors[0], Palette::kLineColors[1],
                    Palette::kTextDark);

    FillFromTable(*SceneKit::Label(engine, c, "Title", {0, 290}, {820, 100}, "Ads and your privacy", 68,
                                   Palette::kTextDark, true),
                  LanguageKey::consent_title);
    Color body = Palette::kTextDark;
    body.a = 0.75f;
    // The English words stay until a table is loaded: the question may come before the main
    // scene. It says what the privacy policy says about what leaves the device.
    FillFromTable(*SceneKit::Label(engine, c, "Body", {0, 100}, {800, 260},
                                   "dotbend is free because it shows a few ads of its own, drawn on this device. May they "
                                   "be picked to suit you? Either way, no data leaves the device. Change this any time "
                                   "under Ad choices.",
                                   40, body),
                  LanguageKey::consent_body);

    // In the card the three buttons stand 25 units apart: Accept ends at -240, Cancle spans -265
    // to -395 and ShowPP starts at -420. A new height for one means moving its neighbours.
    popup->Accept = AdArt::PillButton(engine, c, "Accept", {0, -175}, {760, 130}, "Yes, personalise ads", 50,
                                      kAccent, Palette::kTextLight, "Accept", nullptr);
    FillFromTable(*AdArt::LabelOf(popup->Accept), LanguageKey::consent_accept);
    popup->Cancle = AdArt::PillButton(engine, c, "Cancle", {0, -330}, {760, 130}, "No, show general ads", 50,
                                      kSoftAccent, Palette::kBackgroundTop[0], "Cancle", nullptr);
    FillFromTable(*AdArt::LabelOf(popup->Cancle), LanguageKey::consent_decline);
    // The fill has alpha 0, so this reads as a plain line of text, while the button keeps its 560
    // by 100 size.
    popup->ShowPP = AdArt::PillButton(engine, c, "ShowPP", {0, -470}, {560, 100}, "Read the privacy policy", 38,
                                      Color(1, 1, 1, 0), kAccent, "ShowPP", nullptr);
    FillFromTable(*AdArt::LabelOf(popup->ShowPP), LanguageKey::consent_read_policy);
    popup->ownPolicy = BuildPolicyCard(engine, root);
    return canvas->gameObject();
}
}  // namespace

// The builder itself is handed over, not a finished popup, so this has to run before a popup is
// asked for by this name.
void RegisterConsentPopup(Engine& engine) { engine.RegisterTemplate("CanvasGDPR", BuildConsentPopup); }
