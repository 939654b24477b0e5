// The browser's fallback faces are fetched when a text needs one: the index of their
// characters is read as written by the build, and a face it lists is to be fetched into the
// fonts folder rather than taken from the system.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/sdl/FaceIndex.h"
#include "platform/sdl/FontFaces.h"
#include "platform/sdl/SdlText.h"

namespace {

int Warnings(const Log::Sink& log) {
    return int(std::count_if(log.all().begin(), log.all().end(), [](const LogLine& l) { return l.level == LogLevel::Warning; }));
}

struct FontFolder {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("dotbend-faces-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    explicit FontFolder(const std::string& index) {
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "faces.txt") << index;
    }
    ~FontFolder() { std::filesystem::remove_all(dir); }
};

TEST(FaceIndex, ReadsRangesAndSkipsLinesItCannotRead) {
    Log::Sink log;
    log.echoToStderr(false);
    FontFolder folder("NotoSans-Regular.ttf 411-412 414 202f\n"
                      "\n"
                      "Broken.otf 41-zz\n"
                      "Backwards.otf 50-40\n"
                      "NotoSansCJKjp-Bold.otf 3042 2190-2193\n");
    const auto index = ReadFaceIndex((folder.dir / "faces.txt").string());
    ASSERT_EQ(index.size(), 2u);
    const CharRanges& noto = index.at("NotoSans-Regular.ttf");
    const struct {
        char32_t c;
        bool covered;
    } cases[] = {{U'\u0410', false}, {U'\u0411', true}, {U'\u0412', true}, {U'\u0413', false},
                 {U'\u0414', true},  {U'\u0415', false}, {U'\u202f', true}, {U'\u2030', false}, {U'a', false}};
    for (const auto& c : cases) EXPECT_EQ(Covers(noto, c.c), c.covered) << std::hex << uint32_t(c.c);
    // Ranges are sorted as read, whatever their order in the line.
    EXPECT_TRUE(Covers(index.at("NotoSansCJKjp-Bold.otf"), U'\u2191'));
    EXPECT_TRUE(Covers(index.at("NotoSansCJKjp-Bold.otf"), U'\u3042'));
    EXPECT_EQ(Warnings(log), 1);
    EXPECT_TRUE(ReadFaceIndex((folder.dir / "missing.txt").string()).empty());
}

TEST(FaceIndex, AFaceHereIsOpenedOneListedIsFetchedOthersComeFromTheSystem) {
    FontFolder folder("NotoSans-Regular.ttf 411-412\nNotoSansCJKjp-Regular.otf 3042\n");
    std::ofstream(folder.dir / "NotoSansCJKjp-Regular.otf") << "here";
    const auto index = ReadFaceIndex((folder.dir / "faces.txt").string());
    const std::vector<FontFace> faces = TextFaces(folder.dir.string(), false, "ja", index);
    ASSERT_EQ(faces.size(), 5u);
    EXPECT_EQ(faces[1].path, (folder.dir / "NotoSans-Regular.ttf").string());
    EXPECT_EQ(faces[1].fetchName, "NotoSans-Regular.ttf");
    EXPECT_TRUE(Covers(faces[1].fetchCovers, U'\u0411'));
    EXPECT_EQ(faces[2].path, (folder.dir / "NotoSansCJKjp-Regular.otf").string());
    EXPECT_EQ(faces[2].fetchName, "");
    EXPECT_EQ(faces[3].path, "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc");
    EXPECT_EQ(faces[3].index, 1);
    EXPECT_EQ(faces[3].fetchName, "");
}

// Where nothing can fetch a listed face (the desktop has no site), its characters are said
// to be missing, with a warning, rather than drawn by another face behind the player's back.
TEST(FaceIndex, AFaceThatCannotBeFetchedLeavesItsCharactersMissing) {
    Log::Sink log;
    log.echoToStderr(false);
    FontFolder folder("NotoSans-Regular.ttf 410-44f\nNotoSansCJKjp-Regular.otf 410-44f\nNotoSansCJKkr-Regular.otf 3131\n"
                      "NotoSansCJKsc-Regular.otf 4e00\n");
    std::filesystem::copy_file(std::filesystem::path(DOTBEND_BINARY_DIR) / "assets/fonts/Quicksand-Medium.ttf",
                               folder.dir / "Quicksand-Medium.ttf");
    SdlText text(nullptr, folder.dir.string());
    EXPECT_EQ(text.Uncovered("Da Да", false), U"Да");
    EXPECT_FALSE(text.FacesArrived());
    for (const char* face : {"NotoSans-Regular.ttf", "NotoSansCJKjp-Regular.otf"})
        EXPECT_TRUE(log.Contains(std::string("Text: the face ") + face + " cannot be fetched; the characters only it has are not drawn"));
    EXPECT_EQ(Warnings(log), 2);  // once each, though both characters want them
}

}  // namespace
