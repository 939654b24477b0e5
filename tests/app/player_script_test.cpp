// A player's quick presses through the real executable, on the shipped levels.
#include <gtest/gtest.h>

#include "app/ScriptFixture.h"

namespace {

// To Normal level 2 with the frontier on it, no coins.
const std::string kNormalTwo =
    "wait 3\n"
    "pressif Accept\n"
    "wait 1.5\n"
    "press GotoSelectLevel 0\n"
    "wait 1.5\n"
    "press OnClick 2\n"
    "wait 5\n";

class PlayerScript : public ScriptFixture {
protected:
    // A record with the frontier on Normal 2, two hints and no coins.
    void FreshRecord() {
        work.Write("data/settings.json", R"({"Data":"{\"normalLevelMax\":2,\"hintCount\":2}","First":1,"npa":0})");
    }
};

TEST_F(PlayerScript, TheWinOfNormalTwoStandsWhateverIsPressedDuringItsWait) {
    for (const char* press : {"key R", "key H", "press RestartLevel", "press Hint"}) {
        SCOPED_TRACE(press);
        FreshRecord();
        const ProcessResult r =
            RunScript(kNormalTwo + "drag 7 10 1\ndrag 7 14 3\ndrag 10 14 22\nwait 0.5\n" + press + "\nwait 3\n");
        ASSERT_EQ(r.status, 0) << r.err;
        const nlohmann::json s = EndState();
        EXPECT_EQ(s["gameState"], "Win");
        EXPECT_EQ(s["dataSave"]["normalLevelMax"], 3);
        EXPECT_EQ(s["dataSave"]["coinCount"], 10);
        EXPECT_EQ(s["dataSave"]["hintCount"], 2);
        EXPECT_EQ(s["board"]["lines"].size(), 6u) << "the won figure was rebuilt";
    }
}

}  // namespace
