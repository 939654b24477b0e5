// Keyboard play on the board, through key events: Tab picks, the arrows move the drag point
// from dot to dot, Enter or Space drops and Escape cancels by the finger's rules; the keys of
// the board's buttons and of Double's sets; the tutorials' keyboard gesture and key hint.
#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "flow/GameManager.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tutorial/TutorialControl.h"

using KeyboardPlay = BoardFixture;
using Pairs = std::vector<std::pair<int, int>>;

// Dots are numbered row by row, five to a row from the top, so one step up takes 5 off the id and
// one step right adds 1. From dot 7 the keys go to 2, stay at 2, then reach 3 and 4 and stay at 4:
// an arrow with no dot ahead leaves the drag point where it is.
TEST_F(KeyboardPlay, TabPicksAndTheArrowsMoveTheDragPointFromDotToDot) {
    Enter(GameMode::Normal, 2);
    PressKey(Key::Tab);
    ASSERT_EQ(board().selectedLine.get(), FindLine(6, 8)) << "the first segment of the set, picked";
    EXPECT_TRUE(board().midPointRender->enabled());
    const Vector3 middle = board().midPoint->position();
    EXPECT_NEAR(middle.x, Middle(6, 8).x, 1e-4f) << "the drag point starts on the segment's middle (dot 7)";
    EXPECT_NEAR(middle.y, Middle(6, 8).y, 1e-4f);

    PressKey(Key::Up);
    EXPECT_NEAR(board().midPoint->position().y, At(2).y, 1e-4f) << "up one row, onto dot 2";
    EXPECT_NEAR(FindLine(6, 8)->midPoint.x, At(2).x, 1e-4f) << "the rubber band follows";
    PressKey(Key::Up);
    EXPECT_NEAR(board().midPoint->position().y, At(2).y, 1e-4f) << "the top row is the edge";
    PressKeys({Key::Right, Key::Right});
    EXPECT_NEAR(board().midPoint->position().x, At(4).x, 1e-4f);
    PressKey(Key::Right);
    EXPECT_NEAR(board().midPoint->position().x, At(4).x, 1e-4f) << "and so is the right column";
}

// The board holds 6-8 and 11-13, and Tab picks 6-8 with the drag point on dot 7. Up then means dot
// 2, Left means dot 6, an end of the segment itself, and two Downs mean dot 17.
TEST_F(KeyboardPlay, EnterAndSpaceDropByTheFingersRulesAndEscapeCancels) {
    struct Case {
        const char* what;
        std::vector<Key> keys;
        bool bends;
    };
    // The crossing case needs both Downs. One would stop on dot 12, which lies on 11-13 and still
    // takes the bend; from 17 the legs to 6 and 8 pass through 11-13 on either side of 12.
    const Case cases[] = {
        {"Enter on a new dot bends", {Key::Up, Key::Return}, true},
        {"Space drops like Enter", {Key::Up, Key::Space}, true},
        {"a drop on its own end springs back", {Key::Left, Key::Return}, false},
        {"legs that would cross 11-13 spring back", {Key::Down, Key::Down, Key::Return}, false},
        {"Escape cancels", {Key::Up, Key::Escape}, false},
    };
    for (const Case& c : cases) {
        GameManager::gameState(GameState::Menu);  // each case on a new board, from the menu
        ASSERT_TRUE(WaitForPopup(PopupName::Menu));
        Enter(GameMode::Normal, 2);
        PressKey(Key::Tab);
        for (Key key : c.keys) PressKey(key);
        Frames(3);
        EXPECT_EQ(board().selectedLine.get(), nullptr) << c.what;
        // A bend replaces 6-8 by its two legs, so the segment can no longer be found; after a
        // spring back or a cancel it is still there.
        EXPECT_EQ(FindLine(6, 8) == nullptr, c.bends) << c.what;
        EXPECT_EQ(board().listUndoModuleMain->size(), c.bends ? 1u : 0u) << c.what;
        EXPECT_NE(GameManager::gameState(), GameState::Pause) << c.what << ": Escape on a drag does not pause";
    }
}

TEST_F(KeyboardPlay, EscapeWithoutADragPauses) {
    Enter(GameMode::Normal, 2);
    // The first Escape is used up by the drag that Tab began, so the game plays on; the next one
    // finds no drag and pauses.
    PressKeys({Key::Tab, Key::Escape});
    EXPECT_EQ(GameManager::gameState(), GameState::Playing);
    PressKey(Key::Escape);
    EXPECT_EQ(GameManager::gameState(), GameState::Pause);
    PressKey(Key::Tab);
    EXPECT_EQ(board().selectedLine.get(), nullptr) << "the board does not take keys under the pause popup";
}

// The middles put the five segments in the order 0-2, 4-14, 10-12, 19-24, 20-22. Each new pick
// lets go of the one before, which cannot be picked again until it has sprung back.
TEST_F(KeyboardPlay, TabCyclesTheActiveSetBothWaysPastASegmentStillSpringingBack) {
    Enter(GameMode::Normal, 3);
    ASSERT_EQ(board().listLine.size(), 5u);
    PressKey(Key::Tab);
    EXPECT_EQ(board().selectedLine.get(), FindLine(0, 2)) << "the first in reading order";
    PressKey(Key::Tab);
    EXPECT_EQ(board().selectedLine.get(), FindLine(4, 14)) << "the next one; the first springs back";
    PressKey(Key::BackTab);
    EXPECT_EQ(board().selectedLine.get(), FindLine(20, 22))
        << "back past the first, which cannot be picked while it springs, to the last";
    // Without this wait the next Tab would pass over 0-2 again, and the wrap from the last segment
    // to the first would not be seen.
    ASSERT_TRUE(WaitUntil([this] { return FindLine(0, 2)->canChooseThisLine; }, 120, "0-2's spring back"));
    PressKey(Key::Tab);
    EXPECT_EQ(board().selectedLine.get(), FindLine(0, 2)) << "on from the last, round to the first";
}

TEST_F(KeyboardPlay, TabGoesThroughTheSegmentsInReadingOrderAfterBendsToo) {
    Enter(GameMode::Normal, 3);
    Bend(0, 2, 6);  // its legs come last in the board's own list
    // By the middles: row by row from the top, each row from the left.
    const Pairs order{{0, 6}, {2, 6}, {4, 14}, {10, 12}, {19, 24}, {20, 22}};
    // In half spacings the middles of 0-6 and 2-6 are both in row 1, at columns 1 and 3, so the
    // left leg comes first. The others follow in rows 2, 4, 7 and 8.
    for (const auto& [a, b] : order) {
        PressKey(Key::Tab);
        ASSERT_TRUE(board().selectedLine);
        // Both sides are put lower id first, as a segment may hold its ends either way round.
        EXPECT_EQ(std::minmax(board().selectedLine->pc1->id, board().selectedLine->pc2->id), std::minmax(a, b));
    }
}

TEST_F(KeyboardPlay, TheButtonsKeysPressUndoRestartAndHint) {
    Enter(GameMode::Normal, 3);
    const Pairs start = Segments();
    Bend(0, 2, 6);
    ASSERT_NE(Segments(), start);
    PressKey(Key::U);
    ASSERT_TRUE(WaitUntilSettled());
    EXPECT_EQ(Segments(), start) << "U undoes";

    // The undo has put the start layout back, so a second bend is needed to give R something to
    // restore.
    Bend(0, 2, 6);
    PressKey(Key::R);
    ASSERT_TRUE(WaitUntilLaidOut());
    EXPECT_EQ(Segments(), start) << "R restarts";
    EXPECT_TRUE(board().listUndoModuleMain->empty());

    // Read before the press, which spends one. The check needs a hint in stock: with none, a press
    // buys one or does nothing, and no run starts.
    const int32_t hints = GameManager::dataSave.hintCount;
    PressKey(Key::H);
    Frames(5);
    EXPECT_TRUE(board().isHinting) << "H shows a hint";
    EXPECT_EQ(GameManager::dataSave.hintCount, hints - 1);
}

// The second set has its own segment 16-18. Escape first lets go of 6-8, so S is pressed with no
// drag in hand.
TEST_F(KeyboardPlay, SSwitchesDoublesSetsAndTabPicksOnlyTheActiveOne) {
    Enter(GameMode::Double, 2);
    PressKey(Key::Tab);
    EXPECT_EQ(board().selectedLine.get(), FindLine(6, 8));
    PressKey(Key::Escape);
    PressKey(Key::S);
    EXPECT_EQ(board().mainLineType(), LineType::init_line_2);
    ASSERT_TRUE(WaitUntilSettled());
    PressKey(Key::Tab);
    EXPECT_EQ(board().selectedLine.get(), FindLine(16, 18));
    PressKeys({Key::Up, Key::Return});  // from its middle, dot 17, onto 12
    Frames(3);
    // Just the second set is listed, with the lower id first in each pair: 16-18 has become the
    // legs 12-16 and 12-18.
    EXPECT_EQ(Segments(LineType::init_line_2), (Pairs{{12, 16}, {12, 18}}));

    Enter(GameMode::Normal, 2);
    PressKey(Key::S);
    EXPECT_EQ(board().mainLineType(), LineType::init_line_1) << "one set outside Double mode";
}

TEST_F(KeyboardPlay, TheTutorialsTakeTheKeyboardGestureAndNameItsKeys) {
    Enter(GameMode::Normal, 1);
    TutorialControl& tutorial = *GameConfig::instance->tutorialControl;
    ASSERT_TRUE(WaitUntil([&] { return tutorial.tutorialStep == 1; }, 300, "the tutorial's introduction"));

    // Only the tutorial's target takes the drop.
    PressKeys({Key::Tab, Key::Left, Key::Return});
    // The refused segment has to finish springing back, or the first Tab of the loop below could
    // not pick it.
    ASSERT_TRUE(WaitUntilSettled());
    EXPECT_EQ(tutorial.tutorialStep, 1);

    // In playing order: the first entry belongs to step 1 and the fourth to step 4, so the counter
    // stands at 5 after the loop. The hint is compared before the keys are pressed, as the bend
    // changes it.
    const std::pair<const char*, Key> steps[] = {
        {"Tab, ↑, Enter", Key::Up}, {"Tab, →, Enter", Key::Right}, {"Tab, ↓, Enter", Key::Down},
        {"Tab, ←, Enter", Key::Left}};
    int step = 1;
    for (const auto& [hint, arrow] : steps) {
        EXPECT_TRUE(tutorial.keyHint->gameObject()->activeInHierarchy()) << step;
        EXPECT_EQ(tutorial.keyHintText->text, hint) << step;
        PressKeys({Key::Tab, arrow, Key::Return});
        ++step;
        EXPECT_TRUE(WaitUntil([&] { return tutorial.tutorialStep == step; }, 60, "the tutorial's next step"));
    }
    // The fourth bend completes the level, and the win follows some frames later.
    EXPECT_TRUE(WaitForState(GameState::Win, 300));
}

// Here the counter starts at 0, with no introduction to wait for: the first set's bend makes it 1,
// the switch by S makes it 2, and the hint then names the second set's gesture.
TEST_F(KeyboardPlay, DoublesTutorialTakesSForItsSwitch) {
    Enter(GameMode::Double, 1);
    TutorialControl& tutorial = *GameConfig::instance->tutorialControl;
    ASSERT_TRUE(tutorial.haveTutorial);
    EXPECT_EQ(tutorial.keyHintText->text, "Tab, ↓, Enter");
    PressKeys({Key::Tab, Key::Down, Key::Return});
    ASSERT_TRUE(WaitUntil([&] { return tutorial.tutorialStep == 1; }, 60, "the tutorial's next step"));
    EXPECT_EQ(tutorial.keyHintText->text, "S");
    PressKey(Key::S);
    Frames(5);
    EXPECT_EQ(tutorial.tutorialStep, 2);
    EXPECT_EQ(board().mainLineType(), LineType::init_line_2);
    EXPECT_EQ(tutorial.keyHintText->text, "Tab, ↑, Enter");
}
