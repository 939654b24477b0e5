// Two copies of the game on one data folder, as two real processes: wins and purchases in
// both, saved in turns while each holds a stale record, are all kept.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "app/DotbendProcess.h"

namespace {

// The hint script of a level as drag commands: its shortest solution.
std::string SolutionOf(const std::string& mode, int level) {
    char name[32];
    std::snprintf(name, sizeof name, "Level_%02d.json", level);
    const auto file = std::filesystem::path(DOTBEND_SOURCE_DIR) / "assets/LevelData" / (mode + "Mode") / name;
    const nlohmann::json record = DotbendProcess::ReadJson(file);
    std::string drags;
    for (const auto& tip : record.at("tips"))
        drags += "drag " + std::to_string(tip[0].get<int>()) + " " + std::to_string(tip[1].get<int>()) + " " +
                 std::to_string(tip[2].get<int>()) + "\nwait 1\n";
    return drags + "wait 3                    # the light sweep and the win popup: a first win saves\n";
}

const char* kBuyAHint =
    "press Next\nwait 4\npressif CloseAd\nwait 1\n"
    "press OpenShop\nwait 1\npress BuyByCoin\nwait 1\n";

class TwoCopies : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return (work.path() / name).string(); }

    // A script for one copy: it plays `mode` from level 2, and stops at each sync point until
    // the test reads it (a dump into a FIFO blocks until then).
    std::string ScriptFor(const std::string& copy, const std::string& mode, int modeButton) {
        auto sync = [&](int n) {
            const std::string fifo = Path(copy + "-sync" + std::to_string(n));
            EXPECT_EQ(mkfifo(fifo.c_str(), 0600), 0);
            return "dump " + fifo + "\n";
        };
        return "wait 3\npressif Accept\nwait 1.5\npress GotoSelectLevel " + std::to_string(modeButton) +
               "\nwait 1.5\npress OnClick 2\nwait 5\npressif CloseAd\nwait 1\n" + sync(0) + SolutionOf(mode, 2) +
               sync(1) + kBuyAHint + sync(2) + SolutionOf(mode, 3) + sync(3) + kBuyAHint + "dump " +
               Path(copy + "-done.json") + "\n" + sync(4) +
               // Two saves that change nothing else: each shows what the other copy saved.
               "press PauseButton\nwait 1\npress ChangeSoundStatus\nwait 0.5\npress ChangeSoundStatus\nwait 0.5\n";
    }

    // The state a copy dumped at its sync point; reading it lets the copy go on. Null when
    // the copy does not get there within a minute.
    static nlohmann::json Release(const std::string& fifo) {
        // Opened without waiting, so a copy that ended early cannot hang the test.
        const int fd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return nullptr;
        std::string text;
        bool connected = false;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < until) {
            char buffer[1 << 14];
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n > 0) {
                connected = true;
                text.append(buffer, size_t(n));
            } else if (n == 0 && connected) {
                break;  // the copy wrote it all and closed it
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        }
        ::close(fd);
        return nlohmann::json::parse(text, nullptr, false);
    }

    TempFolder work;
};

}  // namespace

TEST_F(TwoCopies, EveryWinAndCoinOfBothIsKept) {
    const std::string data = Path("data");
    work.Write("data/settings.json",
               R"({"First":1,"npa":0,"Data":"{\"normalLevelMax\":2,\"copyLevelMax\":2,\"hintCount\":0,\"coinCount\":500}"})");
    std::vector<DotbendProcess::Running> copies;
    for (const auto& [copy, mode, button] : {std::tuple{"a", "Normal", 0}, std::tuple{"b", "Copy", 1}}) {
        work.Write(std::string(copy) + ".txt", ScriptFor(copy, mode, button));
        copies.push_back(DotbendProcess::Start({"--headless", "--seed", "7", "--data-dir", data, "--script",
                                                Path(std::string(copy) + ".txt"), "--dump-state",
                                                Path(std::string(copy) + "-end.json")},
                                               work, {}, copy));
    }
    // Each copy wins or buys between two sync points while the other's record is stale.
    for (int n = 0; n < 4; ++n)
        for (const char* copy : {"a", "b"}) EXPECT_TRUE(Release(Path(copy + std::string("-sync") + std::to_string(n))).is_object());
    // Both have done all their saves before either makes its last two.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while ((!std::filesystem::exists(Path("a-done.json")) || !std::filesystem::exists(Path("b-done.json"))) &&
           std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    for (const char* copy : {"a", "b"}) Release(Path(copy + std::string("-sync4")));
    for (const auto& running : copies) {
        const ProcessResult r = DotbendProcess::Wait(running);
        EXPECT_EQ(r.status, 0) << r.err;
    }

    // Four first wins (10 coins each) and four hints bought (100 coins each).
    auto record = nlohmann::json::parse(DotbendProcess::ReadJson(data + "/settings.json").at("Data").get<std::string>());
    EXPECT_EQ(record["normalLevelMax"], 4);
    EXPECT_EQ(record["copyLevelMax"], 4);
    EXPECT_EQ(record["coinCount"], 500 + 4 * 10 - 4 * 100);
    EXPECT_EQ(record["hintCount"], 4);
    for (const char* copy : {"a", "b"}) {
        SCOPED_TRACE(copy);
        const nlohmann::json end = DotbendProcess::ReadJson(Path(copy + std::string("-end.json")));
        EXPECT_EQ(end["dataSave"]["coinCount"], 140) << "the counters show both copies' gains";
        EXPECT_EQ(end["dataSave"]["hintCount"], 4);
        EXPECT_EQ(end["dataSave"]["normalLevelMax"], 4);
        EXPECT_EQ(end["dataSave"]["copyLevelMax"], 4);
    }
}
