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
            RunScript(kNormalTwo + "drag 6 12 10\ndrag 8 12 14\nwait 0.5\n" + press + "\nwait 3\n");
        ASSERT_EQ(r.status, 0) << r.err;
        const nlohmann::json s = EndState();
        EXPECT_EQ(s["gameState"], "Win");
        EXPECT_EQ(s["dataSave"]["normalLevelMax"], 3);
        EXPECT_EQ(s["dataSave"]["coinCount"], 10);
        EXPECT_EQ(s["dataSave"]["hintCount"], 2);
        EXPECT_EQ(s["board"]["lines"].size(), 5u) << "the won figure was rebuilt";
    }
}

TEST_F(PlayerScript, ATapOnNormalTwoIsNoBendWithAFingerOrAMouse) {
    // 22-2 runs through dot 12, its middle: a click there, or a finger below it, is no bend.
    for (const char* tap : {"tap 0 -1.3", "doubletap 0 -1.3", "pointer mouse\ntap 0 -0.3", "pointer mouse\ndoubletap 0 -0.3"}) {
        SCOPED_TRACE(tap);
        FreshRecord();
        const ProcessResult r = RunScript(kNormalTwo + tap + "\nwait 1\n");
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(EndState()["board"]["lines"].size(), 3u) << "22-2 was split at dot 12";
        EXPECT_EQ(EndState()["board"]["undo1"], 0);
    }
}

TEST_F(PlayerScript, AWindowThatLosesTheInputEndsTheDragAndTheNextDragBends) {
    FreshRecord();
    // 6-12 held over dot 10; the lift happens in another window.
    const ProcessResult r =
        RunScript(kNormalTwo + "down -0.8 0.5\nmove -2.4 -1.3\nmove -3.2 -1.3\nblur\nwait 1.2\ndrag 8 12 14\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json s = EndState();
    EXPECT_TRUE(s["board"]["selectedLine"].is_null());
    EXPECT_EQ(s["board"]["undo1"], 1) << "the drag after the loss did not bend";
    EXPECT_EQ(s["board"]["lines"], nlohmann::json::parse(R"([[22,2,"init_line_1"],[6,12,"init_line_1"],[8,14,"init_line_1"],[12,14,"init_line_1"]])"));
}

}  // namespace
