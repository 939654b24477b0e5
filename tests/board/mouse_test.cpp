// The mouse on the desktop: its drag point is the pointer itself, as a finger's is one unit
// above the finger; the tutorial's hand shows the gesture that works for the pointer in use.
#include "board/BoardFixture.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "tutorial/TutorialControl.h"

namespace {

using Pairs = std::vector<std::pair<int, int>>;

class MouseTest : public BoardFixture {
protected:
    void Pointer(PointerEvent::Kind kind, Vector2 w, bool mouse) {
        engine.input().Queue({kind, 0, engine.camera().WorldToScreenPoint({w.x, w.y, 0}), mouse});
        Frames(1);
    }
    // Press at `from`, move halfway and on to `to`, let go there; then wait out a spring back.
    void Gesture(Vector2 from, Vector2 to, bool mouse) {
        Pointer(PointerEvent::Kind::Down, from, mouse);
        Pointer(PointerEvent::Kind::Move, (from + to) * 0.5f, mouse);
        Pointer(PointerEvent::Kind::Move, to, mouse);
        Pointer(PointerEvent::Kind::Up, to, mouse);
        EXPECT_TRUE(WaitUntilSettled());
    }
    static Vector2 Flat(Vector3 v) { return {v.x, v.y}; }
};

TEST_F(MouseTest, TheDragPointIsThePointerForAMouseAndAboveTheFingerForTouch) {
    struct Case { bool mouse; bool onDot; bool bends; };
    const Case cases[] = {
        {true, true,  true},       // the mouse let go on the dot
        {true, false, false},   // a unit below it, the drag point is off every dot
        {false, false, true},   // a finger a unit below the dot
        {false, true,  false},     // a finger on the dot puts the drag point above it
    };
    Enter(GameMode::Normal, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mouse ? "mouse" : "touch") + (c.bends ? ", bends" : ", springs back"));
        board().RestartLevel();
        ASSERT_TRUE(WaitUntilLaidOut());
        Gesture(Middle(6, 8), c.onDot ? At(12) : Below(12), c.mouse);
        EXPECT_EQ(Segments(), c.bends ? (Pairs{{6, 12}, {8, 12}, {11, 13}}) : (Pairs{{6, 8}, {11, 13}}));
    }
}

TEST_F(MouseTest, FollowingTheTutorialHandBendsWithEitherPointer) {
    for (const bool mouse : {true, false}) {
        SCOPED_TRACE(mouse ? "mouse" : "touch");
        Enter(GameMode::Normal, 1);
        TutorialControl& tutorial = *GameConfig::instance->tutorialControl;
        ASSERT_TRUE(WaitUntil([&] { return tutorial.tutorialStep == 1; }, 300, "the tutorial's introduction"));
        // The pointer shows itself (a hovering mouse, a finger's touch away from the board).
        Pointer(PointerEvent::Kind::Move, {0, -8}, mouse);
        if (!mouse) {
            Pointer(PointerEvent::Kind::Down, {0, -8}, false);
            Pointer(PointerEvent::Kind::Up, {0, -8}, false);
        }
        Frames(30);
        const Vector2 from = Flat(tutorial.tutorialHandStartPos), to = Flat(tutorial.tutorialHandEndPos);
        EXPECT_NEAR(to.y, At(2).y - (mouse ? 0.0f : 1.0f), 1e-4f);
        Gesture(from, to, mouse);
        EXPECT_EQ(tutorial.tutorialStep, 2);
        EXPECT_EQ(Segments(), (Pairs{{2, 6}, {2, 8}, {6, 16}, {8, 18}, {16, 18}}));
        GameManager::gameState(GameState::Menu);
        tutorial.gameObject()->SetActive(false);
        ASSERT_TRUE(WaitForPopup(PopupName::Menu));
    }
}

}  // namespace
