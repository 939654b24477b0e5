// The daily puzzle's screen: its name and back at the top, a card with this month's calendar
// (Monday first; solved days on a disc of the accent, today ringed), the streak and the best
// streak below it, and the button that plays today's puzzle.
#include <string>

#include "flow/DailyControl.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/HandlerTag.h"
#include "scenes/Palette.h"
#include "scenes/SceneKit.h"
#include "scenes/ScreenKit.h"
#include "scenes/Screens.h"
#include "scenes/TableText.h"

namespace {
constexpr float kCardY = 100;
// Seven columns run from x -354 to 354, inside the card's half width of 450. The row step is just
// above the today ring's 104, so rings of neighbouring rows would not touch.
constexpr float kColumnStep = 118, kRowStep = 105;
constexpr float kFirstRowY = 190;  // in the card
}  // namespace

// Lays out the fixed parts once and gives the control pointers to those that change. The month,
// weekday, day, streak and play texts start empty, for the control to fill.
GameObject* BuildDailyScreen(Engine& engine, Transform& canvas) {
    GameObject* root = SceneKit::ScreenRoot(engine, canvas, "Daily");
    auto* control = root->AddComponent<DailyControl>();
    control->dayInk = Palette::kTextDark;
    control->solvedInk = Palette::kTextLight;
    Transform& at = root->transform();

    Text* title = SceneKit::Label(engine, at, "DailyTitle", {0, 700}, {640, 130}, "Daily puzzle", 80, Palette::kTextLight, true);
    FillFromTable(*title, LanguageKey::daily_title);
    ScreenKit::BackButton(engine, at, "Back", 700, "Back", [control] { control->Back(); });

    Image* card = ScreenKit::Card(engine, at, "CalendarCard", {0, kCardY}, {900, 920}, Palette::kPopup, 56);
    Transform& c = card->transform();
    control->tMonth = SceneKit::Label(engine, c, "Month", {0, 380}, {800, 90}, "", 60, Palette::kTextDark, true);
    for (int column = 0; column < 7; ++column) {
        // Added from left to right, so index 0 is the leftmost column; column 3 lies at x 0.
        control->weekdayLabels.push_back(SceneKit::Label(engine, c, "Weekday" + std::to_string(column + 1),
                                                         {(column - 3) * kColumnStep, 290}, {110, 60}, "", 40,
                                                         Palette::kTextMuted, true));
    }
    for (int cell = 0; cell < DailyControl::kCells; ++cell) {
        // Cells run row by row. Cell 9, for example, is column 2 of row 1: x (2 - 3) * 118 = -118,
        // y 190 - 105 = 85.
        const Vector2 place{(cell % 7 - 3) * kColumnStep, kFirstRowY - (cell / 7) * kRowStep};
        const std::string name = "Day" + std::to_string(cell + 1);
        Image* mark = ScreenKit::Icon(engine, c, name + "Solved", place, 92, ShapeKind::Disc, Palette::kAccent[0]);
        mark->gameObject()->SetActive(false);
        // Marks, rings and labels each grow by one per cell, so the same index means the same cell
        // in the three lists. Skipping one here would shift the rest.
        control->dayMarks.push_back(mark);
        Image* ring = ScreenKit::Icon(engine, c, name + "Today", place, 104, ShapeKind::Ring, Palette::kCoin);
        ring->sprite.thickness = 0.14f;
        ring->gameObject()->SetActive(false);
        control->todayRings.push_back(ring);
        control->dayLabels.push_back(SceneKit::Label(engine, c, name, place, {100, 70}, "", 44, Palette::kTextDark, true));
    }

    control->tStreak = SceneKit::Label(engine, at, "Streak", {0, -450}, {900, 80}, "", 56, Palette::kTextLight, true);
    control->tBest = SceneKit::Label(engine, at, "BestStreak", {0, -525}, {900, 60}, "", 40, Palette::kTextLightMuted, false);
    // The last argument receives the button's label, which the control needs because the text is
    // left empty here.
    Button* play = ScreenKit::PillButton(engine, at, "PlayDaily", {0, -660}, {760, 150}, "", 56, Palette::kCoin,
                                         Palette::kTextDark, ShapeKind::IconPlay, [control] { control->Play(); },
                                         &control->tPlay);
    play->gameObject()->AddComponent<HandlerTag>("PlayDaily");
    // These labels have no fixed table key here, so a change of language goes through the
    // control's Refresh instead of FillFromTable.
    OnLanguageChange(*root, [control] { control->Refresh(); });
    return root;
}
