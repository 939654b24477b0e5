// Undo through the board: bends taken back latest first, the dots they showed hidden again,
// a dot another segment still ends on kept, Double mode's two histories, undo while an
// earlier undo still springs back, and undo ending a hint run.
#include "board/BoardFixture.h"
#include "board/HintLine.h"
#include "platform/render/LineRenderer.h"

namespace {

using Pairs = std::vector<std::pair<int, int>>;

class UndoTest : public BoardFixture {};

TEST_F(UndoTest, ThreeBendsAndThreeUndosGiveTheStartingBoardBack) {
    Enter(GameMode::Normal, 3);
    const Pairs start = Segments();
    Bend(0, 2, 6);
    Bend(10, 12, 16);
    Bend(4, 14, 8);
    ASSERT_EQ(board().listUndoModuleInitLine1.size(), 3u);
    for (int id : {6, 16, 8}) ASSERT_TRUE(Shown(id));

    for (int i = 0; i < 3; ++i) {
        board().Undo();
        ASSERT_TRUE(WaitUntilSettled());
    }
    EXPECT_EQ(Segments(), start);
    EXPECT_TRUE(board().listUndoModuleInitLine1.empty());
    for (int id : {6, 16, 8}) EXPECT_FALSE(Shown(id)) << id;
    // The restored segments went to the end of the list, latest undo last.
    const auto& lines = board().listLine;
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(std::minmax(lines[2]->pc1->id, lines[2]->pc2->id), std::minmax(4, 14));
    EXPECT_EQ(std::minmax(lines[4]->pc1->id, lines[4]->pc2->id), std::minmax(0, 2));
    for (Line* line : lines) EXPECT_FALSE(line->haveMidPoint);

    ASSERT_TRUE(WaitUntilQuiet()) << "the undo sounds";
    board().Undo();  // a fourth: only the sound
    EXPECT_TRUE(SoundPlaying());
    Frames(1);
    EXPECT_EQ(Segments(), start);
}

TEST_F(UndoTest, TheRestoredSegmentSpringsBackFromTheDot) {
    Enter(GameMode::Normal, 3);
    Bend(0, 2, 6);
    board().Undo();
    Line* restored = FindLine(0, 2);
    ASSERT_NE(restored, nullptr);
    EXPECT_TRUE(restored->isBeizer);
    EXPECT_FALSE(restored->canChooseThisLine);
    Frames(2);
    EXPECT_NE(restored->midPoint, dot(6).transform().position());
    Frames(FramesIn(Line::kSpringBackTime) - 3);
    EXPECT_TRUE(restored->haveMidPoint) << "the spring back ends too early";
    Frames(3);
    EXPECT_FALSE(restored->haveMidPoint);
    EXPECT_TRUE(restored->canChooseThisLine);
}

TEST_F(UndoTest, ADotThatOtherSegmentsAlreadyUsedStaysShown) {
    Enter(GameMode::Normal, 3);
    Bend(0, 2, 6);
    Bend(10, 12, 6);
    EXPECT_FALSE(board().listUndoModuleInitLine1.back().clearDot);
    board().Undo();
    ASSERT_TRUE(WaitUntilSettled());
    EXPECT_TRUE(Shown(6));
    board().Undo();
    ASSERT_TRUE(WaitUntilSettled());
    EXPECT_FALSE(Shown(6));
}

TEST_F(UndoTest, UndoWhileAnEarlierUndoStillSpringsBack) {
    Enter(GameMode::Normal, 3);
    Bend(0, 2, 6);
    Bend(10, 12, 16);
    const int spring = FramesIn(Line::kSpringBackTime);
    board().Undo();
    Frames(10);
    board().Undo();
    EXPECT_TRUE(FindLine(10, 12)->isBeizer);
    EXPECT_TRUE(FindLine(0, 2)->isBeizer);
    Frames(spring - 10 + 2);
    EXPECT_FALSE(FindLine(10, 12)->haveMidPoint);
    EXPECT_TRUE(FindLine(0, 2)->haveMidPoint);
    Frames(10);
    EXPECT_FALSE(FindLine(0, 2)->haveMidPoint);
    EXPECT_EQ(Segments(), (Pairs{{0, 2}, {4, 14}, {10, 12}, {19, 24}, {20, 22}}));
}

// Each set's bends are undone only while that set is active; a dot the other set still ends
// on stays shown and takes that set's look.
TEST_F(UndoTest, DoubleModesTwoHistoriesStayApart) {
    Enter(GameMode::Double, 2);
    Bend(6, 8, 17);
    DoubleTap();
    Bend(16, 18, 17);  // 17 lies on 16-18: its two halves
    DoubleTap();
    ASSERT_EQ(board().listUndoModuleInitLine1.size(), 1u);
    ASSERT_EQ(board().listUndoModuleInitLine2.size(), 1u);

    board().Undo();
    ASSERT_TRUE(WaitUntilSettled());
    EXPECT_EQ(Segments(LineType::init_line_1), (Pairs{{6, 8}}));
    EXPECT_EQ(Segments(LineType::init_line_2), (Pairs{{16, 17}, {17, 18}}));
    EXPECT_TRUE(board().listUndoModuleInitLine1.empty());
    EXPECT_EQ(board().listUndoModuleInitLine2.size(), 1u);
    EXPECT_TRUE(Shown(17));
    EXPECT_FALSE(dot(17).isMainType());
    EXPECT_EQ(dot(17).color, GameConfig::mainColor2);

    board().Undo();  // the first set's history is empty; the second set's bend stays
    ASSERT_TRUE(WaitUntilSettled());
    EXPECT_EQ(Segments(LineType::init_line_2), (Pairs{{16, 17}, {17, 18}}));

    DoubleTap();
    ASSERT_EQ(board().mainLineType(), LineType::init_line_2);
    board().Undo();
    ASSERT_TRUE(WaitUntilSettled());
    EXPECT_EQ(Segments(LineType::init_line_2), (Pairs{{16, 18}}));
    EXPECT_TRUE(board().listUndoModuleInitLine2.empty());
}

TEST_F(UndoTest, UndoStopsAHintRun) {
    Enter(GameMode::Normal, 3);
    board().Hint();
    ASSERT_TRUE(board().isHinting);
    Bend(0, 2, 6);  // the step on show
    ASSERT_TRUE(board().isHinting);
    board().Undo();
    EXPECT_FALSE(board().isHinting);
    EXPECT_EQ(board().hintStep, 0);
    EXPECT_FALSE(board().hintLine->line->enabled());
    EXPECT_FALSE(board().hintLine->arrow->enabled());
    Frames(2 * FramesIn(HintLine::kGrowTime));  // an arrow still growing would have its head by now
    EXPECT_FALSE(board().hintLine->arrow->enabled());
}

}  // namespace
