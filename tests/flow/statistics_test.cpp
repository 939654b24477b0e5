// The statistics screen as the player reaches it from the menu, by touch and by the keys: what
// the saved record holds, per mode and for the game, and the way back.
#include "flow/KeyboardFocus.h"
#include "flow/KeyboardShortcuts.h"
#include "flow/MainSceneFixture.h"
#include "platform/ui/Button.h"
#include "scenes/HandlerTag.h"

namespace {

// Checks the statistics popup against records written before boot, so each expected figure can be
// worked out from the JSON. The popup opens over the menu without leaving GameState::Menu, which
// is why the tests look at which popup is shown as well as at the state. Other cases reach it by
// keyboard focus, press its button during a menu transition, and follow one hint from the board
// through the saved record to the screen.
class Statistics : public MainSceneFixture {
protected:
    std::string Row(int row, int value) {
        return Text("StatisticsRow" + std::to_string(row) + "Value" + std::to_string(value));
    }
};

TEST_F(Statistics, ShowTheRecordPerModeAndGoBackByButtonEscapeOrBack) {
    // Copy finished (one past its last level), two Normal stars, hints used in some earlier visit.
    SavedRecord(R"({"normalLevelMax":5,"copyLevelMax":61,"normalStars":[1,3],"copyStars":[60],"hintsUsed":7})");
    BootToMenu();
    // Both keys run the whole round trip, so the second pass also proves that the screen opens
    // again with the same figures after being closed.
    for (const Key back : {Key::Escape, Key::Back}) {
        Press("OpenStatistics");
        Seconds(1.0f);
        ASSERT_TRUE(Shown(PopupName::Statistics));
        EXPECT_FALSE(Shown(PopupName::Menu));
        EXPECT_EQ(GameManager::gameState(), GameState::Menu);
        EXPECT_EQ(Text("StatisticsRow1"), "Levels done");
        // A level maximum names the next level to play, so 5 means 4 done and Copy's 61 means all
        // 60. Double is absent from the record and shows none done.
        EXPECT_EQ(Row(1, 0), "4/60");
        EXPECT_EQ(Row(1, 1), "60/60");
        EXPECT_EQ(Row(1, 2), "0/60");
        EXPECT_EQ(Text("StatisticsRow2"), "Stars");
        EXPECT_EQ(Row(2, 0), "2/60");
        EXPECT_EQ(Row(2, 1), "1/60");
        EXPECT_EQ(Row(2, 2), "0/60");
        EXPECT_EQ(Text("StatisticsRow3"), "Hints used");
        EXPECT_EQ(Row(3, 0), "7");
        EXPECT_FALSE(KeyboardShortcuts::BackLeavesGame()) << "Back goes back to the menu first";
        PressKey(back);
        Seconds(1.0f);
        EXPECT_TRUE(Shown(PopupName::Menu));
        EXPECT_FALSE(Shown(PopupName::Statistics));
        EXPECT_TRUE(KeyboardShortcuts::BackLeavesGame());
    }
    Press("OpenStatistics");
    Seconds(1.0f);
    Press("CloseStatistics");
    Seconds(1.0f);
    EXPECT_TRUE(Shown(PopupName::Menu));
}

TEST_F(Statistics, TheKeysReachItFromTheMenu) {
    BootToMenu();
    KeyboardFocus* focus = nullptr;
    for (const auto& object : engine.objects())
        if (auto* f = object->GetComponent<KeyboardFocus>()) focus = f;
    ASSERT_NE(focus, nullptr);
    // Gives the handler name of the focused button, or an empty string when nothing is focused or
    // the button has no tag, so the loop below can compare it without null checks.
    auto focused = [&] {
        const Button* b = focus->focused();
        const auto* tag = b ? b->gameObject()->GetComponent<HandlerTag>() : nullptr;
        return tag ? tag->handler : std::string();
    };
    // The limit of ten Tabs makes an unreachable button fail at the assertion instead of looping
    // forever.
    for (int i = 0; i < 10 && focused() != "OpenStatistics"; ++i) PressKey(Key::Tab);
    ASSERT_EQ(focused(), "OpenStatistics");
    PressKey(Key::Return);
    Seconds(1.0f);
    EXPECT_TRUE(Shown(PopupName::Statistics));
}

TEST_F(Statistics, APressOnTheMenuSlidingAwayOpensNothing) {
    BootToMenu();
    Press("GotoSelectLevel", "1");
    Frames(3);
    Press("OpenStatistics");  // the menu is still on its way out
    Seconds(1.5f);
    EXPECT_TRUE(Shown(PopupName::SelectLevel));
    EXPECT_FALSE(Shown(PopupName::Statistics));
}

TEST_F(Statistics, AHintUsedOnTheBoardIsCounted) {
    // Starting from one used hint shows that the new one is added to the saved total: 1 becomes 2.
    SavedRecord(R"({"normalLevelMax":3,"hintCount":2,"hintsUsed":1})");
    BootToMenu();
    Enter(0, 2);
    Press("Hint");
    Frames(5);
    EXPECT_EQ(GameManager::dataSave.hintsUsed, 2);
    EXPECT_NE(engine.prefs().GetString("Data", "").find(R"("hintsUsed":2)"), std::string::npos) << "saved at once";
    GameManager::gameState(GameState::Menu);
    Seconds(1.5f);
    Press("OpenStatistics");
    Seconds(1.0f);
    EXPECT_EQ(Row(3, 0), "2");
}

}  // namespace
