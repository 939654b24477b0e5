// No move the player did not make: a press and lift in one spot is a tap, a control's press is
// no tap of the board's double tap, a segment springing back shields what lies under it, a
// segment held by one device is let go only by that device, and a window that loses the input
// lets go of what was held.
#include <functional>

#include "board/BoardFixture.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"

namespace {

using Pairs = std::vector<std::pair<int, int>>;
const Pairs kNormalTwo{{2, 22}, {6, 12}, {8, 12}};

class UnmadeMoves : public BoardFixture {
public:
    void Pointer(PointerEvent::Kind kind, Vector2 w, bool mouse, int finger = 0) {
        engine.input().Queue({kind, finger, engine.camera().WorldToScreenPoint({w.x, w.y, 0}), mouse});
        Frames(1);
    }
    void Blur() {
        engine.input().Queue({PointerEvent::Kind::Cancel, 0, {}});
        Frames(1);
    }
    // Picks 6-8 with a finger and holds its drag point on dot 2.
    void HoldSixEightOverTwo() {
        Press(Middle(6, 8));
        MoveTo(Middle(6, 8) + (Below(2) - Middle(6, 8)) * 0.5f);
        MoveTo(Below(2));
        ASSERT_EQ(board().selectedLine.get(), FindLine(6, 8));
    }
    // Picks 6-8 by Tab and moves its drag point up onto dot 2.
    void KeysHoldSixEightOverTwo() {
        PressKeys({Key::Tab, Key::Up});
        ASSERT_EQ(board().selectedLine.get(), FindLine(6, 8));
    }
    void TapControl(const char* handler) { Press(handler); }
    void SecondFingerDoubleTap(Vector2 w) {
        for (int i = 0; i < 2; ++i) {
            PointerInjection::Down(engine, w, 1);
            Frames(1);
            PointerInjection::Up(engine, w, 1);
            Frames(1);
        }
    }
};

// Presses and lifts that never leave their spot, with every pointer and the keys: none bends.
TEST_F(UnmadeMoves, APressAndLiftInOneSpotIsNeverABend) {
    struct Case {
        const char* what;
        std::function<void()> act;
        bool bends;
    };
    const Case cases[] = {
        {"a finger's tap one unit below dot 12, on 22-2",
         [&] { PointerInjection::Tap(engine, Below(12), kFrame); }, false},
        {"a finger held still there for a second",
         [&] {
             Press(Below(12));
             Seconds(1);
             Lift(Below(12));
         },
         false},
        {"a finger that trembles by a tenth",
         [&] {
             Press(Below(12));
             MoveTo(Below(12) + Vector2{0.1f, 0});
             Lift(Below(12) + Vector2{0.05f, 0.05f});
         },
         false},
        {"a finger's double tap there", [&] { DoubleTap(Below(12)); }, false},
        {"a click on dot 12, 22-2's middle",
         [&] {
             Pointer(PointerEvent::Kind::Down, At(12), true);
             Pointer(PointerEvent::Kind::Up, At(12), true);
         },
         false},
        {"a double click there",
         [&] {
             for (int i = 0; i < 2; ++i) {
                 Pointer(PointerEvent::Kind::Down, At(12), true);
                 Pointer(PointerEvent::Kind::Up, At(12), true);
             }
         },
         false},
        {"Tab onto 22-2 and Enter at once", [&] { PressKeys({Key::BackTab, Key::Return}); }, false},
        // Moves the player made: away and back onto the middle dot splits the segment.
        {"a finger that leaves and comes back",
         [&] {
             Press(Below(12));
             MoveTo(Below(12) + Vector2{0, -1});
             MoveTo(Below(12));
             Lift(Below(12));
         },
         true},
        {"the mouse that leaves and comes back",
         [&] {
             Pointer(PointerEvent::Kind::Down, At(12), true);
             Pointer(PointerEvent::Kind::Move, At(17), true);
             Pointer(PointerEvent::Kind::Move, At(12), true);
             Pointer(PointerEvent::Kind::Up, At(12), true);
         },
         true},
        {"the arrows that leave and come back",
         [&] { PressKeys({Key::BackTab, Key::Down, Key::Up, Key::Return}); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Enter(GameMode::Normal, 9);
        ASSERT_EQ(Segments(), kNormalTwo);
        c.act();
        Frames(3);
        EXPECT_EQ(board().selectedLine.get(), nullptr);
        EXPECT_EQ(Segments(), c.bends ? (Pairs{{2, 12}, {6, 12}, {8, 12}, {12, 22}}) : kNormalTwo);
        EXPECT_EQ(board().listUndoModuleMain->size(), c.bends ? 1u : 0u);
        ASSERT_TRUE(WaitUntilSettled()) << "any spring back ends";
    }
}

// In Double mode a press on a control is that control's: with a tap of the board it makes no
// double tap, whichever comes first; two taps of the board still switch the sets.
TEST_F(UnmadeMoves, APressOnAControlIsNoTapOfTheBoardsDoubleTap) {
    // Near the upper edge of the undo control, and just above it on the empty board: close
    // enough for one double tap.
    Vector2 onUndo, offUndo;
    struct Case {
        const char* what;
        std::function<void()> act;
        bool switches;
    };
    auto tap = [&](Vector2 w) { PointerInjection::Tap(engine, w, kFrame); };
    const Case cases[] = {
        {"undo, then the board",
         [&] {
             tap(onUndo);
             tap(offUndo);
         },
         false},
        {"the board, then undo",
         [&] {
             tap(offUndo);
             tap(onUndo);
         },
         false},
        {"undo twice",
         [&] {
             tap(onUndo);
             tap(onUndo);
         },
         false},
        {"the board twice",
         [&] {
             tap(offUndo);
             tap(offUndo);
         },
         true},
        // The pause control refuses a press while play fades back in; the press is still its own.
        {"the pause control, then the board, as play fades back in",
         [&] {
             Press("PauseButton");
             Seconds(0.8f);
             Press("Continue");
             ASSERT_TRUE(WaitForState(GameState::Playing, 60));
             const Vector3 pause = Control("PauseButton")->transform().position();
             tap({pause.x, pause.y - 0.45f});
             ASSERT_EQ(GameManager::gameState(), GameState::Playing) << "the pause control took the press";
             tap({pause.x, pause.y - 0.8f});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Enter(GameMode::Double, 2);
        GameObject* undo = Control("Undo");
        ASSERT_NE(undo, nullptr);
        const Vector3 centre = undo->transform().position();
        onUndo = {centre.x, centre.y + 0.55f};
        offUndo = {centre.x, centre.y + 0.9f};
        ASSERT_NE(engine.eventSystem().ButtonAt(engine, engine.camera().WorldToScreenPoint({onUndo.x, onUndo.y, 0})), nullptr);
        ASSERT_EQ(engine.eventSystem().ButtonAt(engine, engine.camera().WorldToScreenPoint({offUndo.x, offUndo.y, 0})), nullptr);
        c.act();
        Frames(kPastMultiTap);  // the taps' window has passed
        EXPECT_EQ(board().mainLineType(), c.switches ? LineType::init_line_2 : LineType::init_line_1);
    }
}

TEST_F(UnmadeMoves, APressOnASegmentSpringingBackGoesToNoSegmentUnderIt) {
    Enter(GameMode::Normal, 2);
    // 6-8 dropped on dot 17 would cross 11-13; it springs back, drawn through dot 12 at first.
    Press(Middle(6, 8));
    MoveTo(Below(12));
    MoveTo(Below(17));
    Lift(Below(17));
    ASSERT_FALSE(FindLine(6, 8)->canChooseThisLine);
    Press(At(12));  // on 11-13's middle, where 6-8 is drawn now
    EXPECT_EQ(board().selectedLine.get(), nullptr) << "11-13 was picked through the springing 6-8";
    Lift(At(12));
    Seconds(1.2f);
    Press(At(12));
    EXPECT_EQ(board().selectedLine.get(), FindLine(11, 13)) << "at rest again, 6-8 no longer takes the press";
    Lift(At(12));
}

// A segment one device holds stays held, whatever another does, and its own device drops it.
TEST_F(UnmadeMoves, AnotherDevicesInputNeitherEndsNorDropsNorBendsAHeldSegment) {
    // The mouse is device 0, a touch screen's fingers come after it.
    enum class Holder { Finger, Keys, Mouse, ScreenFinger };
    struct Case {
        const char* what;
        GameMode mode;
        Holder holder;
        std::function<void()> act;
    };
    const Vector2 aside{0, -8.8f};
    const Case cases[] = {
        {"Tab", GameMode::Normal, Holder::Finger, [&] { PressKey(Key::Tab); }},
        {"Shift+Tab", GameMode::Normal, Holder::Finger, [&] { PressKey(Key::BackTab); }},
        {"Escape", GameMode::Normal, Holder::Finger, [&] { PressKey(Key::Escape); }},
        {"Back", GameMode::Normal, Holder::Finger, [&] { PressKey(Key::Back); }},
        {"Enter", GameMode::Normal, Holder::Finger, [&] { PressKey(Key::Return); }},
        {"the arrows", GameMode::Normal, Holder::Finger, [&] { PressKeys({Key::Down, Key::Left}); }},
        {"S", GameMode::Double, Holder::Finger, [&] { PressKey(Key::S); }},
        {"a second finger's double tap", GameMode::Double, Holder::Finger,
         [&] { SecondFingerDoubleTap(aside); }},
        {"a finger's tap aside", GameMode::Normal, Holder::Keys, [&] { PointerInjection::Tap(engine, aside, kFrame); }},
        {"a click aside", GameMode::Normal, Holder::Keys,
         [&] {
             Pointer(PointerEvent::Kind::Down, aside, true);
             Pointer(PointerEvent::Kind::Up, aside, true);
         }},
        {"a finger's press on another segment", GameMode::Normal, Holder::Keys,
         [&] { PointerInjection::Tap(engine, Middle(11, 17), kFrame); }},
        {"a double tap", GameMode::Double, Holder::Keys, [&] { DoubleTap(aside); }},
        {"the undo control", GameMode::Normal, Holder::Keys, [&] { TapControl("Undo"); }},
        {"the restart control", GameMode::Normal, Holder::Keys, [&] { TapControl("RestartLevel"); }},
        {"the hint control", GameMode::Normal, Holder::Keys, [&] { TapControl("Hint"); }},
        {"the settings control", GameMode::Normal, Holder::Keys, [&] { TapControl("Setting"); }},
        {"the pause control", GameMode::Normal, Holder::Keys, [&] { TapControl("PauseButton"); }},
        {"the coin counter", GameMode::Normal, Holder::Keys, [&] { TapControl("OpenShop"); }},
        // On a touch screen with a mouse, SDL numbers the fingers after the mouse.
        {"a finger's tap aside", GameMode::Normal, Holder::Mouse,
         [&] {
             Pointer(PointerEvent::Kind::Down, aside, false, 1);
             Pointer(PointerEvent::Kind::Up, aside, false, 1);
         }},
        {"a finger's double tap aside", GameMode::Double, Holder::Mouse,
         [&] {
             for (int i = 0; i < 2; ++i) {
                 Pointer(PointerEvent::Kind::Down, aside, false, 1);
                 Pointer(PointerEvent::Kind::Up, aside, false, 1);
             }
         }},
        {"a click aside", GameMode::Normal, Holder::ScreenFinger,
         [&] {
             Pointer(PointerEvent::Kind::Down, aside, true, 0);
             Pointer(PointerEvent::Kind::Up, aside, true, 0);
         }},
        {"a click on the undo control", GameMode::Normal, Holder::ScreenFinger,
         [&] {
             const Vector3 undo = Control("Undo")->transform().position();
             Pointer(PointerEvent::Kind::Down, {undo.x, undo.y}, true, 0);
             Pointer(PointerEvent::Kind::Up, {undo.x, undo.y}, true, 0);
         }},
    };
    for (const Case& c : cases) {
        const char* holders[] = {"a finger", "the keys", "the mouse", "a touch screen's finger"};
        SCOPED_TRACE(std::string(holders[static_cast<int>(c.holder)]) + " holds, then " + c.what);
        Enter(c.mode, 2);
        Bend(11, 13, 17);  // something to undo (Double: in the first set; harmless elsewhere)
        const Pairs before = Segments();
        const int32_t hints = GameManager::dataSave.hintCount;
        switch (c.holder) {
            case Holder::Finger: HoldSixEightOverTwo(); break;
            case Holder::Keys: KeysHoldSixEightOverTwo(); break;
            case Holder::Mouse:
                Pointer(PointerEvent::Kind::Down, Middle(6, 8), true, 0);
                Pointer(PointerEvent::Kind::Move, At(2), true, 0);
                break;
            case Holder::ScreenFinger:
                Pointer(PointerEvent::Kind::Down, Middle(6, 8), false, 1);
                Pointer(PointerEvent::Kind::Move, Below(2), false, 1);
                break;
        }
        ASSERT_EQ(board().selectedLine.get(), FindLine(6, 8));
        c.act();
        Frames(2);
        EXPECT_EQ(board().selectedLine.get(), FindLine(6, 8)) << "no longer held";
        EXPECT_EQ(Segments(), before) << "the board changed under the held segment";
        EXPECT_EQ(board().mainLineType(), LineType::init_line_1);
        EXPECT_EQ(GameManager::gameState(), GameState::Playing);
        EXPECT_EQ(GameManager::dataSave.hintCount, hints);
        // Its own device lets it go on dot 2, and it bends there.
        switch (c.holder) {
            case Holder::Finger:
                MoveTo(Below(2));
                Lift(Below(2));
                break;
            case Holder::Keys: PressKey(Key::Return); break;
            case Holder::Mouse: Pointer(PointerEvent::Kind::Up, At(2), true, 0); break;
            case Holder::ScreenFinger: Pointer(PointerEvent::Kind::Up, Below(2), false, 1); break;
        }
        Frames(2);
        EXPECT_EQ(board().selectedLine.get(), nullptr);
        EXPECT_NE(FindLine(2, 6), nullptr) << "its own device's drop did not bend it";
        ASSERT_TRUE(WaitUntilSettled());
    }
}

TEST_F(UnmadeMoves, ALostWindowLetsGoOfTheDragAndTheNextPressCounts) {
    for (const bool keys : {false, true}) {
        SCOPED_TRACE(keys ? "held by the keys" : "held by a finger");
        Enter(GameMode::Normal, 2);
        if (keys)
            KeysHoldSixEightOverTwo();
        else
            HoldSixEightOverTwo();
        Blur();  // the finger's lift happens in another window
        EXPECT_EQ(board().selectedLine.get(), nullptr);
        EXPECT_FALSE(FindLine(6, 8)->canChooseThisLine) << "it springs back";
        EXPECT_EQ(Segments(), (Pairs{{6, 8}, {11, 13}}));
        ASSERT_TRUE(WaitUntilSettled());
        // Back in the window, the first press picks and its drag bends.
        Bend(6, 8, 2);
        EXPECT_EQ(Segments(), (Pairs{{2, 6}, {2, 8}, {11, 13}}));
    }
}

TEST_F(UnmadeMoves, APressOnAControlWhenTheWindowLosesTheInputClicksNothing) {
    Enter(GameMode::Normal, 2);
    Bend(11, 13, 17);
    GameObject* undo = Control("Undo");
    ASSERT_NE(undo, nullptr);
    const Vector3 at = undo->transform().position();
    Pointer(PointerEvent::Kind::Down, {at.x, at.y}, false);
    ASSERT_TRUE(undo->GetComponent<Button>()->pressed());
    Blur();
    EXPECT_FALSE(undo->GetComponent<Button>()->pressed()) << "it still looks pressed";
    Pointer(PointerEvent::Kind::Up, {at.x, at.y}, false);  // an up the window never lost
    EXPECT_TRUE(WaitUntil([this] { return FindLine(11, 17) != nullptr; }, 30, "the undo by a press the window lost"));
}

}  // namespace
