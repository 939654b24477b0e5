// The menu: the game's name under its bent-line mark, one wide card per mode with the
// mode's name, the player's progress and stars and a bar, the daily puzzle's card (today's date
// on its badge, today solved or the streak), and the Statistics and "Ad choices" buttons at the
// bottom.
#include <array>
#include <string>

#include "ads/AdManager.h"
#include "audio/AudioManager.h"
#include "flow/DailyControl.h"
#include "flow/MenuControl.h"
#include "flow/StatisticsCard.h"
#include "flow/SelectModeButton.h"
#include "flow/ShareControl.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/HandlerTag.h"
#include "scenes/TableText.h"
#include "scenes/Palette.h"
#include "scenes/SceneKit.h"
#include "scenes/ScreenKit.h"
#include "scenes/Screens.h"
#include "texts/ModeNames.h"

namespace {

// A mode and the height at which its card stands on the menu.
struct ModeCard {
    GameMode mode;
    float y;
};

// Builds one mode's card on the menu. The click handler, the tag and the progress widgets are all
// tied to the same mode here, and the widgets are handed to the SelectModeButton through its
// fields, starting from placeholder values.
void BuildModeCard(Engine& engine, Transform& at, MenuControl* menu, const ModeCard& m) {
    // Indexes Palette::kAccent, which has three entries, without a bounds check: a further mode
    // needs its accent there before it gets a card.
    const size_t i = size_t(m.mode);
    const std::string name = std::string("Mode") + GameModeName(m.mode);
    const Vector2 size{880, 210};
    // Made before the card so that it lies beneath it; later siblings are drawn over earlier ones.
    ScreenKit::Shadow(engine, at, name + "Shadow", {0, m.y}, size, 60);
    Image* card = SceneKit::Panel(engine, at, name, {0, m.y}, size, Palette::kPopup, 60);
    auto* button = card->gameObject()->AddComponent<Button>();
    const auto mode = int32_t(m.mode);
    // The listener runs long after this function has returned, so it holds copies of the pointer
    // and the number rather than references to the locals.
    button->onClick.AddListener([menu, mode] { menu->GotoSelectLevel(mode); });
    // Carries the same number as the listener above; the two must stay equal, or a script pressing
    // by name and argument would open another mode than it asked for.
    card->gameObject()->AddComponent<HandlerTag>("GotoSelectLevel", std::to_string(mode));
    auto* fill = card->gameObject()->AddComponent<SelectModeButton>();
    fill->mode = m.mode;
    Transform& c = card->transform();

    // The mode's badge: its mark on the mode's accent; Double shows its two line colours.
    Image* badge = ScreenKit::Icon(engine, c, name + "Badge", {-330, 0}, 170, ShapeKind::Disc, Palette::kAccent[i]);
    const Color white = Palette::kTextLight;
    const bool twoColours = m.mode == GameMode::Double;
    // The badge is the parent, so the mark's offset is measured from the badge's centre and the
    // mark moves with it.
    ScreenKit::BendGlyph(engine, badge->transform(), name + "Mark", {0, -4}, 110,
                         twoColours ? Palette::kLineColors[0] : white, twoColours ? Palette::kLineColors[1] : white,
                         white);
    if (m.mode == GameMode::Copy)  // a faint copy of the mark behind it
        ScreenKit::BendGlyph(engine, badge->transform(), name + "Copy", {14, 12}, 110, white.WithAlpha(0.35f),
                             white.WithAlpha(0.35f), white.WithAlpha(0.35f));

    // The name is aligned left and the progress right, so the two share one row and a short name
    // leaves the space between them empty.
    fill->tModeName = SceneKit::Label(engine, c, name + "Name", {80, 42}, {500, 90}, GameModeName(m.mode), 60,
                                      Palette::kTextDark, true);
    fill->tModeName->alignment = TextAlign::Left;
    FillFromTable(*fill->tModeName, ModeNameKey(m.mode));  // named before its progress counts up
    fill->tProgress = SceneKit::Label(engine, c, name + "Progress", {190, 42}, {300, 80}, "0/0", 44,
                                      Palette::kTextMuted, true);
    fill->tProgress->alignment = TextAlign::Right;
    // The bar, and the mode's stars at its end.
    Image* track = SceneKit::Panel(engine, c, name + "Track", {0, -52}, {340, 30}, Palette::kTrack, 0);
    track->sprite = SceneKit::Shape(ShapeKind::Bar);
    // The track and the bar take no pointer hits, so a press on them is left to the card, which
    // holds the button.
    track->raycastTarget = false;
    // The row is laid out end to end: the track's right edge is at 170, the 46 wide star runs from
    // 180 to 226, and the stars' label from 232 to 360, just short of the arrow, which begins at
    // 368.
    ScreenKit::Icon(engine, c, name + "StarIcon", {203, -52}, 46, ShapeKind::Star, Palette::kCoin);
    fill->tStars = SceneKit::Label(engine, c, name + "Stars", {296, -52}, {128, 60}, "0/0", 36, Palette::kTextMuted, true);
    fill->tStars->alignment = TextAlign::Left;
    // Same place and size as the track and made after it, so the filled part covers the track and
    // the rest of the track shows through as the empty part.
    fill->iProgress = SceneKit::Panel(engine, c, name + "Bar", {0, -52}, {340, 30}, Palette::kAccent[i], 0);
    fill->iProgress->sprite = SceneKit::Shape(ShapeKind::Bar);
    fill->iProgress->raycastTarget = false;
    // Starts empty, in step with the "0/0" placeholders.
    fill->iProgress->fillAmount = 0;
    ScreenKit::Icon(engine, c, name + "Go", {392, 0}, 48, ShapeKind::IconArrowRight, Palette::kTextMuted);
}

// Keeps the Daily card's day and line up to date whenever the menu shows.
class DailyCardText : public Component {
public:
    // Both labels are created by BuildDailyCard and belong to the card this component sits on.
    Text* day = nullptr;
    Text* line = nullptr;

protected:
    // The date is read anew at each showing, so a menu opened after midnight has the new day; one
    // left open across midnight keeps the old day until it is shown again or the language changes.
    void OnEnable() override { DailyControl::RefreshCard(day, line, engine().time().today()); }
};

// Builds the daily puzzle's card in the manner of a mode card, but with its day and line written
// by DailyControl::RefreshCard instead of a SelectModeButton.
void BuildDailyCard(Engine& engine, Transform& at, float y) {
    const Vector2 size{880, 150};
    ScreenKit::Shadow(engine, at, "DailyShadow", {0, y}, size, 56);
    Image* card = SceneKit::Panel(engine, at, "DailyCard", {0, y}, size, Palette::kPopup, 56);
    auto* button = card->gameObject()->AddComponent<Button>();
    // Captures nothing: GotoDaily is static, so this card does not need the MenuControl.
    button->onClick.AddListener([] { DailyControl::GotoDaily(); });
    card->gameObject()->AddComponent<HandlerTag>("GotoDaily");
    Transform& c = card->transform();
    auto* text = card->gameObject()->AddComponent<DailyCardText>();
    // A calendar page: today's number on the gold badge.
    Image* badge = ScreenKit::Icon(engine, c, "DailyBadge", {-330, 0}, 120, ShapeKind::Disc, Palette::kCoin);
    // Empty until RefreshCard writes it, as is the line below; the title between them comes
    // straight from the language table.
    text->day = SceneKit::Label(engine, badge->transform(), "DailyBadgeDay", {0, 0}, {110, 80}, "", 56,
                                Palette::kTextDark, true);
    Text* name = SceneKit::Label(engine, c, "DailyName", {80, 28}, {560, 80}, "Daily puzzle", 52, Palette::kTextDark, true);
    name->alignment = TextAlign::Left;
    FillFromTable(*name, LanguageKey::daily_title);
    text->line = SceneKit::Label(engine, c, "DailyLine", {80, -38}, {560, 60}, "", 38, Palette::kTextMuted, false);
    text->line->alignment = TextAlign::Left;
    // The line is composed by RefreshCard and has no table key of its own, so a change of language
    // has to compose it again; without this it would stay in the old language until the menu is
    // next shown. The engine is reached through the component, so the lambda captures a single
    // pointer.
    OnLanguageChange(*card->gameObject(), [text] { DailyControl::RefreshCard(text->day, text->line, text->engine().time().today()); });
    ScreenKit::Icon(engine, c, "DailyGo", {392, 0}, 48, ShapeKind::IconArrowRight, Palette::kTextMuted);
}

}  // namespace

// Builds the menu from back to front and returns its root, which BuildMainScene registers as
// PopupName::Menu, so showing or hiding the root takes the whole menu with it.
GameObject* BuildMenuScreen(Engine& engine, Transform& canvas) {
    GameObject* root = SceneKit::ScreenRoot(engine, canvas, "Menu");
    // Made before the mode cards, whose click listeners hold this pointer.
    auto* menu = root->AddComponent<MenuControl>();
    Transform& at = root->transform();

    // Comes before the logo so that the glow lies behind the mark.
    ScreenKit::Glow(engine, at, "LogoGlow", {0, 620}, 620, Color(1, 1, 1, 0.16f));
    ScreenKit::BendGlyph(engine, at, "Logo", {0, 660}, 220, Palette::kLineColors[0], Palette::kLineColors[1],
                         Palette::kTextLight);
    // The title has no language key and reads the same in every language; the subtitle gets its
    // key through the TableText on the root.
    SceneKit::Label(engine, at, "Title", {0, 485}, {900, 150}, "dotbend", 120, Palette::kTextLight, true);
    auto* subtitle = root->AddComponent<TableText>();
    subtitle->key = LanguageKey::mode_hint;
    subtitle->label = SceneKit::Label(engine, at, "Subtitle", {0, 395}, {900, 70}, "Choose a mode", 44,
                                      Palette::kTextLightMuted, false);

    // The cards are 210 high and 230 apart, which leaves 20 between neighbours. The daily card,
    // 150 high at -420, keeps the same 20 below the last: -220 - 105 = -325 against -420 + 75 =
    // -345.
    static constexpr std::array<ModeCard, 3> kModes = {
        {{GameMode::Normal, 240}, {GameMode::Copy, 10}, {GameMode::Double, -220}}};
    for (const ModeCard& m : kModes) BuildModeCard(engine, at, menu, m);
    BuildDailyCard(engine, at, -420);

    // PillButton hands its label back through the last argument, so that the text given at
    // creation can then be tied to the language table.
    Text* shareLabel = nullptr;
    Button* share = ScreenKit::PillButton(engine, at, "MakeAndShare", {0, -575}, {560, 100}, "Make and share", 44,
                                          Palette::kPopup, Palette::kTextDark, ShapeKind::IconShare,
                                          [] { ShareControl::Show(); }, &shareLabel);
    FillFromTable(*shareLabel, LanguageKey::share_title);
    share->gameObject()->AddComponent<HandlerTag>("ShowShare");

    // Statistics and the ads consent, side by side at the bottom.
    Text* statisticsLabel = nullptr;
    // Two buttons 400 wide at -215 and 215 leave 30 between them and end at 415 on either side,
    // within the 440 of the cards above.
    Button* openStatistics = ScreenKit::PillButton(
        engine, at, "OpenStatistics", {-215, -760}, {400, 90}, "Statistics", 40, Color(1, 1, 1, 0.14f),
        Palette::kTextLight, ShapeKind::Star, [] { StatisticsCard::Open(); }, &statisticsLabel);
    FillFromTable(*statisticsLabel, LanguageKey::statistics);
    openStatistics->gameObject()->AddComponent<HandlerTag>("OpenStatistics");

    // Withdraws the ads consent answer and reloads the scene, which asks again.
    Text* adChoicesLabel = nullptr;
    Button* adChoices = ScreenKit::PillButton(
        engine, at, "AdChoices", {215, -760}, {400, 90}, "Ad choices", 40, Color(1, 1, 1, 0.14f), Palette::kTextLight,
        ShapeKind::Rect,
        [] {
            // The sound is started before the call that reloads the scene.
            AudioManager::PlaySound(AudioClipType::AC_BUTTON);
            // With no ads manager the press makes its sound and does nothing more.
            if (AdManager::Instance) AdManager::Instance->AdsButtonPressed();
        },
        &adChoicesLabel);
    FillFromTable(*adChoicesLabel, LanguageKey::ad_choices);
    adChoices->gameObject()->AddComponent<HandlerTag>("AdsButtonPressed");
    return root;
}
