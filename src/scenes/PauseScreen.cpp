// The pause popup: a card with the title, Continue (large), Menu, the sound and music
// switches, the language and the ad choices link; it slides in over the dimmed board, clear
// of its bars.
#include "ads/AdManager.h"
#include "audio/AudioManager.h"
#include "flow/CustomToggle.h"
#include "flow/LanguagePicker.h"
#include "flow/PausePopup.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/HandlerTag.h"
#include "scenes/ModeLook.h"
#include "scenes/TableText.h"
#include "scenes/Palette.h"
#include "scenes/SceneKit.h"
#include "scenes/ScreenKit.h"
#include "scenes/Screens.h"

namespace {

// A pill switch: the ON face (accent, knob right) and the OFF face (grey, knob left).
CustomToggle* Switch(Engine& engine, Transform& parent, const std::string& name, Vector2 position, ModeLook& look) {
    const Vector2 size{200, 104};
    // The transparent panel is what the pointer hits. It is larger than the 200 by 104 pill by 15
    // at either side and 8 above and below, which makes the switch easier to press.
    Image* hit = SceneKit::Panel(engine, parent, name, position, {230, 120}, Color(1, 1, 1, 0), 0);
    hit->gameObject()->AddComponent<Button>();
    // The button and the toggle sit on the hit panel, not on a face, so they stay active whichever
    // face is hidden.
    auto* toggle = hit->gameObject()->AddComponent<CustomToggle>();
    // Builds one complete face, pill and knob together, so changing the switch's state is a matter
    // of showing one object and hiding the other. A corner radius of half the height, 52, makes
    // the ends round.
    auto face = [&](const char* which, Color fill, float knobX) {
        Image* pill = SceneKit::Panel(engine, hit->transform(), name + which, {0, 0}, size, fill, size.y * 0.5f);
        pill->raycastTarget = false;
        // The shadow is given the knob's round shape, and is made before the knob so that it lies
        // under it.
        ScreenKit::Shadow(engine, pill->transform(), name + which + "KnobShadow", {knobX, 0}, {80, 80}, 0, 0.25f)
            ->sprite.shape = ShapeKind::Disc;
        // An 80 wide knob centred at 48 ends at 88, which leaves 12 to the pill's edge at 100, the
        // same as the 12 above and below it in a height of 104.
        ScreenKit::Icon(engine, pill->transform(), name + which + "Knob", {knobX, 0}, 80, ShapeKind::Disc,
                        Palette::kPopup);
        return pill;
    };
    Image* on = face("On", Palette::kAccent[0], 48);
    // The ON face alone follows the mode; the OFF face keeps its grey. The accent given at
    // creation is replaced when ModeLook next applies.
    look.accents.push_back(on);
    toggle->ON = on->gameObject();
    toggle->OFF = face("Off", Color::Hex("#C9C5D9"), -48)->gameObject();
    // The switch is built showing ON, with one face active; both faces are handed to the toggle so
    // that it can swap them.
    toggle->OFF->SetActive(false);
    return toggle;
}

// One row of the card: an icon, the label and the switch.
CustomToggle* SwitchRow(Engine& engine, Transform& card, const std::string& name, float y, ShapeKind icon,
                        const std::string& text, LanguageKey key, Text*& label, ModeLook& look) {
    // Across the row the icon spans -325 to -255, the label -230 to 110 and the switch's hit area
    // 125 to 355, so a wider label box would run under the switch.
    ScreenKit::Icon(engine, card, name + "Icon", {-290, y}, 70, icon, Palette::kTextDark);
    // The label goes back through the reference parameter, which lets the caller keep it in a
    // field of the popup.
    label = SceneKit::Label(engine, card, name + "Label", {-60, y}, {340, 100}, text, 52, Palette::kTextDark, true);
    label->alignment = TextAlign::Left;
    FillFromTable(*label, key);
    return Switch(engine, card, name + "Toggle", {240, y}, look);
}

// The language row: its label, and the language's name between previous and next.
void LanguageRow(Engine& engine, Transform& card, float y) {
    // From left to right the row holds the label, ending at -50, the previous button around 10,
    // the name from 65 to 275 and the next button around 330. The name is centred midway between
    // the two buttons, so moving one button means moving the name as well.
    Text* label = SceneKit::Label(engine, card, "LanguageLabel", {-190, y}, {280, 100}, "Language", 52,
                                  Palette::kTextDark, true);
    label->alignment = TextAlign::Left;
    FillFromTable(*label, LanguageKey::language_label);
    // The picker lives on the card itself and is made before the buttons, since both listeners
    // hold its pointer.
    auto* picker = card.gameObject().AddComponent<LanguagePicker>();
    Button* previous = ScreenKit::RoundButton(engine, card, "LanguagePrevious", {10, y}, 84, ShapeKind::IconArrowLeft,
                                              Palette::kTrack, Palette::kTextDark, [picker] { picker->Previous(); });
    previous->gameObject()->AddComponent<HandlerTag>("LanguagePrevious");
    // This label is given to the picker rather than tied to a table key, as the others in the
    // popup are; "English" is its starting text.
    picker->tName = SceneKit::Label(engine, card, "LanguageName", {170, y}, {210, 90}, "English", 44,
                                    Palette::kTextDark, true);
    Button* next = ScreenKit::RoundButton(engine, card, "LanguageNext", {330, y}, 84, ShapeKind::IconArrowRight,
                                          Palette::kTrack, Palette::kTextDark, [picker] { picker->Next(); });
    next->gameObject()->AddComponent<HandlerTag>("LanguageNext");
}

}  // namespace

// Builds the pause popup and returns its root. The PausePopup component has to stay on that root,
// because BuildMainScene looks it up there for the keyboard shortcuts.
GameObject* BuildPausePopup(Engine& engine, Transform& canvas) {
    GameObject* root = SceneKit::ScreenRoot(engine, canvas, "Pause");
    auto* popup = root->AddComponent<PausePopup>();
    // Being on the root, it is enabled with the popup and recolours the collected accents at each
    // showing. Anything that should follow the mode has to be added to its list; the
    // Palette::kAccent[0] used below is a starting colour.
    auto* look = root->AddComponent<ModeLook>();
    Transform& at = root->transform();

    // Centred at 60 and 1240 high, the card reaches from -560 to 680; the positions of its
    // children are measured from its own centre.
    Image* card = ScreenKit::Card(engine, at, "PauseCard", {0, 60}, {840, 1240}, Palette::kPopup, 64);
    Transform& c = card->transform();
    // 620 is half the card's height, so the badge's centre lies on the top edge and half of its
    // 190 stands above the card.
    Image* badge = ScreenKit::Icon(engine, c, "PauseBadge", {0, 620}, 190, ShapeKind::Disc, Palette::kAccent[0]);
    look->accents.push_back(badge);
    ScreenKit::Icon(engine, badge->transform(), "PauseBadgeIcon", {0, 0}, 90, ShapeKind::IconPause, Palette::kTextLight);
    FillFromTable(*SceneKit::Label(engine, c, "PauseTitle", {0, 440}, {700, 110}, "Paused", 84, Palette::kTextDark, true),
                  LanguageKey::paused);

    // The label is written straight into the popup's tContinue, which therefore has to be filled
    // by this call before FillFromTable dereferences it below.
    Button* resume = ScreenKit::PillButton(engine, c, "Continue", {0, 270}, {620, 150}, "Continue", 60,
                                           Palette::kAccent[0], Palette::kTextLight, ShapeKind::IconPlay,
                                           [popup] { popup->Continue(); }, &popup->tContinue);
    resume->gameObject()->AddComponent<HandlerTag>("Continue");
    // The accent goes on the image of the button's own object, the pill's face; its label and icon
    // keep their light colour.
    look->accents.push_back(resume->gameObject()->GetComponent<Image>());
    FillFromTable(*popup->tContinue, LanguageKey::Continue);

    // Takes the neutral track colour and is left out of the accents, so Continue stands out as the
    // main choice in any mode.
    Button* menu = ScreenKit::PillButton(engine, c, "Menu", {0, 100}, {620, 130}, "Menu", 52, Palette::kTrack,
                                         Palette::kTextDark, ShapeKind::IconBack, [popup] { popup->Menu(); },
                                         &popup->tMenu);
    FillFromTable(*popup->tMenu, LanguageKey::menu);
    menu->gameObject()->AddComponent<HandlerTag>("Menu");

    // A hairline between the buttons and the switches.
    SceneKit::Panel(engine, c, "PauseRule", {0, -15}, {680, 4}, Palette::kTrack, 2)->raycastTarget = false;

    // The sound, music and language rows are 130 apart, at -120, -250 and -380; a further row has
    // to keep clear of the ad choices button, whose top edge is at -478.
    popup->soundToggle = SwitchRow(engine, c, "Sound", -120, ShapeKind::IconSound, "Sounds", LanguageKey::sounds_label,
                                   popup->tSound, *look);
    // Subscribed to the toggle's own event rather than to the button's click; the listener passes
    // no state on to the popup.
    popup->soundToggle->uuu.AddListener([popup] { popup->ChangeSoundStatus(); });
    // The tag goes on the hit panel, the object that takes the press, since the faces ignore the
    // pointer.
    popup->soundToggle->gameObject()->AddComponent<HandlerTag>("ChangeSoundStatus");
    popup->musicToggle = SwitchRow(engine, c, "Music", -250, ShapeKind::IconMusic, "Music", LanguageKey::music_label,
                                   popup->tMusic, *look);
    popup->musicToggle->uuu.AddListener([popup] { popup->ChangeMusicStatus(); });
    popup->musicToggle->gameObject()->AddComponent<HandlerTag>("ChangeMusicStatus");

    // Needs nothing from the popup: the row's buttons talk to the picker it adds to the card.
    LanguageRow(engine, c, -380);

    // Withdraws the ads consent answer and asks again at once, without leaving the level. It
    // sits on the card, which is raised so that nothing of it lies over the bottom bar.
    Text* adChoicesLabel = nullptr;
    // 84 high at -520, the button ends at -562, which leaves 58 to the card's lower edge at -620.
    Button* adChoices = ScreenKit::PillButton(
        engine, c, "PauseAdChoices", {0, -520}, {460, 84}, "Ad choices", 36, Palette::kTrack, Palette::kTextMuted,
        ShapeKind::Rect,
        [] {
            AudioManager::PlaySound(AudioClipType::AC_BUTTON);
            // Calls ClickAD where the menu's button calls AdsButtonPressed: that one reloads the
            // scene, which here would take the player out of the level. Without an ads manager
            // just the sound is played.
            if (AdManager::Instance) AdManager::Instance->ClickAD();
        },
        &adChoicesLabel);
    FillFromTable(*adChoicesLabel, LanguageKey::ad_choices);
    adChoices->gameObject()->AddComponent<HandlerTag>("ClickAD");
    return root;
}
