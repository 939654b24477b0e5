// Share codes: levels travel as short codes and come back unchanged; damaged, cut, padded,
// mistyped and foreign codes are refused with their reason and never read as another level.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "levels/LoadDataControl.h"
#include "levels/ShareCode.h"
#include "data/GameData.h"

namespace {

// Checks that a level turned into a share code reads back equal, and that a text which is no good
// code gives an error and no level. Level builds a fixture, CodeOf encodes it, and ReadShareCode's
// answer is compared with what went in. Codes altered on purpose pass through Resealed when a test
// aims at the checks behind the checksum. The shipped levels are loaded through the global
// gameData, which that test empties again at its end.
constexpr std::string_view kSigns = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// The level goes to a module and back, so it has the form ToSharedLevel gives, as the shipped
// levels do further down. Nothing is validated here: the tests of refused levels also use it to
// build an empty goal or a segment 0-25.
SharedLevel Level(GameMode mode, std::vector<rules::Segment> goal, std::vector<rules::Segment> first,
                  std::vector<rules::Segment> second = {}) {
    SharedLevel level;
    level.mode = mode;
    level.goal = std::move(goal);
    level.start.sets[0] = std::move(first);
    level.start.sets[1] = std::move(second);
    return ToSharedLevel(mode, ToLevelModule(level));
}

// A small Double level: a square drawn by two colours.
const SharedLevel kDouble = Level(GameMode::Double, {{0, 2}, {2, 12}, {10, 12}, {0, 10}}, {{0, 12}}, {{3, 4}});

// The check is an EXPECT because an ASSERT returns without a value and cannot stand in a function
// that returns a string. A level without a code is reported with its reason and gives an empty
// string.
std::string CodeOf(const SharedLevel& level) {
    const auto code = MakeShareCode(level);
    EXPECT_TRUE(code) << ImpossibleReason(level);
    return code.value_or("");
}

// The same signs with the two checksum signs that make the checksum match: what a code made by
// another (or a broken) encoder would carry.
std::string Resealed(std::string code) {
    // Tries up to 32 * 32 = 1024 pairs and stops at the first one the reader no longer calls
    // Damaged. Other errors count as a fit, since the reader compares the checksum before it
    // judges version, mode and segments.
    for (char a : kSigns)
        for (char b : kSigns) {
            code[code.size() - 2] = a;
            code.back() = b;
            if (ReadShareCode(code).error != ShareCodeError::Damaged) return code;
        }
    ADD_FAILURE() << "no checksum fits " << code;
    return code;
}

}  // namespace

TEST(ShareCode, EveryKindOfLevelComesBackAsItWentIn) {
    const SharedLevel levels[] = {
        kDouble,
        Level(GameMode::Normal, {{0, 1}}, {{1, 2}}),
        Level(GameMode::Copy, {{0, 7}, {7, 24}, {4, 20}}, {{0, 24}, {3, 9}}),
        Level(GameMode::Normal, {{0, 4}, {4, 24}, {20, 24}, {0, 20}, {6, 18}, {8, 16}}, {{1, 3}, {21, 23}}),
    };
    for (const SharedLevel& level : levels) {
        const std::string code = CodeOf(level);
        EXPECT_GE(code.size(), kShareCodeMinLength);
        EXPECT_LE(code.size(), kShareCodeMaxLength);
        // ShareCodeLength has to agree with the code really made, not just stay between the
        // limits.
        EXPECT_EQ(code.size(), ShareCodeLength(level));
        const ShareCodeRead read = ReadShareCode(code);
        // This must be an ASSERT: the next line dereferences the level, which is there only when
        // no error was found.
        ASSERT_EQ(read.error, ShareCodeError::None) << code << ": " << ShareCodeProblem(read);
        EXPECT_EQ(*read.level, level) << code;
    }
}

TEST(ShareCode, APlayerMayTypeItLooselyOrPasteItWithSpaces) {
    const std::string code = CodeOf(kDouble);
    std::string loose;
    for (std::size_t i = 0; i < code.size(); ++i) {
        char c = code[i];
        if (c == '0') c = 'o';
        else if (c == '1') c = (i % 2) ? 'l' : 'I';
        else if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        loose += c;
        // A separator follows every fourth sign, by turns: a dash after i = 3, a space after i =
        // 7, a dash after i = 11.
        if (i % 4 == 3) loose += i % 8 == 7 ? " " : "-";
    }
    const ShareCodeRead read = ReadShareCode("  " + loose + "\n");
    ASSERT_EQ(read.error, ShareCodeError::None) << loose;
    EXPECT_EQ(*read.level, kDouble);
}

TEST(ShareCode, EveryShippedNormalLevelFitsAndMostOthersDo) {
    for (GameMode mode : {GameMode::Normal, GameMode::Copy, GameMode::Double}) {
        int fit = 0, all = 0;
        const auto folder = std::filesystem::path(DOTBEND_SOURCE_DIR) / "assets" / LoadDataControl::LevelFolder(mode);
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            std::ifstream in(file.path());
            std::stringstream text;
            text << in.rdbuf();
            // Each file is loaded under the same number 1, so the entry of the file before is
            // dropped first.
            gameData.LevelDataDict.clear();
            LoadDataControl::InitLevelData(mode, 1, text.str(), file.path().string());
            const SharedLevel level = ToSharedLevel(mode, *gameData.currenLevelModule);
            ++all;
            if (const auto code = MakeShareCode(level)) {
                ++fit;
                EXPECT_EQ(ReadShareCode(*code).level, level) << file.path();
            } else {
                // A level may go without a code only for its size. An empty reason says it is
                // playable; any other text here means a shipped level breaks a rule.
                EXPECT_EQ(ImpossibleReason(level), "") << file.path();
            }
        }
        gameData.LevelDataDict.clear();
        gameData.currenLevelModule.reset();
        // The bounds below are counts out of these 60: Normal may miss none, Copy one and Double
        // ten.
        EXPECT_EQ(all, 60);
        // Double's biggest levels hold up to 20 segments; the code keeps room for its checksum.
        EXPECT_GE(fit, mode == GameMode::Double ? 50 : mode == GameMode::Copy ? 59 : 60) << GameModeName(mode);
    }
}

// Each place is tried with the 31 other signs, the two checksum signs included. A changed first
// sign must also read as Damaged and not as another version or mode, which holds only while the
// checksum is checked first.
TEST(ShareCode, EverySignChangedAnywhereIsCaught) {
    const std::string code = CodeOf(kDouble);
    for (std::size_t i = 0; i < code.size(); ++i)
        for (char sign : kSigns) {
            if (sign == code[i]) continue;
            std::string changed = code;
            changed[i] = sign;
            const ShareCodeRead read = ReadShareCode(changed);
            EXPECT_EQ(read.error, ShareCodeError::Damaged) << changed;
            EXPECT_FALSE(read.level) << changed;
        }
    for (std::size_t i = 0; i + 1 < code.size(); ++i) {
        std::string swapped = code;
        std::swap(swapped[i], swapped[i + 1]);
        // Swapping two equal neighbours gives the good code again, which would rightly be read
        // without an error.
        if (swapped == code) continue;
        EXPECT_EQ(ReadShareCode(swapped).error, ShareCodeError::Damaged) << swapped;
    }
}

TEST(ShareCode, DamagedAndForeignCodesAreRefusedWithTheirReason) {
    const std::string code = CodeOf(kDouble);
    // A Normal level of one goal segment 0-1 and one start segment 1-2: 8 signs, of which the
    // fifth and sixth hold the start's rank.
    const std::string tiny = CodeOf(Level(GameMode::Normal, {{0, 1}}, {{1, 2}}));
    ASSERT_EQ(tiny.size(), 8u);
    std::string startOnGoal = tiny;
    // Two zero signs make rank 0, which is segment 0-1.
    startOnGoal[4] = startOnGoal[5] = '0';  // start 0-1, the goal itself
    std::string outOfRange = tiny;
    // The signs are worth 15 and 31, so the rank is 15 * 32 + 31 = 511. The 25 grid points make 25
    // * 24 / 2 = 300 segments, whose ranks end at 299.
    outOfRange[4] = kSigns[15];
    outOfRange[5] = 'Z';  // a rank of 511 among 300 segments
    std::string newer = code;
    // The version sits above the lowest three bits of the first sign, so adding 8 raises it by one
    // and leaves the mode as it was.
    newer[0] = kSigns[std::size_t(kSigns.find(code[0]) + 8)];  // version 2
    std::string noMode = tiny;
    // The mode is held in the bits worth 2 and 4. Setting both gives 3, while the version and the
    // lowest bit stay.
    noMode[0] = kSigns[std::size_t(kSigns.find(tiny[0]) | 6)];  // mode 3

    struct Case {
        std::string name, text;
        ShareCodeError error;
        std::string problem;  // part of ShareCodeProblem's line
    };
    // The expected errors also fix the order of the checks. The link is longer than 24 signs, yet
    // it is refused for its colon, so a foreign character is reported before a wrong length. The
    // last four cases are resealed, as they would otherwise all end as Damaged.
    const Case cases[] = {
        {"empty", "", ShareCodeError::Empty, "empty"},
        {"only dashes", " - -", ShareCodeError::Empty, "empty"},
        {"cut short by one", code.substr(0, code.size() - 1), ShareCodeError::Damaged, "damaged"},
        {"cut short to its start", code.substr(0, 5), ShareCodeError::BadLength, "8 to 24"},
        {"first sign lost", code.substr(1), ShareCodeError::Damaged, "damaged"},
        {"a sign too many", code + "0", ShareCodeError::Damaged, "damaged"},
        {"far too long", code + code, ShareCodeError::BadLength, "8 to 24"},
        {"a whole page", std::string(100000, 'A'), ShareCodeError::BadLength, "8 to 24"},
        {"U is no sign", code.substr(0, 3) + "U" + code.substr(4), ShareCodeError::BadCharacter, "\"U\""},
        {"punctuation", code + "!", ShareCodeError::BadCharacter, "\"!\""},
        {"a letter of another script", "é" + code, ShareCodeError::BadCharacter, "\"é\""},
        {"a link instead of a code", "https://x/#play=" + code, ShareCodeError::BadCharacter, "\":\""},
        {"another version", Resealed(newer), ShareCodeError::OtherVersion, "another version"},
        {"no such mode", Resealed(noMode), ShareCodeError::Impossible, "no such mode"},
        {"the start is the goal", Resealed(startOnGoal), ShareCodeError::Impossible, "covers the goal"},
        {"a rank past every list", Resealed(outOfRange), ShareCodeError::Impossible, "out of range"},
    };
    for (const Case& c : cases) {
        // Only the first 40 characters are shown, or the page of 100000 would flood a failure
        // message.
        SCOPED_TRACE(c.name + ": " + c.text.substr(0, 40));
        const ShareCodeRead read = ReadShareCode(c.text);
        EXPECT_EQ(read.error, c.error);
        EXPECT_FALSE(read.level);
        EXPECT_NE(ShareCodeProblem(read).find(c.problem), std::string::npos) << ShareCodeProblem(read);
    }
}

TEST(ShareCode, LevelsThatCannotBePlayedOrDoNotFitGetNoCode) {
    std::vector<rules::Segment> many;
    // Five rows of four unit steps make 20 segments, for example 7-8 for row 1 and column 2.
    // Neighbours in a row share an end point but do not overlap, so the figure stays playable and
    // only its size can stop it.
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 4; ++col) many.push_back({row * 5 + col, row * 5 + col + 1});
    struct Case {
        std::string name;
        SharedLevel level;
        std::string reason;  // empty: playable but too big
    };
    const Case cases[] = {
        {"no goal", Level(GameMode::Normal, {}, {{0, 1}}), "goal has no segment"},
        {"no start", Level(GameMode::Copy, {{0, 1}}, {}), "start has no segment"},
        {"Double with one colour", Level(GameMode::Double, {{0, 1}}, {{2, 3}}), "second colour"},
        {"goal strokes overlap", Level(GameMode::Normal, {{0, 2}, {1, 3}}, {{10, 11}}), "goal segments 0-2 and 1-3 overlap"},
        {"start on the goal", Level(GameMode::Normal, {{0, 4}}, {{1, 2}}), "covers the goal already"},
        {"a segment off the grid", Level(GameMode::Normal, {{0, 25}}, {{1, 2}}), "leaves the grid"},
        {"twenty goal segments", Level(GameMode::Normal, many, {{5, 11}}), ""},
        {"one more than a count holds", Level(GameMode::Copy, {many.begin(), many.begin() + 16}, {{5, 11}}), ""},
        {"counts that hold, bits that do not",
         Level(GameMode::Double, {many.begin(), many.begin() + 15}, {{5, 11}, {6, 12}}, {{10, 16}, {11, 17}}), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Length 0 and a missing code go together, whether the level is unplayable or too big.
        // Only ImpossibleReason tells the two apart.
        EXPECT_EQ(ShareCodeLength(c.level), 0u);
        EXPECT_FALSE(MakeShareCode(c.level));
        if (c.reason.empty())
            EXPECT_EQ(ImpossibleReason(c.level), "");
        else
            EXPECT_NE(ImpossibleReason(c.level).find(c.reason), std::string::npos) << ImpossibleReason(c.level);
    }
    // Built directly and not through Level, so the second colour is there whatever the conversion
    // would make of it.
    const SharedLevel twoColours{GameMode::Normal, {{0, 1}}, rules::Board{{{{2, 3}}, {{5, 6}}}}};
    EXPECT_EQ(ImpossibleReason(twoColours), "this mode has one colour only");
    SharedLevel twice = kDouble;
    // Added after Level has run, so the repeated segment reaches both functions as it is.
    // ImpossibleReason names it, while MakeShareCode still gives a code, the same one as without
    // the repeat.
    twice.goal.push_back(twice.goal.front());
    EXPECT_NE(ImpossibleReason(twice).find("is there twice"), std::string::npos);
    EXPECT_EQ(MakeShareCode(twice), MakeShareCode(kDouble)) << "the code keeps the figure, drawn once";
}
