// Opening web addresses: only http and https addresses written in address characters reach
// the browser, as one argument of xdg-open and never through a shell.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/android/Activity.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/web/WebAddress.h"

namespace {
// Records the argument vectors that would be launched, so the tests can see what OpenWebAddress
// asks for without starting a browser. Two tests pass the recorder in, one directly and one
// through an Activity; the other two call SpawnProgram itself and look at the file system or the
// log for its effect. Where a refusal or failure is expected, a Log::Sink is set up first.
struct Launches {
    std::vector<std::vector<std::string>> calls;
    ProgramLauncher launcher() {
        // The returned function keeps a pointer to this object, so the Launches must stay alive
        // and in place for as long as the launcher may be called.
        return [this](const std::vector<std::string>& argv) {
            calls.push_back(argv);
            return true;
        };
    }
};
}  // namespace

TEST(WebAddress, OnlyHttpAndHttpsAddressesAreOpened) {
    const char* accepted[] = {
        "https://example.com/privacy",
        "http://example.com",
        "HTTPS://Example.COM/Privacy-Policy.html?lang=en&v=2#top",
        "https://user@example.com:8443/a%20b",
        "https://[2001:db8::1]/p",
    };
    // Held as std::string, not const char*, because one entry contains a zero byte: its length of
    // 21 covers the 20 characters up to the last slash and the zero itself.
    const std::string refused[] = {
        "",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "-x",
        "--help",
        "ftp://example.com",
        "example.com",
        "http://",
        "https://:80/x",
        "http:/example.com",
        " https://example.com",
        "https://example.com/a b",
        "https://example.com/\"x\"",
        "https://example.com/it's",
        "https://example.com/\nrm -rf ~",
        "https://example.com/`id`",
        "https://example.com/<script>",
        std::string("https://example.com/\0x", 21),
        "https://ex\xc3\xa4mple.com",
    };
    Log::Sink log;
    log.echoToStderr(false);
    for (const char* address : accepted) {
        SCOPED_TRACE(address);
        Launches launches;
        EXPECT_TRUE(OpenWebAddress(address, launches.launcher()));
        // ASSERT stops here when nothing was launched, since the next line indexes calls[0].
        ASSERT_EQ(launches.calls.size(), 1u);
        EXPECT_EQ(launches.calls[0], (std::vector<std::string>{"xdg-open", address}));
    }
    for (const std::string& address : refused) {
        SCOPED_TRACE(address);
        Launches launches;
        // The sink gathers the entries of every round, so the count is taken before the call and
        // exactly one more is expected after it.
        const size_t lines = log.all().size();
        EXPECT_FALSE(OpenWebAddress(address, launches.launcher()));
        EXPECT_TRUE(launches.calls.empty());
        ASSERT_EQ(log.all().size(), lines + 1);
        EXPECT_EQ(log.all().back().level, LogLevel::Warning);
        EXPECT_EQ(log.all().back().text.find('\n'), std::string::npos);  // no forged log lines
    }
}

TEST(WebAddress, ActivityOpensPagesWithItsLauncher) {
    Log::Sink log;
    log.echoToStderr(false);
    Engine engine;
    android::Activity activity(engine);
    Launches launches;
    activity.programLauncher(launches.launcher());
    EXPECT_TRUE(activity.OpenWebPage("https://example.com/privacy"));
    EXPECT_FALSE(activity.OpenWebPage("file:///etc/passwd"));
    // One comparison covers both calls: the accepted page was recorded once and the refused one
    // added nothing.
    EXPECT_EQ(launches.calls, (std::vector<std::vector<std::string>>{{"xdg-open", "https://example.com/privacy"}}));
}

TEST(WebAddress, SpawnedProgramGetsEachArgumentAsItIs) {
    // touch creates a file named exactly as its argument: a shell would have split or
    // expanded this name.
    const auto dir = std::filesystem::temp_directory_path() / ("dotbend_spawn_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto name = dir / "a b;$(echo x)'\"`id`";
    ASSERT_TRUE(SpawnProgram({"touch", name.string()}));
    // The program runs as its own process and may create the file after SpawnProgram returns, so
    // the test polls for up to five seconds.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!std::filesystem::exists(name) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(std::filesystem::exists(name));
    // Exactly one entry rules out a name split into several files.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
    std::filesystem::remove_all(dir);
}

TEST(WebAddress, MissingProgramIsReportedNotStarted) {
    Log::Sink log;
    log.echoToStderr(false);
    EXPECT_FALSE(SpawnProgram({"dotbend-no-such-program"}));
    EXPECT_FALSE(log.all().empty());
    EXPECT_EQ(log.all().back().level, LogLevel::Warning);
}
