// The command line as a user meets it: help, version, and every way a command line or a
// file it names can be wrong, with the exit status and a message naming the cause.
#include <gtest/gtest.h>

#include "app/DotbendProcess.h"

// Starts the real executable once per command line and judges it from outside, by exit status and
// captured text: 0 for help and version, 2 for a bad command line or a bad file named on it, 4 for
// broken packaged content. Each test owns a temporary folder, and each run truncates the same two
// output files there, so a result holds only its own run's text.
TEST(CommandLine, HelpAndVersionExitZero) {
    TempFolder work;
    const ProcessResult help = DotbendProcess::Run({"--help"}, work);
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--headless", "--script", "--record", "--replay", "--dump-state", "--screenshot",
                               "--seed", "--data-dir", "--assets", "--window", "--fullscreen", "--play",
                               "--daily", "--today"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    const ProcessResult version = DotbendProcess::Run({"--version"}, work);
    EXPECT_EQ(version.status, 0);
    // The whole output is compared, so an extra line or a missing newline fails too.
    EXPECT_EQ(version.out, std::string("dotbend ") + DOTBEND_VERSION + "\n");
}

TEST(CommandLine, BadCommandLinesExitTwoNamingTheProblem) {
    TempFolder work;
    const std::string missing = (work.path() / "missing.txt").string();
    const std::string notRecording = work.Write("plain.txt", "hello\n").string();
    const std::string badLine = work.Write("bad.rec", "dotbend-recording 1\nseed 1\nframe x down\n").string();
    // 9223372036854775807 is the largest signed 64-bit number, so it still parses as a number and
    // has to be refused by the limit on frames instead.
    const std::string endless = work.Write("endless.rec", "dotbend-recording 1\nseed 1\nend 9223372036854775807\n").string();
    const std::string long1 = work.Write("long.rec", "dotbend-recording 1\n\nend 1000000000\n").string();
    const std::string farFrame =
        work.Write("far.rec", "dotbend-recording 1\nseed 1\nframe 9223372036854775807 down 0 1 1\n").string();
    // The message is only a fragment to look for in standard error, so a case can leave out the
    // temporary folder's path.
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Several cases are well formed but still wrong: 10x10 has the shape of a size, and 2027-02-29
    // is no date because 2027 is not a leap year. 2027-1-4 is a real day but lacks the zero
    // padding. The plain text file given with --seed must fail on the clash of options, not on its
    // content.
    const Case cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"--window", "big"}, "--window needs a size"},
        {{"--window", "10x10"}, "--window needs a size"},
        {{"--seed", "-3"}, "--seed needs a whole number"},
        {{"--frames"}, "--frames needs a whole number"},
        {{"--script"}, "--script needs one file name"},
        {{"--dump-state", "a", "--dump-state", "b"}, "--dump-state needs one file name"},
        {{"--replay", notRecording, "--seed", "4"}, "--replay takes the seed from the recording"},
        {{"--replay", notRecording, "--script", "s"}, "--replay and --script do not go together"},
        {{"--script", "s", "--frames", "10"}, "--frames and --script do not go together"},
        {{"--headless", "--screenshot", "x.png"}, "--screenshot needs a window"},
        {{"--play"}, "--play needs one share code"},
        {{"--play", "8885C10GDN"}, "--play 8885C10GDN: the share code is damaged"},
        {{"--play", "8885C"}, "8 to 24 letters and digits"},
        {{"--play", "8885U10GDM"}, "\"U\" is not a sign of a share code"},
        {{"--daily", "2027-02-29"}, "--daily needs a date such as 2027-01-04"},
        {{"--daily", "2027-1-4"}, "--daily needs a date such as 2027-01-04"},
        {{"--today"}, "--today needs a date such as 2027-01-04"},
        {{"--headless", "--script", missing}, "the script " + missing + " cannot be read"},
        {{"--headless", "--replay", missing}, "missing.txt: the recording cannot be read"},
        // An endless file is refused at its limit, not read until the memory runs out.
        {{"--headless", "--script", "/dev/zero"}, "the script /dev/zero is larger than 4194304 bytes"},
        {{"--headless", "--replay", "/dev/zero"}, "/dev/zero: the recording is larger than 67108864 bytes"},
        {{"--headless", "--replay", notRecording}, "plain.txt:1: not a dotbend recording"},
        {{"--headless", "--replay", badLine}, "bad.rec:3: frame needs a frame number"},
        {{"--headless", "--replay", endless}, "endless.rec:3: end is past"},
        {{"--headless", "--replay", long1}, "long.rec:3: end is past"},
        {{"--headless", "--replay", farFrame}, "far.rec:3: frame is past"},
    };
    for (const Case& c : cases) {
        const ProcessResult r = DotbendProcess::Run(c.args, work);
        EXPECT_EQ(r.status, 2) << c.args.front() << " " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << "expected \"" << c.message << "\" in: " << r.err;
    }
}

TEST(CommandLine, BrokenPackagedContentExitsFourNamingTheFile) {
    TempFolder work;
    // A copy of the real assets with one level file broken.
    const auto assets = work.path() / "assets";
    // The copy lets a level be broken without touching the built assets other tests run on; the
    // recursive option brings the level folders along.
    std::filesystem::copy(std::string(DOTBEND_BINARY_DIR) + "/assets", assets, std::filesystem::copy_options::recursive);
    const auto level = assets / "LevelData/NormalMode/Level_01.json";
    // Stops the test if the level has moved, as breaking a file the game does not ship would prove
    // nothing.
    ASSERT_TRUE(std::filesystem::exists(level));
    struct Case {
        std::string text, message;
    };
    // The first text leaves its outer array and object unclosed. The second is valid JSON padded
    // with 5 << 20 = 5242880 spaces, over the 4194304 limit, so only its size can be the reason
    // for refusal.
    const Case cases[] = {
        {"{\"goal_line\": [[1, 2]", "Level_01"},
        // Read no further than a level file can be.
        {"{\"goal_line\": [" + std::string(5 << 20, ' ') + "]}", "Level_01.json: is larger than 4194304 bytes"},
    };
    for (const Case& c : cases) {
        work.Write("assets/LevelData/NormalMode/Level_01.json", c.text);
        const ProcessResult r = DotbendProcess::Run(
            {"--headless", "--frames", "1", "--assets", assets.string(), "--data-dir", (work.path() / "data").string()},
            work);
        EXPECT_EQ(r.status, 4) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}
