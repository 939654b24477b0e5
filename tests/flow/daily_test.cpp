// The daily puzzle as a player meets it, on a fixed day of the game's clock: the menu's card,
// the calendar, the day's puzzle played and won on the board, the streak after consecutive and
// broken days, and the record that keeps it.
#include "data/CalendarDay.h"
#include "data/DailyRecord.h"
#include "flow/KeyboardFocus.h"
#include "flow/MainSceneFixture.h"
#include "flow/StatisticsRows.h"
#include "platform/json/RecordJson.h"
#include "platform/ui/Button.h"
#include "puzzles/DailyPuzzle.h"

namespace {

constexpr CalendarDate kMonday{2027, 1, 4};

class Daily : public MainSceneFixture {
protected:
    Daily() { engine.time().today(DayNumber(kMonday)); }

    // From the menu's card onto the daily screen, then onto the board with today's puzzle.
    void OpenDaily() {
        Press("GotoDaily");
        ASSERT_TRUE(WaitForPopup(PopupName::Daily));
    }
    void PlayToday() {
        Press("PlayDaily");
        ASSERT_TRUE(WaitForState(GameState::Playing, 10));
        Seconds(3.7f);  // the fade, the card's slide and the segments' growth
    }
    // The day's puzzle solved by its own hint steps, as a player would bend them.
    void Solve(CalendarDate date) {
        const puzzles::Puzzle p = puzzles::MakeDailyPuzzle(date).puzzle;
        for (const puzzles::Step& s : p.tips) Bend(s.a, s.b, s.c);
        ASSERT_TRUE(WaitForState(GameState::Win, 240)) << "the day's puzzle was not won";
    }
    // The control the keyboard's focus ring is on, by its handler, or "none".
    std::string Focused() {
        for (const auto& object : engine.objects()) {
            const auto* focus = object->GetComponent<KeyboardFocus>();
            if (!focus) continue;
            const Button* b = focus->focused();
            const auto* tag = b ? b->gameObject()->GetComponent<HandlerTag>() : nullptr;
            return tag ? tag->handler : "none";
        }
        return "none";
    }
    // The calendar cell that shows `day` of the month on screen.
    GameObject* SolvedMark(int day) {
        for (int cell = 1; cell <= 42; ++cell)
            if (Text("Day" + std::to_string(cell)) == std::to_string(day))
                return engine.FindObject("Day" + std::to_string(cell) + "Solved");
        return nullptr;
    }
};

TEST_F(Daily, TheDaysPuzzleIsPlayedOnTheBoardAndWonOncePerDay) {
    SavedRecord(R"({"normalLevelMax":5,"coinCount":20,"hintCount":3})");
    BootToMenu();
    EXPECT_EQ(Text("DailyBadgeDay"), "4");
    EXPECT_EQ(Text("DailyLine"), "A new puzzle every day");
    OpenDaily();
    EXPECT_EQ(Text("Month"), "January 2027");
    EXPECT_EQ(Text("Weekday1"), "M");
    EXPECT_EQ(Text("Day1"), "");  // January 2027 begins on a Friday: four empty cells first
    EXPECT_EQ(Text("Day5"), "1");
    EXPECT_EQ(Text("Streak"), "Streak: 0 days");
    ASSERT_NE(SolvedMark(4), nullptr);
    EXPECT_FALSE(SolvedMark(4)->activeSelf());
    EXPECT_TRUE(engine.FindObject("Day8Today")->activeSelf());

    PlayToday();
    // The board shows the date's own puzzle, with no tutorial, whatever level the list is at.
    const puzzles::Puzzle today = puzzles::MakeDailyPuzzle(kMonday).puzzle;
    EXPECT_EQ(Text("tLevel"), "Daily puzzle");
    EXPECT_EQ(GameManager::currenLevelModule->goal_line.size(), today.goal_line.size());
    EXPECT_EQ(Segments().size(), today.init_line.size());
    Solve(kMonday);
    EXPECT_EQ(WinPopup().tLevel->text, "4");
    EXPECT_EQ(WinPopup().tCompleted->text, "Streak: 1 day");
    EXPECT_TRUE(WinPopup().tCoinAddValue->enabled());
    // The day is kept solved and pays once; the level list is as it was.
    EXPECT_EQ(engine.prefs().GetString("Data", ""),
              R"({"normalLevelMax":5,"copyLevelMax":1,"doubleLevelMax":1,"hintCount":3,"coinCount":30,"language":0,)"
              R"("isSoundOn":true,"isMusicOn":true,"daily":{"solved":[20270104],"streak":1,"best":1}})");

    Seconds(1.0f);
    Press("Next");
    ASSERT_TRUE(WaitForPopup(PopupName::Daily));
    EXPECT_TRUE(SolvedMark(4)->activeSelf());
    EXPECT_EQ(Text("Streak"), "Streak: 1 day");
    EXPECT_EQ(Text("PlayDailyLabel"), "Play it again");
    // The statistics count the streak and the best one.
    const std::vector<StatisticsRow> rows = StatisticsRows();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[rows.size() - 2].label, LanguageKey::stats_daily_streak);
    EXPECT_EQ(rows[rows.size() - 2].values, std::vector<std::string>{"1"});
    EXPECT_EQ(rows.back().values, std::vector<std::string>{"1"});

    // Played again the same day: won, but nothing more is paid or counted.
    PlayToday();
    Solve(kMonday);
    EXPECT_FALSE(WinPopup().tCoinAddValue->enabled());
    EXPECT_EQ(GameManager::dataSave.coinCount, 30);
    EXPECT_EQ(GameManager::dataSave.daily, (DailyProgress{{20270104}, 1, 1}));
    Seconds(1.0f);
    Press("Next");
    ASSERT_TRUE(WaitForPopup(PopupName::Daily));
    Press("Back");
    ASSERT_TRUE(WaitForPopup(PopupName::Menu));
    EXPECT_EQ(Text("DailyLine"), "Solved today · Streak: 1 day");
    // The level list plays its own levels again.
    Enter(0, 5);
    EXPECT_EQ(GameManager::currenLevelModule, GameManager::LevelDataDict.at(GameMode::Normal).at(5));
}

TEST_F(Daily, TheStreakGrowsOnConsecutiveDaysAndABreakStartsItAgain) {
    struct Case {
        const char* what;
        const char* daily;  // the saved days before today's win, Monday 4 January
        int32_t streak, best;
        const char* before;  // the streak the calendar shows before the win
    };
    const Case cases[] = {
        {"yesterday solved: the streak goes on", R"({"solved":[20270102,20270103],"streak":2,"best":2})", 3, 3,
         "Streak: 2 days"},
        {"a day missed: it starts again, the best stays", R"({"solved":[20261229,20261230,20261231,20270102],"streak":1,"best":4})",
         1, 4, "Streak: 0 days"},
        {"across the year's end", R"({"solved":[20261231,20270101,20270102,20270103],"streak":4,"best":4})", 5, 5,
         "Streak: 4 days"},
    };
    bool booted = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The saved record of the day before; the scene loaded anew reads it (the old scene
        // keeps its text table until it goes).
        SavedRecord(std::string(R"({"coinCount":0,"daily":)") + c.daily + "}");
        if (booted) {
            engine.LoadScene(1);  // the game started anew on this record
            Seconds(1.0f);
        } else {
            BootToMenu();
            booted = true;
        }
        OpenDaily();
        EXPECT_EQ(Text("Streak"), c.before);
        PlayToday();
        Solve(kMonday);
        EXPECT_EQ(GameManager::dataSave.daily->streak, c.streak);
        EXPECT_EQ(GameManager::dataSave.daily->best, c.best);
        Seconds(1.0f);
        Press("Next");
        ASSERT_TRUE(WaitForPopup(PopupName::Daily));
        EXPECT_EQ(Text("BestStreak"), "Best: " + std::to_string(c.best) + " days");
        EXPECT_TRUE(SolvedMark(4)->activeSelf());
    }
}

TEST_F(Daily, ARecordWithoutDailyPuzzlesLoadsAsItWasAndShowsNone) {
    const std::string before =
        R"({"normalLevelMax":9,"copyLevelMax":2,"doubleLevelMax":1,"hintCount":4,"coinCount":70,"language":0,)"
        R"("isSoundOn":true,"isMusicOn":false})";
    SavedRecord(before);
    BootToMenu();
    EXPECT_FALSE(GameManager::dataSave.daily);
    EXPECT_EQ(ToJson(GameManager::dataSave), before);
    EXPECT_EQ(engine.prefs().GetString("Data", ""), before);
    OpenDaily();
    EXPECT_EQ(Text("Streak"), "Streak: 0 days");
    EXPECT_EQ(Text("BestStreak"), "Best: 0 days");
    EXPECT_EQ(Text("PlayDailyLabel"), "Play today's puzzle");
    // Escape (or a phone's Back) leads back to the menu, as the screen's back button does.
    PressKey(Key::Escape);
    ASSERT_TRUE(WaitForPopup(PopupName::Menu));
    // By keyboard alone: Tab to the Daily card and its Play button, Enter on each.
    auto focusOn = [this](const std::string& handler) {
        for (int i = 0; i < 12 && Focused() != handler; ++i) PressKey(Key::Tab);
        return Focused() == handler;
    };
    ASSERT_TRUE(focusOn("GotoDaily"));
    PressKey(Key::Return);
    ASSERT_TRUE(WaitForPopup(PopupName::Daily));
    ASSERT_TRUE(focusOn("PlayDaily"));
    PressKey(Key::Return);
    EXPECT_TRUE(WaitForState(GameState::Playing, 10));
}

}  // namespace
