// Scripts through the real executable: a fresh start, the state dump, errors that name their
// line, and the speed of headless runs.
#include <gtest/gtest.h>

#include <chrono>

#include "app/ScriptFixture.h"

using Script = ScriptFixture;

TEST_F(Script, FreshDataFolderShowsTheMenuUnderTheConsentQuestion) {
    const ProcessResult r = RunScript("dump " + Path("splash.json") +
                                      "\n# a fresh start: the splash, then the main scene\nwait 3\ndump " +
                                      Path("asked.json") + "  # at 3 s\npress Cancle\nwait 1\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // Before the main scene there is no game manager, board or screen yet.
    const nlohmann::json splash = DotbendProcess::ReadJson(work.path() / "splash.json");
    EXPECT_EQ(splash["frame"], 0);
    EXPECT_TRUE(splash["gameState"].is_null());
    EXPECT_TRUE(splash["board"].is_null());
    EXPECT_EQ(splash["shownPopups"], nlohmann::json::array());
    // `dump` writes the state at its line: 180 frames in, the menu under the consent popup,
    // which holds game time still.
    const nlohmann::json asked = DotbendProcess::ReadJson(work.path() / "asked.json");
    EXPECT_EQ(asked["frame"], 180);
    EXPECT_EQ(asked["timeScale"], 0);
    EXPECT_EQ(asked["gameState"], "Menu");
    EXPECT_EQ(asked["showingPopup"], "Menu");
    EXPECT_EQ(asked["shownPopups"], nlohmann::json::array({"Menu"}));
    EXPECT_EQ(asked["currentGameMode"], "Normal");
    EXPECT_EQ(asked["currentLevel"], 1);
    EXPECT_EQ(asked["lvMax"], 1);
    EXPECT_EQ(asked["ads"]["consentShown"], true);
    EXPECT_EQ(asked["ads"]["initialised"], false);
    EXPECT_EQ(asked["dataSave"]["hintCount"], 3);
    EXPECT_EQ(asked["dataSave"]["coinCount"], 0);
    EXPECT_EQ(asked["prefs"]["First"], 1);
    EXPECT_EQ(asked["prefs"]["Data"],
              "{\"normalLevelMax\":1,\"copyLevelMax\":1,\"doubleLevelMax\":1,\"hintCount\":3,\"coinCount\":0,"
              "\"language\":0,\"isSoundOn\":true,\"isMusicOn\":true}");
    EXPECT_FALSE(asked["prefs"].contains("npa")) << "absent keys are left out";
    EXPECT_EQ(asked["levelCounts"], nlohmann::json::parse(R"({"Normal":60,"Copy":60,"Double":60})"));
    EXPECT_EQ(asked["audio"]["music"], "AC_BGM_MENU");
    EXPECT_EQ(asked["audio"]["played"], nlohmann::json::array({"AC_BGM_MENU"}));
    for (const char* key : {"board", "tutorial", "toasts", "labels", "log"}) EXPECT_TRUE(asked.contains(key)) << key;

    // The answer, pressed as a finger would: time runs again and the ads start, asking
    // for non-personalised ads.
    const nlohmann::json s = EndState();
    EXPECT_EQ(s["frame"], 242);
    EXPECT_EQ(s["timeScale"], 1);
    EXPECT_EQ(s["ads"]["consentShown"], false);
    EXPECT_EQ(s["prefs"]["npa"], 1);
    EXPECT_EQ(s["ads"]["initialised"], true);
    ASSERT_FALSE(s["ads"]["requests"].empty());
    EXPECT_EQ(s["ads"]["requests"][0]["kind"], "banner");
    EXPECT_EQ(s["ads"]["requests"][0]["npa"], "1");
    EXPECT_EQ(s["ads"]["requests"][0]["childDirected"], false);
    EXPECT_EQ(s["gameState"], "Menu");
    // The progress is kept in the data folder.
    EXPECT_TRUE(std::filesystem::exists(work.path() / "data/settings.json"));
}

TEST_F(Script, SameSeedAndDataGiveIdenticalDumps) {
    // The ads start after the answer and load on the network's own thread.
    const std::string script =
        "wait 3\npress Accept\nwait 2\ntap 0 0\ndoubletap 1 -2\nkey Escape\ndown -1 -1\nmove 1 1\nup 1 1\nwait 3\n";
    // Two data folders with the same contents: a player who has progress and coins.
    const std::string settings =
        "{\"Data\":\"{\\\"normalLevelMax\\\":3,\\\"coinCount\\\":40}\",\"First\":1}";
    TempFolder a, b;
    a.Write("settings.json", settings);
    b.Write("settings.json", settings);
    ASSERT_EQ(RunScript(script, {}, a.path().string()).status, 0);
    const nlohmann::json first = WithoutPaths(EndState(), a.path().string());
    ASSERT_EQ(RunScript(script, {}, b.path().string()).status, 0);
    const nlohmann::json second = WithoutPaths(EndState(), b.path().string());
    EXPECT_EQ(first, second);
    EXPECT_EQ(first["dataSave"]["normalLevelMax"], 3);
    EXPECT_EQ(first["dataSave"]["coinCount"], 40);
    EXPECT_GE(first["ads"]["requests"].size(), 3u);
}

TEST_F(Script, ScriptErrorsExitThreeNamingTheLine) {
    struct Case {
        std::string script;
        std::string where;    // "script.txt:N"
        std::string message;  // part of the reason
    };
    const Case cases[] = {
        {"wait 1\n\n# fine so far\njump 3\n", ":4:", "unknown command jump"},
        {"wait soon\n", ":1:", "wait needs a number of seconds"},
        {"wait -1\n", ":1:", "wait needs a number of seconds"},
        {"frames 2.5\n", ":1:", "frames needs a whole number"},
        // Counts past a day of game time would run for ever, overflow or wrap to nothing.
        {"wait 3e38\n", ":1:", "wait is longer than"},
        {"frames 9223372036854775807\n", ":1:", "frames is more than"},
        {"frames 99999999999999999999\n", ":1:", "frames needs a whole number"},
        {"wait 1\nframes 5184000\n", ":2:", "the script runs longer than"},
        {"press Nowhere\n", ":1:", "unknown handler Nowhere"},
        {"press OnClick\n", ":1:", "OnClick needs its argument"},
        {"press GotoSelectLevel\n", ":1:", "GotoSelectLevel needs its argument"},
        {"drag 1 2\n", ":1:", "drag needs A B C or A B X Y"},
        {"pointer pen\n", ":1:", "pointer needs touch or mouse"},
        {"drag 1 25 3\n", ":1:", "three dot ids from 0 to 24"},
        {"drag 4 4 3\n", ":1:", "two different dots"},
        {"tap 1\n", ":1:", "tap needs a world position"},
        {"doubletap a b\n", ":1:", "doubletap needs a world position"},
        {"key F13\n", ":1:", "unknown key \"F13\""},
        {"dump\n", ":1:", "dump needs a file name"},
        // Found only when the line runs: nothing on screen is bound to the handler.
        {"wait 1\npress Continue\n", ":2:", "press Continue: no visible control is bound to Continue"},
        {"wait 3\npress PauseButton\n", ":2:", "\"Pause\" is hidden"},
        {"wait 3\nframes 3\ndrag 6 8 2\n", ":3:", "drag 6 8 2: the board has no segment between dots 6 and 8"},
        {"shot now.png\n", ":1:", "a screenshot needs a window"},
    };
    for (const Case& c : cases) {
        const ProcessResult r = RunScript(c.script);
        EXPECT_EQ(r.status, 3) << c.script << r.err;
        EXPECT_NE(r.err.find("script.txt" + c.where), std::string::npos) << c.script << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << "expected \"" << c.message << "\" in: " << r.err;
    }
}

TEST_F(Script, ARunStoppedByAnErrorStillDumpsWhereItStopped) {
    const ProcessResult r = RunScript("wait 0.5\npress Continue\nwait 10\n");
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(EndState()["frame"], 30);
}

TEST_F(Script, PressIfWithoutAControlDoesNothing) {
    const ProcessResult r = RunScript("wait 0.5\npressif CloseAd\npressif Continue\nframes 1\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(EndState()["frame"], 31) << "pressif without a control takes no frames";
}

// Headless, the game steps as fast as the machine allows and never waits for the clock, which
// would make ten minutes of game time last ten. How fast is the benchmarks' business: a limit
// of a few seconds here failed on a slow or busy machine, the sanitizer build under load.
TEST_F(Script, HeadlessRunsNeverWaitForTheClock) {
    const auto start = std::chrono::steady_clock::now();
    const ProcessResult r = RunScript("wait 600\n");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(EndState()["frame"], 36000);
    RecordProperty("seconds_for_ten_minutes", std::to_string(seconds));
    std::printf("10 minutes of game time (36000 frames) headless: %.2f s\n", seconds);
    EXPECT_LT(seconds, 300.0) << "ten minutes of game time took more than five: the run waited for the clock";
}

TEST_F(Script, NormalLevelOneThroughItsTutorialToTheWinPopup) {
    const ProcessResult r = RunScript(kNormalLevelOne);
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json s = EndState();
    EXPECT_EQ(s["gameState"], "Win");
    EXPECT_EQ(s["showingPopup"], "Win");
    EXPECT_EQ(s["shownPopups"], nlohmann::json::array({"GamePlay", "Win"}));
    EXPECT_EQ(s["dataSave"]["normalLevelMax"], 2);
    EXPECT_EQ(s["dataSave"]["coinCount"], 10);
    EXPECT_EQ(s["dataSave"]["hintCount"], 3);
    EXPECT_EQ(s["prefs"]["Data"],
              "{\"normalLevelMax\":2,\"copyLevelMax\":1,\"doubleLevelMax\":1,\"hintCount\":3,\"coinCount\":10,"
              "\"language\":0,\"isSoundOn\":true,\"isMusicOn\":true,\"normalStars\":[1]}");
    EXPECT_EQ(s["tutorial"]["haveTutorial"], false) << "the tutorial ended with its last step";
    EXPECT_EQ(s["board"]["undo1"], 4);
    EXPECT_EQ(s["labels"]["tLevel"], "Level 1");
}

TEST_F(Script, TheBoardsControlsAndPopupsByTheirHandlers) {
    const std::string path = Path("hinting.json");
    const ProcessResult r = RunScript(kNormalLevelOne +
                                      "press Next\nwait 4\npressif CloseAd   # an interstitial may be up\nwait 1\n"
                                      "press Hint\nwait 2\ndump " + path + "\n"
                                      "press PauseButton\nwait 1\npress ChangeSoundStatus\nwait 0.5\n"
                                      "press Continue\nwait 2\npress OpenShop\nwait 1\npress Close\nwait 2\n"
                                      "press RestartLevel\nwait 3\npressif CloseAd\nwait 1\n"
                                      "press Setting\nwait 1\npress Menu\nwait 2\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json hinting = DotbendProcess::ReadJson(path);
    EXPECT_EQ(hinting["currentLevel"], 2);
    EXPECT_EQ(hinting["board"]["isHinting"], true);
    EXPECT_TRUE(hinting["board"]["hintArrow"].is_array());
    EXPECT_EQ(hinting["dataSave"]["hintCount"], 2);
    const nlohmann::json s = EndState();
    EXPECT_EQ(s["gameState"], "Menu");
    EXPECT_EQ(s["dataSave"]["isSoundOn"], false) << "the pause popup's sound switch";
    EXPECT_NE(std::find(s["log"].begin(), s["log"].end(), "Sound is : False"), s["log"].end());
}

// The pause popup's "Ad choices" withdraws the answer and asks again on the spot; the new
// answer starts the ads anew with it, and the level stays where it was.
TEST_F(Script, AdChoicesInThePausePopupAsksAgain) {
    const ProcessResult r = RunScript(kNormalLevelOne + "press Next\nwait 4\npressif CloseAd\nwait 1\n"
                                      "press PauseButton\nwait 1\npress ClickAD\nwait 0.5\ndump " + Path("asked.json") +
                                      "\npress Accept\nwait 1\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json asked = DotbendProcess::ReadJson(work.path() / "asked.json");
    EXPECT_EQ(asked["ads"]["consentShown"], true);
    EXPECT_EQ(asked["timeScale"], 0);
    EXPECT_EQ(asked["prefs"]["npa"], -1);
    const nlohmann::json s = EndState();
    EXPECT_EQ(s["ads"]["consentShown"], false);
    EXPECT_EQ(s["timeScale"], 1);
    EXPECT_EQ(s["prefs"]["npa"], 0);
    EXPECT_EQ(s["ads"]["requests"].back()["npa"], "0");
    EXPECT_EQ(s["gameState"], "Pause");
    EXPECT_EQ(s["currentLevel"], 2);
}
