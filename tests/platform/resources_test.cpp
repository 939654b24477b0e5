// The resource store (text by path, folders in name order, the assets folder) and the data folder.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>


#include "platform/prefs/DataFolder.h"
#include "platform/resources/ResourceStore.h"
#include "support/TempFolder.h"

// Checks how files are looked up and how the folders holding them are chosen. The store tests fill
// a temporary folder first and then read it back through a store rooted there, while the resolver
// tests pass hand-made argument arrays and compare the resulting path.
TEST(ResourceStore, TextByPathWithoutExtension) {
    TempFolder dir;
    dir.Write("LevelData/CopyMode/Level_03.json", "{}");
    dir.Write("Language/English.txt", "t");
    ResourceStore store(dir.path());
    EXPECT_EQ(store.LoadText("LevelData/CopyMode/Level_03"), "{}");
    EXPECT_EQ(store.LoadText("Language/English"), "t");
    EXPECT_FALSE(store.LoadText("LevelData/CopyMode/Level_04"));
    EXPECT_FALSE(store.LoadText("LevelData/CopyMode/Level_03.json"));
    // With its extension added, this path climbs out of the root and back to a file that exists,
    // so the refusal comes from the path's form, not from a missing file. The absolute path below
    // is the same case.
    EXPECT_FALSE(store.LoadText("../" + dir.path().filename().string() + "/Language/English"));
    EXPECT_FALSE(store.LoadText((dir.path() / "Language/English").string()));
}

TEST(ResourceStore, FolderListsResourcesInNameOrder) {
    TempFolder dir;
    for (const char* name : {"Level_10.json", "Level_02.json", "Level_01.txt", "Picture.png", ".hidden.json"})
        dir.Write(std::string("F/") + name, name);
    // Of the five files above, the dot file is left out, which gives four; this one in a subfolder
    // must not make a fifth.
    dir.Write("F/Sub/Level_05.json", "{}");
    ResourceStore store(dir.path());
    auto list = store.LoadAll("F/");
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].name, "Level_01");
    // Each file holds its own full name, so the text shows which file was read.
    EXPECT_EQ(list[0].text, "Level_01.txt");
    EXPECT_EQ(list[1].name, "Level_02");
    EXPECT_EQ(list[2].name, "Level_10");
    EXPECT_EQ(list[3].name, "Picture");
    EXPECT_FALSE(list[3].isText);
    EXPECT_TRUE(list[2].isText);
    EXPECT_TRUE(store.LoadAll("Missing/").empty());
}

TEST(ResourceStore, AssetsFolderFromTheCommandLineOrBesideTheExecutable) {
    // An unrelated option and its value come first and must be passed over.
    const char* given[] = {"dotbend", "--seed", "3", "--assets", "/opt/x"};
    EXPECT_EQ(ResolveAssetsFolder(5, given), std::filesystem::path("/opt/x"));
    const char* joined[] = {"dotbend", "--assets=rel/dir"};
    EXPECT_EQ(ResolveAssetsFolder(2, joined), std::filesystem::path("rel/dir"));
    // The tests run from the build tree, whose assets folder holds the packaged content.
    const char* plain[] = {"dotbend"};
    auto found = ResolveAssetsFolder(1, plain);
    EXPECT_TRUE(std::filesystem::exists(found / "Language" / "English.json")) << found;
}

TEST(DataFolder, FromTheCommandLineOrTheXdgFolder) {
    const char* given[] = {"dotbend", "--data-dir", "/tmp/d"};
    EXPECT_EQ(ResolveDataFolder(3, given), std::filesystem::path("/tmp/d"));
    const char* joined[] = {"dotbend", "--data-dir=/tmp/e"};
    EXPECT_EQ(ResolveDataFolder(2, joined), std::filesystem::path("/tmp/e"));
}

// Without HOME the home folder comes from the user database; a user without one saves
// nowhere rather than into whatever folder the game was started from.
TEST(DataFolder, WithoutHomeFromTheUserDatabaseOrNowhere) {
    const char* plain[] = {"dotbend"};
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        unsetenv("XDG_DATA_HOME");
        unsetenv("HOME");
        const auto found = ResolveDataFolder(1, plain);
        const passwd* user = getpwuid(getuid());
        bool ok = user && found == std::filesystem::path(user->pw_dir) / ".local/share/dotbend";
        // A user the system does not know (only root can become one).
        if (ok && getuid() == 0 && setgid(54321) == 0 && setuid(54321) == 0 && !getpwuid(54321))
            ok = !ResolveDataFolder(1, plain);
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}
