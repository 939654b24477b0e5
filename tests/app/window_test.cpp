// Scripted runs in a real (offscreen) SDL window: screenshots during and after the run, and
// a recording made in a window of one size replayed headless on another.
#include <gtest/gtest.h>

#include "app/ScriptFixture.h"

using WindowRun = ScriptFixture;

namespace {
// Searching backwards from position 0 can match only at the very start, so this is a prefix test.
// It checks the eight signature bytes, not that the image decodes.
bool IsPng(const std::string& bytes) { return bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0; }
}  // namespace

TEST_F(WindowRun, ShotAndScreenshotWritePngs) {
    work.Write("script.txt", "wait 0.3\nshot " + Path("mid.png") + "\nframes 5\n");
    const ProcessResult r = DotbendProcess::Run({"--seed", "1", "--data-dir", DataDir(), "--script", Path("script.txt"),
                                                 "--screenshot", Path("end.png"), "--dump-state", Path("end.json")},
                                                work, DotbendProcess::OffscreenWindow());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(IsPng(TempFolder::Read(work.path() / "mid.png")));
    EXPECT_TRUE(IsPng(TempFolder::Read(work.path() / "end.png")));
    // The wait of 0.3 s is 18 frames at 60 a second, and 5 more make 23; the shot itself takes no
    // frame.
    EXPECT_EQ(EndState()["frame"], 23);
}

TEST_F(WindowRun, RecordingFromAWindowReplaysHeadless) {
    work.Write("script.txt", "wait 3\npress Cancle\ntap 1 1\ndown -2 3\nmove 0 0\nup 0 0\nkey Escape\nwait 0.5\n");
    const ProcessResult recorded = DotbendProcess::Run(
        {"--window", "360x640", "--seed", "2", "--data-dir", DataDir(), "--script", Path("script.txt"), "--record",
         Path("run.rec"), "--dump-state", Path("end.json")},
        work, DotbendProcess::OffscreenWindow());
    ASSERT_EQ(recorded.status, 0) << recorded.err;
    const nlohmann::json atEnd = EndState();
    const std::string recording = TempFolder::Read(work.path() / "run.rec");
    EXPECT_NE(recording.find(" screen 360x640\n"), std::string::npos) << "positions are in the window's pixels";

    // No seed, window size or script is passed here, so the match below rests on what run.rec
    // holds. A separate data folder keeps the first run's saved settings out of the replay.
    const ProcessResult replayed = DotbendProcess::Run(
        {"--headless", "--data-dir", Path("other"), "--replay", Path("run.rec"), "--dump-state", Path("replayed.json")},
        work);
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    nlohmann::json again = DotbendProcess::ReadJson(work.path() / "replayed.json");
    // The two runs had different data folders, so paths are left out of the comparison.
    EXPECT_EQ(WithoutPaths(again, work.path().string()), WithoutPaths(atEnd, work.path().string()));
    // Equal states alone would also pass if the press had missed in both runs.
    EXPECT_EQ(again["prefs"]["npa"], 1) << "the press in the small window hit the button in the replay too";
}
