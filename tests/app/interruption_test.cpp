// SIGTERM and SIGINT end a run of the real executable cleanly in every mode: the files asked
// for are written, and the exit status says the run was cut short.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <thread>

#include "app/ScriptFixture.h"

using Interrupted = ScriptFixture;

TEST_F(Interrupted, ASignalEndsEveryKindOfRunWithItsFilesWritten) {
    struct Case {
        const char* what;
        int signal;
        std::vector<std::string> args;
        bool window = false;
    };
    work.Write("long.txt", "wait 3\npressif Accept\nwait 80000\n");
    const Case cases[] = {
        {"headless free play", SIGTERM, {"--headless"}},
        {"a recorded run", SIGTERM, {"--headless", "--seed", "1", "--record", Path("run.rec")}},
        {"a script", SIGINT, {"--headless", "--script", Path("long.txt")}},
        {"a window", SIGINT, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string data = Path(std::string("data-") + std::to_string(&c - cases));
        std::vector<std::string> args = c.args;
        for (const char* more : {"--data-dir", data.c_str(), "--dump-state"}) args.push_back(more);
        args.push_back(Path("end.json"));
        std::filesystem::remove(Path("end.json"));
        const auto running =
            DotbendProcess::Start(args, work, c.window ? DotbendProcess::OffscreenWindow() : std::vector<std::string>{});
        // The settings lock is made once the run catches the signals.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!std::filesystem::exists(data + "/settings.json.lock") && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        kill(running.pid, c.signal);
        const ProcessResult r = DotbendProcess::Wait(running);
        EXPECT_EQ(r.status, 128 + c.signal) << r.err;
        EXPECT_NE(r.err.find(c.signal == SIGINT ? "cut short by SIGINT" : "cut short by SIGTERM"), std::string::npos);
        EXPECT_TRUE(EndState().is_object());
    }
    const std::string recording = TempFolder::Read(Path("run.rec"));
    EXPECT_NE(recording.find("\nend "), std::string::npos) << recording;
}
