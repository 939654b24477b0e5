// A shared level through the real executable: --play opens the code's level once the menu is
// up, the player wins it, and the saved record keeps the code under "Shared with me".
#include "app/ScriptFixture.h"

TEST_F(ScriptFixture, PlayOpensTheCodesLevelWhichIsWonAndKept) {
    const ProcessResult r = RunScript(
        "wait 3\n"
        "pressif Accept\n"
        "wait 4                    # the fade, the card, the segment's growth\n"
        "drag 6 8 2\n"
        "wait 3                    # the light sweep, the win popup\n",
        {"--play", "8885-c10g-dm"});
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json end = EndState();
    EXPECT_EQ(end["gameState"], "Win");
    EXPECT_EQ(end["currentGameMode"], "Normal");
    EXPECT_EQ(end["dataSave"]["normalLevelMax"], 1);
    EXPECT_EQ(end["dataSave"]["sharedWithMe"], nlohmann::json::array({"8885C10GDM"}));
}
