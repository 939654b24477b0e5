// Every shipped level, one run per mode through the real game: each is won by carrying out its
// own hint script with presses at the hinted segments' middles, and Next leads to the next.
#include "flow/MainSceneFixture.h"
#include "rules/Board.h"

namespace {

using Pairs = std::vector<std::pair<int, int>>;

class AllLevels : public MainSceneFixture, public ::testing::WithParamInterface<GameMode> {
protected:
    // An interstitial shown at a level build covers the board; the player closes it.
    void CloseAnyAdvert() {
        if (!Control("CloseAd")) return;
        Press("CloseAd");
        Frames(2);
    }
    static Pairs Sorted(const std::vector<rules::Segment>& set) {
        Pairs out;
        for (const rules::Segment& s : set) out.push_back(std::minmax(s.pc1, s.pc2));
        std::sort(out.begin(), out.end());
        return out;
    }
    static std::vector<rules::Segment> SetOf(const LevelEntries& entries) {
        std::vector<rules::Segment> set;
        for (const auto& e : entries) set.push_back({e[0], e[1]});
        return set;
    }
    // Carries out one hint script on its set; after each step the set is what the step makes.
    void FollowHints(const LevelEntries& tips, std::vector<rules::Segment> set, LineType type) {
        for (const auto& tip : tips) {
            SCOPED_TRACE("step " + std::to_string(tip[0]) + "-" + std::to_string(tip[1]) + " onto " + std::to_string(tip[2]));
            const rules::Move move{0, {tip[0], tip[1]}, tip[2]};
            const rules::Board before{{set, {}}};
            ASSERT_EQ(rules::CheckBend(before, move), rules::Refusal::None);
            set = rules::Bend(before, move).sets[0];
            Bend(tip[0], tip[1], tip[2]);
            ASSERT_EQ(Segments(type), Sorted(set));
        }
    }
};

TEST_P(AllLevels, EveryLevelIsWonByItsHintsPressedAtTheirMiddles) {
    const GameMode mode = GetParam();
    Boot();
    ASSERT_TRUE(WaitForPopup(PopupName::Menu));
    const auto& levels = GameManager::LevelDataDict.at(mode);
    ASSERT_FALSE(levels.empty());
    Enter(static_cast<int>(mode), 1);
    for (const auto& [number, level] : levels) {
        SCOPED_TRACE("level " + std::to_string(number));
        CloseAnyAdvert();
        ASSERT_EQ(GameManager::gameState(), GameState::Playing);
        ASSERT_EQ(GameManager::currentLevel, number);
        if (number == 1 && mode != GameMode::Copy) Seconds(2.0f);  // the tutorial's introduction
        FollowHints(level->tips, SetOf(level->init_line), LineType::init_line_1);
        if (level->tips_2 && !level->tips_2->empty()) {
            DoubleTap();
            ASSERT_EQ(board().mainLineType(), LineType::init_line_2);
            FollowHints(*level->tips_2, SetOf(level->init_line_2.value_or(LevelEntries{})), LineType::init_line_2);
        }
        ASSERT_TRUE(board().isWinSequenceRunning());
        // The win waits two seconds after the winning bend.
        ASSERT_TRUE(WaitForState(GameState::Win, 180)) << "no win";
        Seconds(1.0f);
        Press("Next");
        // The card slides out and in and the segments grow; after the mode's last level, the menu.
        ASSERT_TRUE(WaitUntil([&] { return GameManager::gameState() == GameState::Menu || LaidOut(); }, 300,
                              "the next level's board or the menu"));
    }
    EXPECT_EQ(GameManager::gameState(), GameState::Menu) << "Next after the mode's last level";
    EXPECT_EQ(GameManager::lvMax(), levels.rbegin()->first + 1) << "every level won for the first time";
}

INSTANTIATE_TEST_SUITE_P(Modes, AllLevels, ::testing::Values(GameMode::Normal, GameMode::Copy, GameMode::Double),
                         [](const ::testing::TestParamInfo<GameMode>& info) {
                             return std::string(info.param == GameMode::Normal ? "Normal"
                                                : info.param == GameMode::Copy ? "Copy"
                                                                               : "Double");
                         });

}  // namespace
