// The settings file's edges: failing writes, leftovers of killed saves beside a live one,
// links whose target is away, permissions, and a save that would outgrow its reader.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <future>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/core/Log.h"
#include "platform/prefs/FileSettingsStore.h"
#include "platform/prefs/SettingsLock.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Fails the chosen call as a full disk (or a failing device) would.
class FailingLayer : public FileLayer {
public:
    enum class Call { Write, ShortWrite, Fsync, Rename };
    explicit FailingLayer(Call call) : call_(call) {}
    ssize_t Write(int fd, const void* data, size_t size) override {
        if (call_ == Call::Write) return errno = ENOSPC, -1;
        // Half of it lands, then the disk is full.
        if (call_ == Call::ShortWrite) return written_++ ? (errno = ENOSPC, -1) : FileLayer::Write(fd, data, size / 2);
        return FileLayer::Write(fd, data, size);
    }
    int Fsync(int fd) override { return call_ == Call::Fsync ? (errno = EIO, -1) : FileLayer::Fsync(fd); }
    int Rename(const char* from, const char* to) override {
        return call_ == Call::Rename ? (errno = EXDEV, -1) : FileLayer::Rename(from, to);
    }

private:
    Call call_;
    int written_ = 0;
};

std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// Whichever call of a save fails, the file keeps its old content whole, no temporary file is
// left, the game is told once, and the change waits in memory for the next save.
TEST(SettingsFileOnDisk, AFailedWriteFsyncOrRenameLeavesTheFileAsItWas) {
    using Call = FailingLayer::Call;
    for (Call call : {Call::Write, Call::ShortWrite, Call::Fsync, Call::Rename}) {
        SCOPED_TRACE(int(call));
        TempFolder dir;
        const std::string old = R"({"Count":1,"Data":")" + std::string(5000, 'o') + R"("})";
        fs::path file = dir.Write("settings.json", old);
        Log::Sink log;
        log.echoToStderr(false);
        {
            FileSettingsStore store(file, std::make_unique<FailingLayer>(call));
            store.SetString("Data", std::string(5000, 'n'));
            store.Save();
            store.SetInt("Count", 2);
            store.Save();
            EXPECT_EQ(TempFolder::Read(file), old);
            EXPECT_EQ(FilesIn(dir.path()), (std::vector<std::string>{"settings.json", "settings.json.lock"}));
            ASSERT_EQ(log.all().size(), 1u);
            EXPECT_EQ(log.all()[0].level, LogLevel::Warning);
            EXPECT_EQ(store.GetInt("Count"), 2);
        }
        // The same changes reach the disk once it takes them.
        FileSettingsStore store(file);
        store.SetString("Data", std::string(5000, 'n'));
        store.SetInt("Count", 2);
        store.Save();
        EXPECT_EQ(FileSettingsStore(file).GetString("Data"), std::string(5000, 'n'));
    }
}

// The start removes what killed saves left behind, but never the temporary file of a save in
// flight in another copy of the game: it waits for that save, and reads what it wrote.
TEST(SettingsFileOnDisk, TheStartRemovesOnlyLeftoversNoLiveCopyOwns) {
    TempFolder dir;
    fs::path file = dir.Write("settings.json", R"({"Count":1})");
    dir.Write("settings.json.tmp-killedearlier", R"({"Count":0})");
    int ready[2], go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        // Another copy in the middle of its save: the lock held, its temporary file written.
        SettingsLock lock(dir.path() / "settings.json.lock");
        const fs::path temp = dir.Write("settings.json.tmp-inflight", R"({"Count":7})");
        char byte = 1;
        (void)!write(ready[1], &byte, 1);
        (void)!read(go[0], &byte, 1);
        fs::rename(temp, file);
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    auto starting = std::async(std::launch::async, [&] { return FileSettingsStore(file).GetInt("Count"); });
    EXPECT_EQ(starting.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout) << "the start waits";
    EXPECT_TRUE(fs::exists(dir.path() / "settings.json.tmp-inflight"));
    (void)!write(go[1], &byte, 1);
    EXPECT_EQ(starting.get(), 7);
    int status = 0;
    waitpid(other, &status, 0);
    EXPECT_EQ(FilesIn(dir.path()), (std::vector<std::string>{"settings.json", "settings.json.lock"}));
}

// A settings file linked into a synced folder that is away for one run: the link stays as it
// is, nothing is saved over it, and the next run with the folder back reads the synced file.
// Leftovers of killed saves beside the link's target are removed there.
TEST(SettingsFileOnDisk, ALinkWhoseFolderIsAwayIsLeftAlone) {
    Log::Sink log;
    log.echoToStderr(false);
    TempFolder dir;
    fs::path synced = dir.path() / "synced";
    dir.Write("synced/settings.json", R"({"Count":5})");
    dir.Write("synced/settings.json.tmp-killed", "{");
    fs::path file = dir.path() / "data" / "settings.json";
    fs::create_directories(file.parent_path());
    fs::create_symlink("../synced/settings.json", file);
    fs::rename(synced, dir.path() / "away");
    {
        FileSettingsStore store(file);
        EXPECT_FALSE(store.HasKey("Count"));
        store.SetInt("Count", 1);
        store.Save();
    }
    ASSERT_TRUE(fs::is_symlink(fs::symlink_status(file)));
    EXPECT_EQ(fs::read_symlink(file), "../synced/settings.json");
    ASSERT_EQ(log.all().size(), 1u);
    EXPECT_NE(log.all()[0].text.find("saves nothing"), std::string::npos) << log.all()[0].text;

    fs::rename(dir.path() / "away", synced);
    {
        FileSettingsStore store(file);
        EXPECT_EQ(store.GetInt("Count"), 5);
        store.SetInt("Count", 6);
        store.Save();
    }
    EXPECT_EQ(nlohmann::json::parse(TempFolder::Read(synced / "settings.json")).at("Count"), 6);
    EXPECT_EQ(FilesIn(synced), std::vector<std::string>{"settings.json"});
}

TEST(SettingsFileOnDisk, ASaveKeepsTheFilesPermissions) {
    TempFolder dir;
    fs::path file = dir.Write("settings.json", R"({"Count":1})");
    for (mode_t mode : {0640, 0604, 0600}) {
        ASSERT_EQ(chmod(file.c_str(), mode), 0);
        FileSettingsStore store(file);
        store.SetInt("Count", int(mode));
        store.Save();
        struct stat info {};
        ASSERT_EQ(stat(file.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, mode);
    }
}

// What a save writes, the next start reads: members the game can spare go to a file of their
// own before the file outgrows the reader's limit, and the record comes first.
TEST(SettingsFileOnDisk, ASaveNeverWritesAFileTheStartWouldRefuse) {
    TempFolder dir;
    fs::path file = dir.path() / "settings.json";
    Log::Sink log;
    log.echoToStderr(false);
    const std::string big(FileSettingsStore::kMaxFileBytes / 2, 'd');
    {
        FileSettingsStore store(file);
        store.MergeWith("Data", [](const std::string&, const std::string& mine, const std::string&) { return mine; }, {});
        store.SetString("Data", big);
        store.SetString("Data.damaged", big);
        store.SetString("First.damaged", std::string(1000, 'f'));
        store.SetInt("First", 1);
        store.Save();
    }
    EXPECT_LE(fs::file_size(file), FileSettingsStore::kMaxFileBytes);
    FileSettingsStore again(file);
    EXPECT_TRUE(again.movedAside().empty());
    EXPECT_EQ(again.GetString("Data"), big);
    EXPECT_EQ(again.GetInt("First"), 1);
    EXPECT_EQ(again.GetString("First.damaged"), std::string(1000, 'f'));
    EXPECT_FALSE(again.HasKey("Data.damaged"));
    ASSERT_EQ(log.all().size(), 1u);
    fs::path overflow;
    for (const auto& entry : fs::directory_iterator(dir.path()))
        if (entry.path().filename().string().rfind("settings.json.overflow-", 0) == 0) overflow = entry.path();
    ASSERT_FALSE(overflow.empty()) << log.all()[0].text;
    EXPECT_EQ(nlohmann::json::parse(TempFolder::Read(overflow)).at("Data.damaged"), big);
}
