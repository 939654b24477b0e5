// Scripted presses and drags on the real main scene, in process: which controls count as
// visible, where they are pressed, and the drag command's bend.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/BoardProbe.h"
#include "app/ControlFinder.h"
#include "app/FrameDriver.h"
#include "app/ScriptRunner.h"
#include "app/StateDump.h"
#include "board/BoardFixture.h"
#include "looks/GameCanvas.h"
#include "platform/ui/Image.h"

namespace {

// Script lines and direct checks work on one engine here: a test enters a level, runs lines
// through the parser and the runner, then reads the board, the game state or a dump in the same
// process.
class ScriptedBoard : public BoardFixture {
protected:
    // Runs script lines through the frame driver; the error, if any.
    std::optional<ScriptError> RunLines(const std::string& text) {
        ParsedScript parsed = ParseScript(text);
        // A parse error returns before any command has run, so the engine is left as it was;
        // errors found while running come from the return below.
        if (auto* bad = std::get_if<ScriptError>(&parsed)) return *bad;
        // Stands in for both of the runner's callbacks: it reports success and leaves the string
        // alone, so a line that reaches it passes without effect.
        auto none = [](const std::string&, std::string*) { return true; };
        ScriptRunner runner(engine, driver, none, none);
        return runner.Run(std::get<std::vector<ScriptCommand>>(parsed));
    }

    // Kept for the whole test while each RunLines call makes a new runner, so later lines carry on
    // from the frame the earlier ones reached.
    FrameDriver driver{engine, false};
};

}  // namespace

TEST_F(ScriptedBoard, BoardControlsAreFoundOnlyWhileTheBoardIsShown) {
    EXPECT_FALSE(FindVisibleControl(engine, "PauseButton", "").centre) << "the menu is up";
    Enter(GameMode::Normal, 2);
    const ControlSearch pause = FindVisibleControl(engine, "PauseButton", "");
    ASSERT_TRUE(pause.centre) << pause.why;
    // The pause control sits in the top bar's left end.
    EXPECT_LT(pause.centre->x, -3.5f);
    EXPECT_GT(pause.centre->y, 8.0f);
    EXPECT_TRUE(FindVisibleControl(engine, "Undo", "").centre);
    EXPECT_FALSE(FindVisibleControl(engine, "Undo", "2").centre) << "an argument must match";

    // RunLines gives an empty optional on success, so ASSERT_FALSE here means that every line ran.
    ASSERT_FALSE(RunLines("press PauseButton\n"));
    EXPECT_EQ(GameManager::gameState(), GameState::Pause);
}

TEST_F(ScriptedBoard, ADimmingLayerCoversTheBoardsControls) {
    Enter(GameMode::Normal, 2);
    GameCanvas::instance->blackLayer->gameObject()->SetActive(true);
    for (const char* handler : {"PauseButton", "Undo", "Hint"}) {
        const ControlSearch found = FindVisibleControl(engine, handler, "");
        EXPECT_FALSE(found.centre) << handler;
        EXPECT_NE(found.why.find("covered by \"BlackLayer\""), std::string::npos) << found.why;
    }
    const auto error = RunLines("frames 2\npress Undo\n");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->line, 2);
}

TEST_F(ScriptedBoard, DragBendsTheSegmentOntoTheDot) {
    Enter(GameMode::Normal, 2);
    // The dots are named as 8, 6 here and 6, 8 below: a segment is the same from either end. The
    // reason is not wanted, so null is passed for it.
    const auto middle = BoardProbe::SegmentPressPoint(8, 6, nullptr);
    ASSERT_TRUE(middle);
    EXPECT_NEAR(middle->x, Middle(6, 8).x, 1e-5f);
    EXPECT_NEAR(middle->y, Middle(6, 8).y, 1e-5f);

    const int64_t before = engine.time().frameCount();
    ASSERT_FALSE(RunLines("drag 8 6 2\n"));
    EXPECT_EQ(engine.time().frameCount() - before, 13) << "down, ten moves, a held frame, up";
    // Segment 6-8 is replaced by its two halves through dot 2, while 11-13 stays. That equals the
    // goal checked below, whose pairs may name their dots in the other order, so the win sequence
    // starts.
    EXPECT_EQ(Segments(), (std::vector<std::pair<int, int>>{{2, 6}, {2, 8}, {11, 13}}));
    EXPECT_TRUE(board().isWinSequenceRunning());
    const nlohmann::ordered_json dump = BoardProbe::Dump();
    EXPECT_EQ(dump["undo1"], 1);
    EXPECT_EQ(dump["winSequence"], true);
    EXPECT_EQ(dump["goal"], nlohmann::ordered_json::parse("[[6,2],[2,8],[11,13]]"));
}

TEST_F(ScriptedBoard, DragPressesWhereTheBoardPicksTheSegmentWhenItsMiddleIsTaken) {
    Enter(GameMode::Normal, 7);
    std::string why;
    const auto press = BoardProbe::SegmentPressPoint(14, 10, &why);
    ASSERT_TRUE(press) << why;
    EXPECT_GT(std::abs(press->x - Middle(10, 14).x), 1.6f) << "beyond 11-13, which takes the middle";
    ASSERT_FALSE(RunLines("drag 14 10 2\n"));
    EXPECT_EQ(Segments(), (std::vector<std::pair<int, int>>{{2, 10}, {2, 14}, {11, 13}}));
    EXPECT_TRUE(board().isWinSequenceRunning());
}

TEST_F(ScriptedBoard, DragToAPointAwayFromEveryDotSpringsBack) {
    Enter(GameMode::Normal, 2);
    // Four numbers mean two dots and a world position, where three mean three dots. The wait comes
    // before the segments are read, and undo1 stays 0 because no bend was made.
    ASSERT_FALSE(RunLines("drag 6 8 0.8 -5.3\nwait 1\n"));
    EXPECT_EQ(Segments(), (std::vector<std::pair<int, int>>{{6, 8}, {11, 13}}));
    EXPECT_EQ(BoardProbe::Dump()["undo1"], 0);
    // Dots 6 and 7 are in range and different, so the line parses; the error comes from looking
    // for the segment on the board.
    const auto error = RunLines("drag 6 7 2\n");
    ASSERT_TRUE(error);
    EXPECT_NE(error->message.find("no segment between dots 6 and 7"), std::string::npos) << error->message;
}

TEST_F(ScriptedBoard, TheFourDragsOfNormalLevelOneWinItUnderItsTutorial) {
    Enter(GameMode::Normal, 1);
    ASSERT_FALSE(RunLines("wait 1  # the tutorial's introduction\n"));
    nlohmann::ordered_json state = DumpState(engine, log);
    EXPECT_EQ(state["tutorial"]["haveTutorial"], true);
    EXPECT_EQ(state["tutorial"]["tutorialStep"], 1);
    EXPECT_EQ(state["tutorial"]["shown"], true);
    EXPECT_NE(state["tutorial"]["notice"], "");
    EXPECT_EQ(state["board"]["lines"], nlohmann::ordered_json::parse(
                                           R"([[6,8,"init_line_1"],[8,18,"init_line_1"],[16,18,"init_line_1"],[6,16,"init_line_1"]])"));
    EXPECT_EQ(state["labels"]["tLevel"], "Level 1");

    // The four segments form a square, 6-8-18-16, and each drag bends one side onto a dot outside
    // it, turning one segment into two: 4 become 8, and undo1 counts 4.
    ASSERT_FALSE(RunLines("drag 6 8 2\nwait 1\ndrag 8 18 14\nwait 1\ndrag 16 18 22\nwait 1\ndrag 6 16 10\nwait 3\n"));
    EXPECT_EQ(GameManager::gameState(), GameState::Win);
    EXPECT_EQ(Segments(), (std::vector<std::pair<int, int>>{
                              {2, 6}, {2, 8}, {6, 10}, {8, 14}, {10, 16}, {14, 18}, {16, 22}, {18, 22}}));
    // A dump is a snapshot, so it is taken again after the drags.
    state = DumpState(engine, log);
    EXPECT_EQ(state["board"]["undo1"], 4);
    EXPECT_EQ(state["tutorial"]["haveTutorial"], false);
    EXPECT_EQ(state["gameState"], "Win");
    const auto& played = state["audio"]["played"];
    EXPECT_NE(std::find(played.begin(), played.end(), "AC_TOUCHEND_CORRECT"), played.end()) << played.dump();
}
