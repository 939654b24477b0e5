// Recordings: a run recorded and replayed gives the recorded end state, from the settings the
// recording started with, without touching the replaying player's data folder.
#include <gtest/gtest.h>

#include "app/ScriptFixture.h"

using RecordReplay = ScriptFixture;

TEST_F(RecordReplay, ReplayGivesTheRecordedEndState) {
    // The recorded player had progress of their own.
    work.Write("data/settings.json", "{\"Data\":\"{\\\"copyLevelMax\\\":4,\\\"coinCount\\\":25}\",\"First\":1}");
    const std::string script =
        "wait 3\npress Accept\nwait 1\ntap 0 -2\ndoubletap 2 3\nkey Escape\nkey Return\ndown 1 1\nmove 0 0\nmove -1 -1\n"
        "up -1 -1\ndown 1 1\nblur\nup 1 1\nwait 0.5\n";
    const ProcessResult recorded = RunScript(script, {"--record", Path("run.rec")});
    ASSERT_EQ(recorded.status, 0) << recorded.err;
    const nlohmann::json atEnd = EndState();

    const std::string recording = TempFolder::Read(work.path() / "run.rec");
    EXPECT_EQ(recording.rfind("dotbend-recording 1\n", 0), 0u);
    EXPECT_NE(recording.find("\nseed 7\n"), std::string::npos);
    EXPECT_NE(recording.find("\\\"copyLevelMax\\\":4"), std::string::npos) << "the starting settings are kept";
    EXPECT_NE(recording.find("key down Escape"), std::string::npos);
    EXPECT_NE(recording.find(" cancel 0 "), std::string::npos) << "the window's loss of the input";
    EXPECT_NE(recording.find("\nend " + atEnd["frame"].dump() + "\n"), std::string::npos) << recording;

    // Replayed by someone else, with a data folder of their own that must stay untouched.
    const std::string otherData = Path("other");
    const ProcessResult replayed = DotbendProcess::Run(
        {"--headless", "--data-dir", otherData, "--replay", Path("run.rec"), "--dump-state", Path("replayed.json")}, work);
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    const nlohmann::json again = DotbendProcess::ReadJson(work.path() / "replayed.json");
    EXPECT_EQ(WithoutPaths(again, work.path().string()), WithoutPaths(atEnd, work.path().string()));
    EXPECT_EQ(again["dataSave"]["copyLevelMax"], 4);
    EXPECT_EQ(again["dataSave"]["coinCount"], 25);
    EXPECT_EQ(again["prefs"]["npa"], 0) << "the recorded press on Accept";
    EXPECT_FALSE(again["ads"]["requests"].empty());
    EXPECT_FALSE(std::filesystem::exists(otherData + "/settings.json"));
}

TEST_F(RecordReplay, ACutOffRecordingReplaysUpToItsLastInput) {
    // A run that crashed leaves no end line; the replay runs to the frame of its last input.
    work.Write("cut.rec",
               "dotbend-recording 1\nseed 3\nscreen 1080x1920\nsettings {}\n"
               "frame 10 down 0 540 960\nframe 11 up 0 540 960\nframe 199 key down Escape\n");
    const ProcessResult r = DotbendProcess::Run(
        {"--headless", "--data-dir", DataDir(), "--replay", Path("cut.rec"), "--dump-state", Path("end.json")}, work);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(EndState()["frame"], 200);
    EXPECT_EQ(EndState()["prefs"]["First"], 1) << "empty settings: a first run";
}

TEST_F(RecordReplay, RecordingAFreeRunKeepsItsFrameCount) {
    const ProcessResult r = DotbendProcess::Run(
        {"--headless", "--seed", "5", "--data-dir", DataDir(), "--frames", "25", "--record", Path("free.rec")}, work);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string recording = TempFolder::Read(work.path() / "free.rec");
    EXPECT_NE(recording.find("\nend 25\n"), std::string::npos) << recording;
}

TEST_F(RecordReplay, ALevelPlayedThroughReplaysToTheSameWin) {
    // By touch, the scripts' default, and by mouse, whose drag point is the pointer itself: each
    // recording keeps what pointed, so its drags replay as they were made.
    for (const char* pointer : {"", "pointer mouse\n"}) {
        SCOPED_TRACE(*pointer ? "mouse" : "touch");
        ASSERT_EQ(RunScript(pointer + kNormalLevelOne, {"--record", Path("level.rec")}).status, 0);
        const nlohmann::json recorded = EndState();
        ASSERT_EQ(recorded["gameState"], "Win");
        const std::string recording = TempFolder::Read(work.path() / "level.rec");
        EXPECT_EQ(recording.find(" mouse\n") != std::string::npos, *pointer != 0);
        const ProcessResult replayed = DotbendProcess::Run(
            {"--headless", "--data-dir", Path("other"), "--replay", Path("level.rec"), "--dump-state", Path("replayed.json")},
            work);
        ASSERT_EQ(replayed.status, 0) << replayed.err;
        const nlohmann::json again = DotbendProcess::ReadJson(work.path() / "replayed.json");
        EXPECT_EQ(WithoutPaths(again, work.path().string()), WithoutPaths(recorded, work.path().string()));
        std::filesystem::remove_all(Path("data"));
        std::filesystem::remove_all(Path("other"));
    }
}

// A replay leaves the replaying player's data folder as it was, whatever the recording holds:
// no folder is made, no log line is added, and a damaged record in the recording is warned
// about on standard error alone.
TEST_F(RecordReplay, AReplayNeverTouchesThePlayersDataFolder) {
    work.Write("damaged.rec", "dotbend-recording 1\nseed 3\nsettings {\"Data\":\"{not json\",\"First\":1}\nend 300\n");
    work.Write("mine/settings.json", R"({"First":1,"Data":"{\"coinCount\":70}"})");
    work.Write("mine/dotbend.log", "warning: an old line\n");
    for (const char* folder : {"mine", "none-yet"}) {
        SCOPED_TRACE(folder);
        const std::string data = Path(folder);
        const ProcessResult r = DotbendProcess::Run({"--headless", "--data-dir", data, "--replay", Path("damaged.rec")}, work);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.err.find("saved progress cannot be read"), std::string::npos) << r.err;
    }
    EXPECT_FALSE(std::filesystem::exists(Path("none-yet")));
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(Path("mine")))
        files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"dotbend.log", "settings.json"}));
    EXPECT_EQ(TempFolder::Read(Path("mine/dotbend.log")), "warning: an old line\n");
    EXPECT_EQ(TempFolder::Read(Path("mine/settings.json")), R"({"First":1,"Data":"{\"coinCount\":70}"})");
}

// Some editors begin a saved text with a UTF-8 byte-order mark; scripts and recordings read on.
TEST_F(RecordReplay, AByteOrderMarkBeginsAScriptOrARecording) {
    const ProcessResult recorded = RunScript("\xEF\xBB\xBFwait 3\npress Accept\nwait 1\n", {"--record", Path("run.rec")});
    ASSERT_EQ(recorded.status, 0) << recorded.err;
    work.Write("marked.rec", "\xEF\xBB\xBF" + TempFolder::Read(Path("run.rec")));
    const ProcessResult replayed = DotbendProcess::Run(
        {"--headless", "--replay", Path("marked.rec"), "--dump-state", Path("replayed.json")}, work);
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    EXPECT_EQ(DotbendProcess::ReadJson(Path("replayed.json"))["prefs"]["npa"], 0);
    EXPECT_EQ(DotbendProcess::ReadJson(Path("replayed.json"))["frame"], EndState()["frame"]);
}
