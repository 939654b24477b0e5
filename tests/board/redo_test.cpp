// Redo through the board as the player meets it: the redo control over the undo button shows
// only while there is a bend to redo, redo bends the undone segments again latest undo first,
// a new bend or a restart clears what could be redone, Y and Ctrl+Shift+Z press it, and
// Double mode keeps one redo history per colour set.
#include "board/BoardFixture.h"
#include "board/HintLine.h"
#include "platform/input/Input.h"

namespace {

using Pairs = std::vector<std::pair<int, int>>;

class RedoTest : public BoardFixture {
protected:
    bool RedoShown() { return Control("Redo") != nullptr; }
    // Undo by the bar's button, and the spring-back of the restored segment.
    void UndoByButton() {
        Press("Undo");
        EXPECT_TRUE(WaitUntilSettled());
    }
};

TEST_F(RedoTest, RedoBendsTheUndoneSegmentsAgainAndHidesWhenNothingIsLeft) {
    Enter(GameMode::Normal, 3);
    EXPECT_FALSE(RedoShown()) << "nothing undone yet";
    Bend(0, 2, 6);
    Bend(10, 12, 16);
    Bend(4, 14, 8);
    const Pairs bent = Segments();
    EXPECT_FALSE(RedoShown());

    UndoByButton();
    UndoByButton();
    ASSERT_TRUE(RedoShown());
    EXPECT_FALSE(Shown(16));

    Press("Redo");  // 10-12 onto 16, the later undo first
    ASSERT_TRUE(WaitUntilSettled());
    EXPECT_EQ(board().listUndoModuleInitLine1.size(), 2u);
    EXPECT_NE(FindLine(10, 16), nullptr);
    EXPECT_EQ(FindLine(4, 8), nullptr);
    EXPECT_TRUE(Shown(16));
    EXPECT_TRUE(RedoShown()) << "4-14 is still to redo";

    Press("Redo");
    ASSERT_TRUE(WaitUntilSettled());
    EXPECT_EQ(Segments(), bent);
    EXPECT_TRUE(Shown(8));
    EXPECT_EQ(board().listUndoModuleInitLine1.size(), 3u);
    EXPECT_FALSE(RedoShown());

    // Undo takes the redone bends back like any others.
    UndoByButton();
    EXPECT_NE(FindLine(4, 14), nullptr);
    EXPECT_FALSE(Shown(8));
}

TEST_F(RedoTest, ANewBendOrARestartClearsWhatCouldBeRedone) {
    struct Case {
        const char* what;
        bool restart;
    };
    for (const Case c : {Case{"a new bend", false}, Case{"a restart", true}}) {
        SCOPED_TRACE(c.what);
        Enter(GameMode::Normal, 3);
        Bend(0, 2, 6);
        UndoByButton();
        ASSERT_TRUE(RedoShown());
        if (c.restart) {
            Press("RestartLevel");
            ASSERT_TRUE(WaitUntilLaidOut());
        } else {
            Bend(20, 22, 21);
        }
        EXPECT_FALSE(RedoShown());
        EXPECT_TRUE(board().listRedoInitLine1.empty());
        PressKey(Key::Y);  // the hidden control is not pressed by its key either
        ASSERT_TRUE(WaitUntilSettled());
        EXPECT_EQ(FindLine(0, 6), nullptr);
        EXPECT_NE(FindLine(0, 2), nullptr);
    }
}

TEST_F(RedoTest, YAndCtrlShiftZRedoAndZStillUndoes) {
    for (const Key key : {Key::Y, Key::CtrlShiftZ}) {
        SCOPED_TRACE(static_cast<int>(key));
        Enter(GameMode::Normal, 3);
        Bend(0, 2, 6);
        PressKey(Key::Z);
        ASSERT_TRUE(WaitUntilSettled());
        ASSERT_NE(FindLine(0, 2), nullptr) << "Z undoes";
        PressKey(key);
        ASSERT_TRUE(WaitUntilSettled());
        EXPECT_EQ(FindLine(0, 2), nullptr);
        EXPECT_NE(FindLine(0, 6), nullptr);
        EXPECT_NE(FindLine(2, 6), nullptr);
        EXPECT_FALSE(RedoShown());
    }
}

TEST_F(RedoTest, RedoWhileTheUndoneSegmentStillSpringsBack) {
    Enter(GameMode::Normal, 3);
    Bend(0, 2, 6);
    Press("Undo");
    Frames(3);
    ASSERT_TRUE(FindLine(0, 2)->isBeizer);
    Press("Redo");
    ASSERT_TRUE(WaitUntilSettled());
    EXPECT_EQ(Segments(), (Pairs{{0, 6}, {2, 6}, {4, 14}, {10, 12}, {19, 24}, {20, 22}}));
    for (Line* line : board().listLine) EXPECT_FALSE(line->haveMidPoint);
    EXPECT_TRUE(Shown(6));
}

// A hint run started with nothing left to undo keeps the board, so redo stays; a redo then
// changes the board the hint shows its steps on, and ends the run as undo does.
TEST_F(RedoTest, RedoEndsAHintRun) {
    Enter(GameMode::Normal, 3);
    Bend(20, 22, 21);
    UndoByButton();
    Press("Hint");
    ASSERT_TRUE(WaitUntilSettled());
    ASSERT_TRUE(board().isHinting);
    ASSERT_TRUE(RedoShown());
    Press("Redo");
    ASSERT_TRUE(WaitUntilSettled());
    EXPECT_FALSE(board().isHinting);
    EXPECT_FALSE(board().hintLine->arrow->enabled());
    EXPECT_NE(FindLine(20, 21), nullptr);
    EXPECT_FALSE(RedoShown());
}

// Each set redoes only its own bends, and shows the control only for them; a new bend of one
// set leaves the other set's redo as it was.
TEST_F(RedoTest, DoubleModeRedoesPerColourSet) {
    Enter(GameMode::Double, 3);
    Bend(6, 8, 12);
    DoubleTap();
    Bend(16, 18, 12);
    UndoByButton();  // the second set's bend
    ASSERT_TRUE(RedoShown());

    DoubleTap();  // to the first set: nothing of its own to redo
    EXPECT_FALSE(RedoShown());
    UndoByButton();
    ASSERT_TRUE(RedoShown());
    Bend(6, 8, 2);  // a new bend of the first set clears the first set's redo only
    EXPECT_FALSE(RedoShown());
    EXPECT_TRUE(board().listRedoInitLine1.empty());
    EXPECT_EQ(board().listRedoInitLine2.size(), 1u);

    DoubleTap();
    ASSERT_TRUE(RedoShown());
    Press("Redo");
    ASSERT_TRUE(WaitUntilSettled());
    EXPECT_EQ(Segments(LineType::init_line_2), (Pairs{{12, 16}, {12, 18}}));
    EXPECT_EQ(Segments(LineType::init_line_1), (Pairs{{2, 6}, {2, 8}}));
    EXPECT_EQ(board().listUndoModuleInitLine2.size(), 1u);
    EXPECT_FALSE(RedoShown());
}

}  // namespace
