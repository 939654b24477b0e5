// The editor as a player meets it: segments drawn between dots by taps and by drags, in the
// goal and in each colour's start; Check has the solver accept the level (its code goes into
// "Made by me" and plays from there, with its hints) or refuse it with the reason on screen.
#include "board/BoardFixture.h"
#include "flow/EditorControl.h"
#include "flow/KeyboardFocus.h"
#include "flow/ShareControl.h"
#include "levels/MadeLevelCheck.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/HandlerTag.h"

namespace {

class EditorTest : public BoardFixture {
protected:
    EditorControl& editor() { return *EditorControl::instance; }
    void OpenEditor() {
        Press("ShowShare");
        ASSERT_TRUE(WaitForState(GameState::Sharing, 10));
        Seconds(1.0f);
        Press("MakeLevel");
        ASSERT_TRUE(WaitForState(GameState::Making, 10));
        Seconds(1.0f);
    }
    // Two taps: one dot, then another.
    void Draw(int a, int b) {
        Press("TapDot", std::to_string(a));
        Press("TapDot", std::to_string(b));
    }
    // Where dot `id` of the editor's card is, in the world.
    Vector2 DotOnScreen(int id) {
        const Vector3 at = Control("TapDot", std::to_string(id))->transform().position();
        return {at.x, at.y};
    }
};

}  // namespace

TEST_F(EditorTest, ALevelDrawnAndCheckedGetsItsCodeAndPlaysFromMadeByMe) {
    OpenEditor();
    Draw(2, 6);
    // A drag from dot 2 to dot 8 draws the other side of the roof.
    Press(DotOnScreen(2));
    MoveTo((DotOnScreen(2) + DotOnScreen(8)) * 0.5f);
    Lift(DotOnScreen(8));
    Frames(2);
    EXPECT_EQ(editor().level().goal, (std::vector<rules::Segment>{{2, 6}, {2, 8}}));
    Press("PickLayer", "Start");
    Draw(8, 6);
    Draw(0, 1);
    Draw(0, 1);  // drawn again, taken away
    EXPECT_EQ(editor().level().start.sets[0], (std::vector<rules::Segment>{{6, 8}}));

    Press("Check");
    Frames(2);
    EXPECT_EQ(editor().code(), "8885C10GDM");
    EXPECT_EQ(editor().result(), "Accepted — least bends: 1. It is in Made by me.");
    EXPECT_EQ(GameManager::dataSave.madeByMe, std::vector<std::string>{"8885C10GDM"});
    EXPECT_NE(engine.prefs().GetString("Data", "").find("\"madeByMe\":[\"8885C10GDM\"]"), std::string::npos);
    Press("CopyCode");
    Frames(1);
    EXPECT_EQ(editor().result(), "Code copied.");

    // Back on the share screen the level is the newest of Made by me, and plays with its hints.
    Press("Back");
    ASSERT_TRUE(WaitForState(GameState::Sharing, 10));
    Seconds(1.0f);
    GameManager::dataSave.hintCount = 1;
    Press("PlayListed", "Made1");
    ASSERT_TRUE(WaitForState(GameState::Playing, 5));
    Seconds(4.0f);
    EXPECT_EQ(gameData.codeLevel->level->tips, (LevelEntries{{6, 8, 2}})) << "the solver's solution is the hint";
    Press("Hint");
    Frames(5);
    EXPECT_TRUE(board().isHinting);
    Bend(6, 8, 2);
    ASSERT_TRUE(WaitForState(GameState::Win, 200));
    Seconds(0.5f);
    EXPECT_EQ(engine.FindObject("tScore")->GetComponent<Text>()->text, "1 bend · hint used") << "the solver's least bends are the par";
    EXPECT_EQ(GameManager::dataSave.sharedWithMe, std::vector<std::string>{}) << "my own level is not shared with me";
}

TEST_F(EditorTest, TheKeyboardDrawsFromDotToDot) {
    OpenEditor();
    auto focused = [this]() -> std::string {
        for (const auto& object : engine.objects())
            if (auto* f = object->GetComponent<KeyboardFocus>()) {
                const Button* b = f->focused();
                const auto* tag = b ? b->gameObject()->GetComponent<HandlerTag>() : nullptr;
                return tag ? tag->handler + " " + tag->argument : "";
            }
        return "";
    };
    for (int i = 0; i < 40 && focused().rfind("TapDot", 0) != 0; ++i) PressKey(Key::Tab);
    ASSERT_EQ(focused().rfind("TapDot", 0), 0u) << "Tab reaches the dots";
    const int first = std::stoi(focused().substr(7));
    PressKey(Key::Return);
    PressKey(first % 5 == 4 ? Key::Left : Key::Right);
    const int second = std::stoi(focused().substr(7));
    EXPECT_EQ(std::abs(second - first), 1) << "the arrows go to the next dot";
    PressKey(Key::Return);
    EXPECT_EQ(editor().level().goal, (std::vector<rules::Segment>{{std::min(first, second), std::max(first, second)}}));
}

TEST_F(EditorTest, CheckRefusesWhatItCannotTakeWithTheReason) {
    struct Case {
        const char* name;
        GameMode mode;
        std::vector<std::pair<int, int>> goal, first, second;
        std::string reason;
    };
    std::vector<std::pair<int, int>> rows;
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 4; ++col) rows.push_back({row * 5 + col, row * 5 + col + 1});
    const Case cases[] = {
        {"nothing drawn", GameMode::Normal, {}, {}, {}, "Draw the goal first."},
        {"no start", GameMode::Normal, {{2, 6}}, {}, {}, "Draw a start in every colour."},
        {"Double with one colour", GameMode::Double, {{2, 6}, {2, 8}}, {{6, 8}}, {}, "Draw a start in every colour."},
        {"the start is the goal", GameMode::Normal, {{2, 6}}, {{2, 6}}, {}, "The start covers the goal already, or goal lines overlap."},
        {"no bend reaches it", GameMode::Normal, {{0, 1}, {3, 4}}, {{10, 11}}, {}, "No bends draw this goal from this start."},
        {"a loose win", GameMode::Normal, {{10, 11}, {11, 13}}, {{10, 11}}, {}, "A wrong picture wins too: make the goal stricter."},
        {"one colour wins", GameMode::Double, {{2, 6}, {2, 8}, {16, 18}}, {{6, 8}}, {{16, 18}}, "One colour wins alone: both must be needed."},
        {"twenty goal lines", GameMode::Copy, rows, {{5, 11}}, {}, "Too big to share: use fewer lines."},
    };
    OpenEditor();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Press("Clear");
        Press("PickMode", GameModeName(c.mode));
        for (const auto& [layer, list] : {std::pair{"Goal", &c.goal}, std::pair{"Start", &c.first}, std::pair{"Second", &c.second}}) {
            if (list->empty()) continue;
            Press("PickLayer", layer);
            for (const auto& [a, b] : *list) Draw(a, b);
        }
        Press("Check");
        Frames(2);
        EXPECT_EQ(editor().result(), c.reason);
        EXPECT_EQ(editor().code(), "");
        EXPECT_EQ(Control("CopyCode"), nullptr);
        EXPECT_TRUE(GameManager::dataSave.madeByMe.empty());
    }
}

TEST_F(EditorTest, ASearchPastItsBoundIsRefusedAsTooHardToCheck) {
    // Normal 55 of the shipped levels (six bends at best) with room for 200 states.
    SharedLevel level;
    level.mode = GameMode::Normal;
    level.goal = {{1, 5}, {1, 7}, {3, 7}, {3, 9}, {6, 10}, {6, 12}, {8, 12}, {8, 14}};
    level.start.sets[0] = {{5, 9}, {10, 14}};
    MadeLevelLimits small;
    small.nodes = 200;
    EXPECT_EQ(CheckMadeLevel(level, small).verdict, MadeLevelVerdict::TooHard);
    const MadeLevelCheck full = CheckMadeLevel(level);
    EXPECT_EQ(full.verdict, MadeLevelVerdict::Accepted);
    EXPECT_EQ(full.leastBends, 6);
}
