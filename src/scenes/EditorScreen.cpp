// The editor: back and the title, the mode tabs, the layer tabs (goal, start, Double's second
// colour), the card with its 25 dots to draw between, Clear and Check, the verdict, and the
// code of an accepted level with its copy button.
#include <string>

#include "flow/EditorControl.h"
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
#include "texts/ModeNames.h"

namespace {

// The card spans y 440 to -320. That leaves 45 units up to the layer tabs, whose lower edge is at
// 485, and 45 down to Clear and Check, whose upper edge is at -365.
constexpr Vector2 kCardAt{0, 60};

// A tab in an object of its own, which hides its shadow with it.
Image* Tab(Engine& engine, Transform& at, const std::string& name, Vector2 position, LanguageKey key,
           std::function<void()> onClick, const std::string& tag) {
    // The returned image belongs to the button, whose parent is this slot. Whoever wants to hide
    // the whole tab must go up from the image to the slot.
    RectTransform* slot = CreateRect(engine, name + "Tab", at, position, {300, 90});
    Text* label = nullptr;
    Button* tab = ScreenKit::PillButton(engine, slot->transform(), name, {0, 0}, {300, 90}, "", 40, Palette::kPopup,
                                        Palette::kTextDark, ShapeKind::Rect, std::move(onClick), &label);
    FillFromTable(*label, key);
    // Tabs of one row share the tag, and the name tells them apart.
    tab->gameObject()->AddComponent<HandlerTag>(tag, name);
    return tab->gameObject()->GetComponent<Image>();
}

}  // namespace

// Builds the controls from top to bottom and ties them to one EditorControl: clicks call its
// methods, and the parts that change are stored in its fields.
GameObject* BuildEditorScreen(Engine& engine, Transform& canvas) {
    GameObject* root = SceneKit::ScreenRoot(engine, canvas, "EditorScreen");
    auto* control = root->AddComponent<EditorControl>();
    // The tab in use bright, the others dimmed into the background.
    control->tabOn = Palette::kPopup;
    control->tabOff = Palette::kPopup.WithAlpha(0.5f);
    Transform& at = root->transform();

    Text* title = SceneKit::Label(engine, at, "EditorTitle", {40, 780}, {700, 120}, "", 80, Palette::kTextLight, true);
    FillFromTable(*title, LanguageKey::editor_title);
    ScreenKit::BackButton(engine, at, "EditorBack", 780, "Back", [control] { control->Back(); });

    for (GameMode mode : {GameMode::Normal, GameMode::Copy, GameMode::Double}) {
        // The mode's number is both its index in modeTabs and its column: 0 gives x -320, 1 gives
        // 0 and 2 gives 320. Tabs 300 wide are thus 20 apart.
        const int i = int(mode);
        control->modeTabs[std::size_t(i)] =
            Tab(engine, at, GameModeName(mode), {float(i - 1) * 320, 640}, ModeNameKey(mode),
                [control, mode] { control->PickMode(mode); }, "PickMode");
    }
    // Both arrays are read with the number that is cast to Layer below, so their order must follow
    // that enum's values.
    const LanguageKey layerKeys[] = {LanguageKey::editor_goal, LanguageKey::editor_start, LanguageKey::editor_second};
    const char* layerNames[] = {"Goal", "Start", "Second"};
    for (int i = 0; i < 3; ++i) {
        const auto layer = EditorControl::Layer(i);
        control->layerTabs[std::size_t(i)] = Tab(engine, at, layerNames[i], {float(i - 1) * 320, 530}, layerKeys[i],
                                                 [control, layer] { control->PickLayer(layer); }, "PickLayer");
    }
    // The parent is the slot made in Tab, so hiding this object takes the button and its shadow
    // away together.
    control->secondLayerTab = &control->layerTabs[2]->transform().parent()->gameObject();

    Image* card = ScreenKit::Card(engine, at, "EditorCard", kCardAt, {760, 760}, Palette::kCard[0], 40);
    // Set before drawStroke can run, since that function dereferences it to find the parent of a
    // new stroke.
    control->grid = &card->transform();
    // Kept by the control and called after this builder has returned, so the engine, held by
    // reference, must outlive the screen. The control is held as a pointer copy.
    control->drawStroke = [&engine, control](rules::Segment s, EditorControl::Layer layer) {
        const bool goal = layer == EditorControl::Layer::Goal;
        const Color ink = goal ? Palette::kTextDark.WithAlpha(0.3f)
                               : Palette::kLineColors[layer == EditorControl::Layer::First ? 0 : 1];
        // A goal stroke is 44 wide and faint, a start stroke 20 wide in its line colour, so the
        // goal still shows on both sides where the two share a segment. Both ends come from DotAt,
        // the same source as the dots' places.
        Image* stroke = ScreenKit::Stroke(engine, *control->grid, goal ? "GoalStroke" : "StartStroke",
                                          EditorControl::DotAt(s.pc1), EditorControl::DotAt(s.pc2), goal ? 44 : 20, ink);
        // The object goes back to the caller as its handle on this one stroke.
        return stroke->gameObject();
    };
    control->pickRing = ScreenKit::Icon(engine, card->transform(), "PickedDot", {0, 0}, 84, ShapeKind::Ring,
                                        Palette::kAccent[0]);
    control->pickRing->sprite.thickness = 0.2f;
    for (int id = 0; id < rules::kDotCount; ++id) {
        const std::string name = "EditDot" + std::to_string(id);
        // A clear touch area round each dot; the dot itself is small, as on the board's card.
        Image* area = SceneKit::Panel(engine, card->transform(), name, EditorControl::DotAt(id), {140, 140},
                                      Color(1, 1, 1, 0), 0);
        auto* button = area->gameObject()->AddComponent<Button>();
        // The id is captured by value: each dot needs its own number, and the loop's variable is
        // gone by the time of a tap.
        button->onClick.AddListener([control, id] { control->TapDot(id); });
        area->gameObject()->AddComponent<HandlerTag>("TapDot", std::to_string(id));
        ScreenKit::Icon(engine, area->transform(), name + "Mark", {0, 0}, 30, ShapeKind::Disc, Palette::kTextMuted);
    }

    // PillButton writes the label's address here, so FillFromTable, which gets the dereferenced
    // pointer, must come after it.
    Text* clearLabel = nullptr;
    Button* clear = ScreenKit::PillButton(engine, at, "EditorClear", {-220, -420}, {400, 110}, "", 48,
                                          Palette::kPopup, Palette::kTextDark, ShapeKind::Rect,
                                          [control] { control->Clear(); }, &clearLabel);
    FillFromTable(*clearLabel, LanguageKey::editor_clear);
    clear->gameObject()->AddComponent<HandlerTag>("Clear");
    Text* checkLabel = nullptr;
    // Mirrors Clear about the middle: at x 220 and -220, with a width of 400, the two leave a gap
    // of 40.
    Button* check = ScreenKit::PillButton(engine, at, "EditorCheck", {220, -420}, {400, 110}, "", 48,
                                          Palette::kAccent[0], Palette::kTextLight, ShapeKind::IconCheck,
                                          [control] { control->Check(); }, &checkLabel);
    FillFromTable(*checkLabel, LanguageKey::editor_check);
    check->gameObject()->AddComponent<HandlerTag>("Check");
    control->tResult = SceneKit::Label(engine, at, "Verdict", {0, -545}, {940, 110}, "", 40, Palette::kTextLight, false);

    RectTransform* row = CreateRect(engine, "CodeRow", at, {0, -680}, {900, 110});
    // The code and its copy button hang under this one object, so the control can show or hide
    // them together.
    control->codeRow = row->gameObject();
    Image* codeCard = ScreenKit::Card(engine, row->transform(), "CodeCard", {-160, 0}, {560, 100}, Palette::kPopup, 40);
    control->tCode = SceneKit::Label(engine, codeCard->transform(), "MadeCode", {0, 0}, {520, 80}, "", 48,
                                     Palette::kTextDark, true);
    Text* copyLabel = nullptr;
    // In the row the code's card ends at x 120 and this button starts at 140; it ends at 440,
    // within the row's half width of 450.
    Button* copy = ScreenKit::PillButton(engine, row->transform(), "EditorCopy", {290, 0}, {300, 100}, "", 44,
                                         Palette::kAccent[0], Palette::kTextLight, ShapeKind::Rect,
                                         [control] { control->CopyCode(); }, &copyLabel);
    FillFromTable(*copyLabel, LanguageKey::editor_copy);
    copy->gameObject()->AddComponent<HandlerTag>("CopyCode");
    return root;
}
