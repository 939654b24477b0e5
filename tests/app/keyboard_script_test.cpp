// A whole first run played with the keyboard alone, as a script of key names: the consent
// question, the menu, the level list and Normal level 1 with its tutorial, to the win.
#include <gtest/gtest.h>

#include "app/ScriptFixture.h"

using KeyboardScript = ScriptFixture;

TEST_F(KeyboardScript, NormalLevelOneIsWonWithoutAPointer) {
    const std::string script =
        "wait 3\n"
        "key Tab                      # the ring shows on the consent question's first answer\n"
        "key Return\n"
        "wait 1.5\n"
        "key Return                   # the ring moved on to the menu's first card, Normal\n"
        "wait 1.5\n"
        "key Down\nkey Space          # from the back button down to level 1\n"
        "wait 5\n"
        "key Tab\nkey Up\nkey Return\nwait 1\n"
        "key Tab\nkey Right\nkey Return\nwait 1\n"
        "key Tab\nkey Down\nkey Return\nwait 1\n"
        "key Tab\nkey Left\nkey Return\n"
        "wait 3\n";
    const ProcessResult r = RunScript(script);
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json state = EndState();
    EXPECT_EQ(state["gameState"], "Win");
    EXPECT_EQ(state["board"]["undo1"], 4);
    EXPECT_NE(state["prefs"]["npa"], nullptr) << "the consent question was answered by key";
}

// Through the real executable and its script keys: two bends of Normal 2, both undone, one
// redone by Y and one by Ctrl+Shift+Z, then a redo with nothing left does nothing.
TEST_F(KeyboardScript, UndoneBendsComeBackByTheirRedoKeys) {
    work.Write("data/settings.json", R"({"Data":"{\"normalLevelMax\":2}","First":1,"npa":0})");
    const std::string script =
        "wait 3\npressif Accept\nwait 1.5\npress GotoSelectLevel 0\nwait 1.5\npress OnClick 2\nwait 5\n"
        "drag 6 12 10\ndrag 8 12 13\nwait 0.5\n"
        "key U\nwait 1.2\nkey Z\nwait 1.2\n"
        "dump " + Path("undone.json") + "\n"
        "key Y\nwait 0.5\nkey Ctrl+Shift+Z\nwait 0.5\nkey Y\nwait 0.5\n";
    const ProcessResult r = RunScript(script);
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json undone = DotbendProcess::ReadJson(work.path() / "undone.json");
    EXPECT_EQ(undone["board"]["undo1"], 0);
    EXPECT_EQ(undone["board"]["redo1"], 2);
    const nlohmann::json state = EndState();
    EXPECT_EQ(state["gameState"], "Playing");
    EXPECT_EQ(state["board"]["undo1"], 2);
    EXPECT_EQ(state["board"]["redo1"], 0);
    EXPECT_EQ(state["board"]["lines"].size(), 5u);
}

TEST_F(KeyboardScript, AnUnknownKeyNameListsTheKnownOnes) {
    const ProcessResult r = RunScript("key F13\n");
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.err.find("unknown key \"F13\" (known: Escape, Return, AC Back, Z, Tab, Shift+Tab, Space, Up"),
              std::string::npos)
        << r.err;
}
