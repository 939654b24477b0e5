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

TEST_F(KeyboardScript, AnUnknownKeyNameListsTheKnownOnes) {
    const ProcessResult r = RunScript("key F13\n");
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.err.find("unknown key \"F13\" (known: Escape, Return, AC Back, Z, Tab, Shift+Tab, Space, Up"),
              std::string::npos)
        << r.err;
}
