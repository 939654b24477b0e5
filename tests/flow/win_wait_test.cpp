// The wait between a winning bend and the win popup: the board is locked, so every control,
// key, press and drag of either pointer is refused, and the win that was made stands.
#include <functional>

#include "flow/MainSceneFixture.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace {

// Wins a level, tries one input during the delay before the win popup, and checks that nothing
// changed and the win still completes. Each row of the attempt table supplies a mode and an
// action, and the single parameterised test runs it against the locked board. It compares the lit
// segments and active set with a snapshot taken just before the action, then waits for the popup,
// checks progress and currency, and goes on to the next level. The action must come while the
// state is still Playing, or it would test the popup instead.
const char* const kOneBend = R"({"goal_line":[[6,2],[2,8]],"init_line":[[6,8]],"tips":[[6,8,2]]})";
// Double: 6-8 onto 12, then the second set's 16-18 onto 12.
const char* const kTwoSets =
    R"({"goal_line":[[6,12],[12,8],[16,12],[12,18]],"init_line":[[6,8]],"tips":[[6,8,12]],"init_line_2":[[16,18]],"tips_2":[[16,18,12]]})";

// The using declarations make the fixture's input helpers public, because the table's lambdas lie
// outside the class and reach them through a WinWait reference.
class WinWait : public MainSceneFixture {
public:
    WinWait() {
        // All three levels of a mode share one board, so winning level 2 leads to a level 3 whose
        // starting segments are known.
        for (const char* file : {"NormalMode/Level_01.json", "NormalMode/Level_02.json", "NormalMode/Level_03.json"})
            assets.Write(std::string("LevelData/") + file, kOneBend);
        for (const char* file : {"DoubleMode/Level_01.json", "DoubleMode/Level_02.json", "DoubleMode/Level_03.json"})
            assets.Write(std::string("LevelData/") + file, kTwoSets);
        CopyShippedAsset("Language/English.json");
        UseTempAssets();
    }

    // The player's devices, for the table below.
    using GameFixture::Bend;
    using GameFixture::DoubleTap;
    using GameFixture::Middle;
    using GameFixture::Press;
    using GameFixture::PressKey;
    using GameFixture::PressKeys;
    void Tap(Vector2 w) { PointerInjection::Tap(engine, w, kFrame); }
    // Queues one event at a world position converted to screen coordinates, then steps a frame so
    // that each event is handled separately and in order.
    void Pointer(PointerEvent::Kind kind, Vector2 w, bool mouse) {
        engine.input().Queue({kind, 0, engine.camera().WorldToScreenPoint({w.x, w.y, 0}), mouse});
        Frames(1);
    }
    // A mouse drag of segment a-b onto `target` (the mouse's drag point is the pointer).
    void MouseBend(int a, int b, int target) {
        Pointer(PointerEvent::Kind::Down, Middle(a, b), true);
        // The halfway move gives the drag an intermediate position, so the pointer does not jump
        // straight to the target.
        Pointer(PointerEvent::Kind::Move, (Middle(a, b) + At(target)) * 0.5f, true);
        Pointer(PointerEvent::Kind::Move, At(target), true);
        Pointer(PointerEvent::Kind::Up, At(target), true);
    }
};

struct Attempt {
    const char* name;
    GameMode mode;
    std::function<void(WinWait&)> act;
};

// GoogleTest finds this by its name and prints the attempt's name for the parameter instead of raw
// bytes.
void PrintTo(const Attempt& attempt, std::ostream* os) { *os << attempt.name; }

class DuringTheWinWait : public WinWait, public ::testing::WithParamInterface<Attempt> {};

TEST_P(DuringTheWinWait, EveryInputIsRefusedAndTheWinStands) {
    using Pairs = std::vector<std::pair<int, int>>;
    const Attempt& attempt = GetParam();
    const bool twoSets = attempt.mode == GameMode::Double;
    // The frontier equals the level being played, so this win must move it from 2 to 3; a replay
    // of an older level would not.
    SavedRecord(twoSets ? R"({"doubleLevelMax":2,"coinCount":200,"hintCount":2})"
                        : R"({"normalLevelMax":2,"coinCount":200,"hintCount":2})");
    BootToMenu();
    Enter(static_cast<int>(attempt.mode), 2);
    Bend(6, 8, twoSets ? 12 : 2);
    if (twoSets) {
        // The double tap switches to the second set, whose bend completes the goal. In Double the
        // first bend alone does not win.
        DoubleTap();
        Bend(16, 18, 12);
    }
    // These two checks establish the window under test: the win sequence has begun, but the state
    // has not yet become Win.
    ASSERT_TRUE(board().isWinSequenceRunning());
    ASSERT_EQ(GameManager::gameState(), GameState::Playing);
    // Both values are taken after the winning bend, so any later difference comes from the
    // attempt.
    const Pairs won = Segments();
    const LineType set = board().mainLineType();
    Silence();  // the bend's own sound is over; a refused input makes none
    ASSERT_EQ(GameManager::gameState(), GameState::Playing) << "the wait is over before the attempt";

    attempt.act(*this);
    EXPECT_EQ(SoundsPlaying(), 0) << "a refused input sounded";
    EXPECT_EQ(Segments(), won) << "the lit figure changed";
    EXPECT_EQ(board().mainLineType(), set) << "the sets switched";
    // Long enough for the win sequence to finish, so a refused input that had cancelled or delayed
    // it would show below.
    Seconds(3.0f);

    EXPECT_EQ(GameManager::gameState(), GameState::Win);
    EXPECT_TRUE(Shown(PopupName::Win));
    EXPECT_FALSE(Shown(PopupName::Pause));
    EXPECT_FALSE(Shown(PopupName::Shop));
    EXPECT_EQ(GameManager::currentLevel, 3);
    EXPECT_EQ(twoSets ? GameManager::dataSave.doubleLevelMax : GameManager::dataSave.normalLevelMax, 3);
    // The win pays 10 coins once, 200 to 210; a second payout would give 220. The hint count stays
    // at 2, so a refused hint costs nothing.
    EXPECT_EQ(GameManager::dataSave.coinCount, 210);
    EXPECT_EQ(GameManager::dataSave.hintCount, 2);
    EXPECT_EQ(Segments(), won);

    // Next takes the dark layer away and builds level 3.
    Press("Next");
    Seconds(3.0f);
    EXPECT_FALSE(board().blackLayer->activeSelf());
    EXPECT_EQ(GameManager::gameState(), GameState::Playing);
    // Level 3 starts with its unbent segments, which shows that the won figure was cleared and the
    // board accepts a new level.
    EXPECT_EQ(Segments(), twoSets ? (Pairs{{6, 8}, {16, 18}}) : (Pairs{{6, 8}}));
}

// The pointer rows aim at 2-8 because bending 6-8 onto 2 leaves 6-2 and 2-8 lit. They therefore
// grab a real segment, and a refusal cannot be mistaken for a miss.
const Attempt kAttempts[] = {
    {"RestartButton", GameMode::Normal, [](WinWait& t) { t.Press("RestartLevel"); }},
    {"HintButton", GameMode::Normal, [](WinWait& t) { t.Press("Hint"); }},
    {"UndoButton", GameMode::Normal, [](WinWait& t) { t.Press("Undo"); }},
    {"SettingsButton", GameMode::Normal, [](WinWait& t) { t.Press("Setting"); }},
    {"PauseButton", GameMode::Normal, [](WinWait& t) { t.Press("PauseButton"); }},
    {"CoinCounter", GameMode::Normal, [](WinWait& t) { t.Press("OpenShop"); }},
    {"KeyR", GameMode::Normal, [](WinWait& t) { t.PressKey(Key::R); }},
    {"KeyH", GameMode::Normal, [](WinWait& t) { t.PressKey(Key::H); }},
    {"KeyU", GameMode::Normal, [](WinWait& t) { t.PressKey(Key::U); }},
    {"KeyZ", GameMode::Normal, [](WinWait& t) { t.PressKey(Key::Z); }},
    {"KeyEscape", GameMode::Normal, [](WinWait& t) { t.PressKey(Key::Escape); }},
    {"KeyBack", GameMode::Normal, [](WinWait& t) { t.PressKey(Key::Back); }},
    {"KeysTabArrowEnter", GameMode::Normal, [](WinWait& t) { t.PressKeys({Key::Tab, Key::Down, Key::Return}); }},
    {"KeysShiftTabArrowSpace", GameMode::Normal,
     [](WinWait& t) { t.PressKeys({Key::BackTab, Key::Down, Key::Space}); }},
    {"FingerBend", GameMode::Normal, [](WinWait& t) { t.Bend(2, 8, 12); }},
    {"MouseBend", GameMode::Normal, [](WinWait& t) { t.MouseBend(2, 8, 12); }},
    {"FingerTapOnTheFigure", GameMode::Normal, [](WinWait& t) { t.Tap(t.Middle(2, 8)); }},
    {"DoubleTapInDouble", GameMode::Double, [](WinWait& t) { t.DoubleTap(); }},
    {"KeySInDouble", GameMode::Double, [](WinWait& t) { t.PressKey(Key::S); }},
    {"KeyRInDouble", GameMode::Double, [](WinWait& t) { t.PressKey(Key::R); }},
    {"HintButtonInDouble", GameMode::Double, [](WinWait& t) { t.Press("Hint"); }},
};

// Each name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(EveryControlAndKey, DuringTheWinWait, ::testing::ValuesIn(kAttempts),
                         [](const ::testing::TestParamInfo<Attempt>& info) { return std::string(info.param.name); });

}  // namespace
