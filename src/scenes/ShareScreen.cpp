// The share screen: back and the title at the top, the way into the editor, the code field with Paste and Play under
// it, the line that says why a code cannot be played, then "Made by me" and "Shared with me",
// the newest three of each as rows that play their level.
#include <string>

#include "flow/EditorControl.h"
#include "flow/ShareControl.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/HandlerTag.h"
#include "scenes/Palette.h"
#include "scenes/SceneKit.h"
#include "scenes/ScreenKit.h"
#include "scenes/Screens.h"
#include "scenes/TableText.h"

namespace {

// Rows are 96 tall, which leaves a gap of 14 between them.
constexpr float kRowStep = 110;

// Builds one of the two lists downwards from `top`. `made` picks the texts, the object names and
// the set of ShareControl fields that receive the widgets, so both lists share this layout.
void BuildList(Engine& engine, Transform& at, ShareControl* control, bool made, float top) {
    const std::string list = made ? "Made" : "Shared";
    Text* title = SceneKit::Label(engine, at, list + "Title", {0, top}, {860, 80}, "", 52, Palette::kTextLight, true);
    FillFromTable(*title, made ? LanguageKey::made_by_me : LanguageKey::shared_with_me);
    // This line takes the same place as the first row, so it and that row are not meant to show
    // together; the control gets pointers to both.
    Text* none = SceneKit::Label(engine, at, list + "None", {0, top - kRowStep}, {860, 80}, "", 40,
                                 Palette::kTextLightMuted, false);
    FillFromTable(*none, LanguageKey::share_none_yet);
    (made ? control->tMadeNone : control->tSharedNone) = none;
    // With `top` at 50 the first row sits at -60 and the second at -170, one step lower each time.
    for (std::size_t i = 0; i < ShareControl::kRows; ++i) {
        const std::string name = list + "Row" + std::to_string(i + 1);
        // The row's own object holds the pill and its shadow, so hiding it hides both.
        RectTransform* slot = CreateRect(engine, name, at, {0, top - kRowStep * float(i + 1)}, {860, 96});
        Text* label = nullptr;
        // The click captures `made` and `i` by value, so each row keeps its own index after the
        // loop ends. The caption starts empty, and its pointer goes to the control along with the
        // slot.
        Button* row = ScreenKit::PillButton(engine, slot->transform(), name + "Pill", {0, 0}, {860, 96}, "", 40,
                                            Palette::kPopup, Palette::kTextDark, ShapeKind::IconPlay,
                                            [control, made, i] { control->PlayListed(made, i); }, &label);
        // The tag's argument counts from 1 ("Made1"), while PlayListed gets the index counted from
        // 0.
        row->gameObject()->AddComponent<HandlerTag>("PlayListed", list + std::to_string(i + 1));
        (made ? control->tMade : control->tShared)[i] = label;
        (made ? control->madeRows : control->sharedRows)[i] = slot->gameObject();
    }
}

}  // namespace

GameObject* BuildShareScreen(Engine& engine, Transform& canvas) {
    GameObject* root = SceneKit::ScreenRoot(engine, canvas, "ShareScreen");
    // The control is added before any widget, because the click handlers capture its pointer and
    // the builders store labels and rows in it.
    auto* control = root->AddComponent<ShareControl>();
    Transform& at = root->transform();

    // Shifted right by 40, the title's box runs from x -310 to 390 and so stays clear of the back
    // button, whose right edge is at -360.
    Text* title = SceneKit::Label(engine, at, "ShareTitle", {40, 780}, {700, 120}, "", 80, Palette::kTextLight, true);
    FillFromTable(*title, LanguageKey::share_title);
    ScreenKit::BackButton(engine, at, "ShareBack", 780, "Back", [control] { control->Back(); });

    Text* makeLabel = nullptr;
    // Show is called without an object, so this click needs nothing from the share control.
    Button* make = ScreenKit::PillButton(engine, at, "MakeLevel", {0, 630}, {600, 110}, "", 48, Palette::kAccent[0],
                                         Palette::kTextLight, ShapeKind::IconShare, [] { EditorControl::Show(); },
                                         &makeLabel);
    // The pill is made with an empty text and filled here, which works only after PillButton has
    // set the label pointer. Paste and Play follow the same order.
    FillFromTable(*makeLabel, LanguageKey::editor_title);
    make->gameObject()->AddComponent<HandlerTag>("MakeLevel");

    // The card is only a backdrop and takes no presses; the code is a label centred inside it,
    // kept by the control as `tField`.
    Image* field = ScreenKit::Card(engine, at, "CodeField", {0, 470}, {860, 150}, Palette::kPopup, 40);
    control->tField = SceneKit::Label(engine, field->transform(), "Code", {0, 0}, {800, 110}, "", 60,
                                      Palette::kTextDark, true);
    Text* pasteLabel = nullptr;
    // Paste covers x -420 to -20 and Play 20 to 420, a gap of 40 with outer edges near those of
    // the 860 wide field above. ShapeKind::Rect means Paste has no icon.
    Button* paste = ScreenKit::PillButton(engine, at, "SharePaste", {-220, 315}, {400, 120}, "", 48, Palette::kPopup,
                                          Palette::kTextDark, ShapeKind::Rect, [control] { control->Paste(); },
                                          &pasteLabel);
    FillFromTable(*pasteLabel, LanguageKey::share_paste);
    paste->gameObject()->AddComponent<HandlerTag>("Paste");
    Text* playLabel = nullptr;
    Button* play = ScreenKit::PillButton(engine, at, "SharePlay", {220, 315}, {400, 120}, "", 48, Palette::kAccent[0],
                                         Palette::kTextLight, ShapeKind::IconPlay, [control] { control->Play(); },
                                         &playLabel);
    FillFromTable(*playLabel, LanguageKey::share_play);
    play->gameObject()->AddComponent<HandlerTag>("Play");
    // Starts empty; the control holds the pointer through which the text can be set.
    control->tMessage = SceneKit::Label(engine, at, "Problem", {0, 195}, {900, 110}, "", 40, Palette::kTextLight, false);

    // The two tops are 440 apart, four row steps: one for the title and three for rows. A fourth
    // row would land at -390, right on the second list's title, so raising ShareControl::kRows
    // means moving the second list too.
    BuildList(engine, at, control, true, 50);
    BuildList(engine, at, control, false, -390);
    return root;
}
