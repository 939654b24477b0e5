// The settings store: values by key, the file form, crash-safe saving and damaged files.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>

#include "platform/core/Log.h"
#include "platform/json/JsonNesting.h"
#include "platform/prefs/FileSettingsStore.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

TEST(SettingsStore, DefaultsForAbsentKeysAndKeysOfTheOtherKind) {
    MemorySettingsStore store;
    EXPECT_EQ(store.GetString("Data", "none"), "none");
    EXPECT_EQ(store.GetInt("First", 7), 7);
    store.SetString("Data", "x");
    store.SetInt("First", -2147483647 - 1);
    EXPECT_EQ(store.GetString("Data"), "x");
    EXPECT_EQ(store.GetInt("First"), INT32_MIN);
    EXPECT_EQ(store.GetInt("Data", 5), 5);
    EXPECT_EQ(store.GetString("First", "d"), "d");
    store.DeleteKey("Data");
    EXPECT_FALSE(store.HasKey("Data"));
    EXPECT_TRUE(store.HasKey("First"));
}

TEST(FileSettingsStore, SavedValuesReadBackInANewStore) {
    TempFolder dir;
    fs::path file = dir.path() / "sub" / "settings.json";
    {
        FileSettingsStore store(file);
        store.SetString("Data", "{\"a\":1} \xC3\xA9 \"quoted\"");
        store.SetInt("Count", 42);
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
        store.Save();
    }
    FileSettingsStore again(file);
    EXPECT_EQ(again.GetString("Data"), "{\"a\":1} \xC3\xA9 \"quoted\"");
    EXPECT_EQ(again.GetInt("Count"), 42);
    EXPECT_FALSE(again.HasKey("gone"));
    for (const auto& entry : fs::directory_iterator(file.parent_path()))
        EXPECT_TRUE(entry.path().filename() == "settings.json" || entry.path().filename() == "settings.json.lock")
            << "a save left " << entry.path();
}

TEST(FileSettingsStore, QuittingFlushesUnsavedChanges) {
    TempFolder dir;
    fs::path file = dir.path() / "settings.json";
    { FileSettingsStore(file).SetInt("npa", 1); }
    EXPECT_EQ(FileSettingsStore(file).GetInt("npa", 0), 1);
}

// A writer killed at any moment leaves the file holding an old or a new complete content.
TEST(FileSettingsStore, SurvivesAWriterKilledInTheMiddleOfWrites) {
    TempFolder dir;
    fs::path file = dir.path() / "settings.json";
    auto payload = [](int n) { return std::string(20000 + n % 997, char('a' + n % 26)) + std::to_string(n); };
    std::mt19937 rng(12345);
    int lastSeen = 0;
    for (int round = 0; round < 12; ++round) {
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(saved[0]);
            FileSettingsStore store(file);
            int n = store.GetInt("n", 0);
            auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (std::chrono::steady_clock::now() < until) {
                ++n;
                store.SetInt("n", n);
                store.SetString("Data", payload(n));
                store.Save();
                if (saved[1] >= 0) {
                    (void)!write(saved[1], "s", 1);
                    close(saved[1]);
                    saved[1] = -1;
                }
            }
            _exit(0);
        }
        // The kill comes a while after the writer's first save, wherever it then is: counted
        // from the fork, a loaded machine would often kill the writer before it has started.
        close(saved[1]);
        char byte = 0;
        const bool wrote = read(saved[0], &byte, 1) == 1;
        close(saved[0]);
        usleep(std::uniform_int_distribution<int>(2000, 25000)(rng));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(wrote) << "round " << round << ": the writer ended before its first save";
        ASSERT_TRUE(WIFSIGNALED(status));

        auto json = nlohmann::json::parse(TempFolder::Read(file), nullptr, false);
        ASSERT_TRUE(json.is_object()) << "round " << round << ": the file is broken";
        int n = json.at("n").get<int>();
        EXPECT_EQ(json.at("Data").get<std::string>(), payload(n)) << "round " << round;
        EXPECT_GE(n, lastSeen);
        lastSeen = n;

        Log::Sink log;
        log.echoToStderr(false);
        FileSettingsStore reread(file);
        EXPECT_TRUE(reread.movedAside().empty());
        EXPECT_EQ(reread.GetInt("n"), n);
    }
}

TEST(FileSettingsStore, MovesAnUnreadableFileAsideAndStartsEmpty) {
    const char* cases[] = {"{\"Data\":\"abc", "not json", "[1,2,3]", "", "\"text\"", "{\"a\":\"\xFF\xFE\"}"};
    for (const char* content : cases) {
        SCOPED_TRACE(content);
        TempFolder dir;
        fs::path file = dir.Write("settings.json", content);
        Log::Sink log;
        log.echoToStderr(false);
        FileSettingsStore store(file);
        EXPECT_TRUE(store.values().empty());
        ASSERT_FALSE(store.movedAside().empty());
        EXPECT_EQ(TempFolder::Read(store.movedAside()), content);
        EXPECT_FALSE(fs::exists(file));
        ASSERT_EQ(log.all().size(), 1u);
        EXPECT_EQ(log.all()[0].level, LogLevel::Warning);

        // The next save writes a fresh file and leaves the old one where it was put.
        store.SetInt("First", 1);
        store.Save();
        EXPECT_EQ(FileSettingsStore(file).GetInt("First"), 1);
        EXPECT_EQ(TempFolder::Read(store.movedAside()), content);
    }
}

int CopiesBeside(const fs::path& file) {
    int copies = 0;
    for (const auto& entry : fs::directory_iterator(file.parent_path()))
        copies += entry.path().filename().string().find(".unreadable-") != std::string::npos;
    return copies;
}

// Values the game cannot read go back into the file as they were, start after start, without
// a copy each time; the file is copied once, before a save replaces one of them.
TEST(FileSettingsStore, ValuesOfAnUnknownKindAreKeptAndCopiedOnlyBeforeTheyAreReplaced) {
    TempFolder dir;
    const std::string content = R"({"Data":"x","ratio":1.5,"list":[1],"big":4294967296,"First":1})";
    fs::path file = dir.Write("settings.json", content);
    Log::Sink log;
    log.echoToStderr(false);
    for (int start = 0; start < 3; ++start) {
        FileSettingsStore store(file);
        EXPECT_EQ(store.GetString("Data"), start == 0 ? "x" : "y");
        EXPECT_EQ(store.GetInt("First"), 1);
        EXPECT_EQ(store.values().size(), 2u);
        EXPECT_TRUE(store.HasKey("ratio"));
        store.SetString("Data", "y");
        store.Save();
        auto saved = nlohmann::json::parse(TempFolder::Read(file));
        EXPECT_EQ(saved.at("ratio"), 1.5);
        EXPECT_EQ(saved.at("big"), 4294967296);
        EXPECT_EQ(saved.at("Data"), "y");
        EXPECT_EQ(CopiesBeside(file), 0);
    }
    const std::string before = TempFolder::Read(file);
    for (int start = 0; start < 3; ++start) {
        FileSettingsStore store(file);
        store.SetInt("ratio", 2);
        store.DeleteKey("list");
        store.Save();
    }
    ASSERT_EQ(CopiesBeside(file), 1);
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        if (entry.path().filename().string().find(".unreadable-") != std::string::npos) {
            EXPECT_EQ(TempFolder::Read(entry.path()), before);
        }
    }
    EXPECT_EQ(FileSettingsStore(file).GetInt("ratio"), 2);
}

TEST(FileSettingsStore, AnUnwritableFolderKeepsValuesInMemoryWithOneWarning) {
    TempFolder dir;
    dir.Write("blocker", "a file where the folder should be");
    Log::Sink log;
    log.echoToStderr(false);
    FileSettingsStore store(dir.path() / "blocker" / "settings.json");
    store.SetInt("First", 1);
    store.Save();
    store.SetString("Data", "{}");
    store.Save();
    EXPECT_EQ(store.GetInt("First"), 1);
    EXPECT_EQ(store.GetString("Data"), "{}");
    EXPECT_EQ(log.all().size(), 1u);
}

// Whatever sits in the data folder under the settings file's name, the start neither hangs
// nor reads without end: it is moved aside as it was, and the game starts empty.
TEST(FileSettingsStore, OnlyAModestRegularFileIsRead) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> plant;
    };
    const Case cases[] = {
        {"a FIFO", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"a link to /dev/zero", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }},
        {"a file past the limit",
         [](const fs::path& file) {
             std::ofstream(file) << "{\"Data\":\"" << std::string(FileSettingsStore::kMaxFileBytes, 'x') << "\"}";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        fs::path file = dir.path() / "settings.json";
        c.plant(file);
        const auto kind = fs::symlink_status(file).type();
        Log::Sink log;
        log.echoToStderr(false);
        FileSettingsStore store(file);
        EXPECT_TRUE(store.values().empty());
        ASSERT_FALSE(store.movedAside().empty());
        EXPECT_EQ(fs::symlink_status(store.movedAside()).type(), kind);
        ASSERT_EQ(log.all().size(), 1u);
        store.SetInt("First", 1);
        store.Save();
        EXPECT_EQ(FileSettingsStore(file).GetInt("First"), 1);
    }
}

// A link planted where a save puts its temporary file must not make the save write through it.
TEST(FileSettingsStore, ASaveNeverWritesThroughAPlantedLink) {
    TempFolder dir;
    fs::path file = dir.path() / "settings.json";
    fs::path victim = dir.Write("victim.txt", "precious");
    for (const char* name : {"settings.json.tmp", "settings.json.tmp-0", "settings.json.new"})
        fs::create_symlink(victim, dir.path() / name);
    FileSettingsStore store(file);
    store.SetInt("First", 1);
    store.Save();
    EXPECT_EQ(TempFolder::Read(victim), "precious");
    EXPECT_EQ(FileSettingsStore(file).GetInt("First"), 1);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
}

// A settings file kept elsewhere through a link (a synced folder, say) stays linked: the save
// replaces the target atomically and leaves the link as it was.
TEST(FileSettingsStore, ALinkedSettingsFileIsWrittenThroughItsLink) {
    TempFolder dir;
    fs::path target = dir.Write("synced/real-settings.json", R"({"Count":2})");
    fs::path file = dir.path() / "data" / "settings.json";
    fs::create_directories(file.parent_path());
    fs::create_symlink("../synced/real-settings.json", file);
    {
        FileSettingsStore store(file);
        EXPECT_EQ(store.GetInt("Count"), 2);
        store.SetInt("Count", 3);
        store.Save();
    }
    ASSERT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(fs::read_symlink(file), "../synced/real-settings.json");
    EXPECT_EQ(nlohmann::json::parse(TempFolder::Read(target)).at("Count"), 3);
    for (const auto& entry : fs::directory_iterator(target.parent_path()))
        EXPECT_EQ(entry.path().filename(), "real-settings.json") << "a save left " << entry.path();
}

// A key written twice by hand or by another tool: the last value counts, and the file is kept
// as it was so the earlier one is not lost.
TEST(FileSettingsStore, KeysGivenTwiceKeepACopyOfTheFile) {
    TempFolder dir;
    const std::string content = R"({"Data":"first","Count":1,"Data":"second"})";
    fs::path file = dir.Write("settings.json", content);
    Log::Sink log;
    log.echoToStderr(false);
    FileSettingsStore store(file);
    EXPECT_EQ(store.GetString("Data"), "second");
    ASSERT_FALSE(store.keptCopy().empty());
    EXPECT_EQ(TempFolder::Read(store.keptCopy()), content);
    ASSERT_EQ(log.all().size(), 1u);
    EXPECT_NE(log.all()[0].text.find("Data"), std::string::npos);
    // The file is written again at once without the repeat, so no later start copies it.
    for (int start = 0; start < 3; ++start) EXPECT_TRUE(FileSettingsStore(file).keptCopy().empty());
    EXPECT_EQ(CopiesBeside(file), 1);
    EXPECT_EQ(FileSettingsStore(file).GetString("Data"), "second");
}

// However deep a value nests, the start reads the rest of the file and keeps the file as it
// was; what nests too deep to be kept is left out with a warning.
TEST(FileSettingsStore, ValuesNestedVeryDeepAreLeftOutAndTheRestIsRead) {
    for (size_t depth : {kMaxKeptNesting + 1, size_t(100000)}) {
        SCOPED_TRACE(depth);
        TempFolder dir;
        const std::string content = R"({"Data":"kept","deep":)" + std::string(depth, '[') + std::string(depth, ']') +
                                    R"(,"also":{"x":)" + std::string(depth, '[') + std::string(depth, ']') + R"(},"First":1})";
        fs::path file = dir.Write("settings.json", content);
        Log::Sink log;
        log.echoToStderr(false);
        FileSettingsStore store(file);
        EXPECT_EQ(store.GetString("Data"), "kept");
        EXPECT_EQ(store.GetInt("First"), 1);
        EXPECT_FALSE(store.HasKey("deep"));
        EXPECT_FALSE(store.HasKey("also"));
        ASSERT_FALSE(store.keptCopy().empty());
        EXPECT_EQ(TempFolder::Read(store.keptCopy()), content);
        ASSERT_EQ(log.all().size(), 1u);
        EXPECT_NE(log.all()[0].text.find("deep, also"), std::string::npos) << log.all()[0].text;
        store.Save();
        EXPECT_EQ(FileSettingsStore(file).GetString("Data"), "kept");
    }
    // As deep as may be kept: kept and written back as it was.
    TempFolder dir;
    const size_t depth = kMaxKeptNesting;
    const std::string deepest = std::string(depth, '[') + std::string(depth, ']');
    fs::path file = dir.Write("settings.json", R"({"Data":"kept","deep":)" + deepest + "}");
    Log::Sink log;
    log.echoToStderr(false);
    {
        FileSettingsStore store(file);
        EXPECT_TRUE(store.HasKey("deep"));
        store.SetInt("First", 1);
        store.Save();
    }
    EXPECT_EQ(nlohmann::json::parse(TempFolder::Read(file)).at("deep").dump(), deepest);
}

// Two stores on one file, as two copies of the game: each save reads the file again and keeps
// what the other saved; a key both changed takes its merger, or else the later save's value.
TEST(FileSettingsStore, TwoStoresOnOneFileKeepEachOthersChanges) {
    TempFolder dir;
    fs::path file = dir.Write("settings.json", R"({"Count":1,"npa":0,"Data":"1","old":"x"})");
    auto sum = [](const std::string& base, const std::string& mine, const std::string& theirs) {
        return std::to_string(std::stoi(theirs) + std::stoi(mine) - std::stoi(base));
    };
    FileSettingsStore a(file), b(file);
    std::string toldB;
    a.MergeWith("Data", sum, {});
    b.MergeWith("Data", sum, [&](const std::string& merged) { toldB = merged; });
    a.SetInt("Count", 2);
    a.SetString("Data", "11");  // earned 10
    a.Save();
    b.SetInt("npa", 1);
    b.SetString("Data", "-49");  // spent 50
    b.DeleteKey("old");
    b.SetString("new", "y");
    b.Save();
    EXPECT_EQ(b.GetInt("Count"), 2) << "b shows what a saved";
    EXPECT_EQ(b.GetString("Data"), "-39");
    EXPECT_EQ(toldB, "-39");
    a.SetInt("Count", 3);
    a.Save();
    EXPECT_EQ(a.GetInt("npa"), 1);
    EXPECT_EQ(a.GetString("new"), "y");
    EXPECT_FALSE(a.HasKey("old"));
    const auto saved = nlohmann::json::parse(TempFolder::Read(file));
    EXPECT_EQ(saved, nlohmann::json::parse(R"({"Count":3,"npa":1,"Data":"-39","new":"y"})"));
}
