// The level file reader and the verifier on small level folders with one fault each: each fault
// a level maker could make must be reported, and a sound folder must pass.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "levels/LevelChecks.h"
#include "levels/Verifier.h"

namespace {

namespace fs = std::filesystem;
using namespace levels;

// Level texts are first parsed, written back and compared as figures without touching the disk.
// The LevelFolder tests then write a small sound set of levels to a temporary folder, damage one
// thing and search the messages of VerifyAll for the expected words. Put keeps a level's file and
// its manifest entry in step, so a test that wants them to disagree edits manifest_ after its last
// Put. Verify reads the folder, the manifest and the options afresh on each call, so changes to
// the fixture's fields must come before it.
TEST(ParseLevel, IsStrictAboutTheFormat) {
    struct Case { const char* name; const char* text; bool ok; };
    // Numbers are judged by how they are written: 1.0 and 1e1 are whole in value but still
    // refused. Extra numbers in a segment or step and unknown members are let through, while too
    // few are not. The last par is 2 to the power 32, which would wrap to 0 if it were cut to 32
    // bits.
    const Case cases[] = {
        {"minimal", R"({"goal_line": [], "init_line": [], "tips": []})", true},
        {"extra numbers and members", R"({"goal_line": [[3, 8, 13]], "init_line": [[1, 2]], "tips": [[1, 2, 7, 9]], "x": 1})", true},
        {"missing tips", R"({"goal_line": [], "init_line": []})", false},
        {"a fraction", R"({"goal_line": [[1.0, 2]], "init_line": [], "tips": []})", false},
        {"an exponent", R"({"goal_line": [[1e1, 2]], "init_line": [], "tips": []})", false},
        {"a quoted number", R"({"goal_line": [["1", 2]], "init_line": [], "tips": []})", false},
        {"an id past 24", R"({"goal_line": [[1, 25]], "init_line": [], "tips": []})", false},
        {"a negative id", R"({"goal_line": [[-1, 2]], "init_line": [], "tips": []})", false},
        {"a short step", R"({"goal_line": [], "init_line": [], "tips": [[1, 2]]})", false},
        {"not an array", R"({"goal_line": 5, "init_line": [], "tips": []})", false},
        {"not JSON", R"({"goal_line": [)", false},
        {"a par", R"({"goal_line": [], "init_line": [], "tips": [], "least_bends": 3})", true},
        {"a par of no bends", R"({"goal_line": [], "init_line": [], "tips": [], "least_bends": 0})", false},
        {"a fractional par", R"({"goal_line": [], "init_line": [], "tips": [], "least_bends": 2.5})", false},
        {"a quoted par", R"({"goal_line": [], "init_line": [], "tips": [], "least_bends": "3"})", false},
        {"a par past 32 bits", R"({"goal_line": [], "init_line": [], "tips": [], "least_bends": 4294967296})", false},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(ParseLevel(c.text, error).has_value(), c.ok) << c.name << ": " << error;
    }
}

TEST(ParseLevel, KeepsAnAbsentSecondSetApartFromAnEmptyOne) {
    std::string error;
    const auto absent = ParseLevel(R"({"goal_line": [], "init_line": [], "tips": []})", error);
    const auto empty = ParseLevel(R"({"goal_line": [], "init_line": [], "tips": [], "init_line_2": []})", error);
    // Both must have parsed before they are dereferenced below, so this stops the test where an
    // EXPECT would go on.
    ASSERT_TRUE(absent && empty);
    EXPECT_FALSE(absent->init_line_2.has_value());
    ASSERT_TRUE(empty->init_line_2.has_value());
    EXPECT_TRUE(empty->init_line_2->empty());
    // Writing and reading again gives the same level.
    const auto again = ParseLevel(WriteLevel(*empty), error);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->init_line_2.has_value());
    // The writer must leave out a par that is not there; a placeholder such as 0 would be refused
    // on reading.
    EXPECT_FALSE(again->least_bends.has_value());
    LevelFile par = *absent;
    par.least_bends = 7;
    EXPECT_EQ(ParseLevel(WriteLevel(par), error)->least_bends, 7);
}

TEST(FigureKey, SameDrawingSameKey) {
    EXPECT_EQ(rules::FigureKey({{0, 2}}), rules::FigureKey({{0, 1}, {2, 1}}));
    EXPECT_NE(rules::FigureKey({{0, 2}}), rules::FigureKey({{0, 1}}));
    // Touching pieces of one line join, so 0-1, 1-2 and 2-3 become 0-3, and 11-12 vanishes into
    // the 10-12 that covers it.
    EXPECT_EQ(MergeCollinear({{0, 1}, {1, 2}, {2, 3}, {10, 12}, {11, 12}}), (std::vector<Segment>{{0, 3}, {10, 12}}));
    // 4-8 and 8-12 follow one diagonal and join. 3-4 shares dot 4 but runs along the row, so it
    // stays apart. The result is compared in order, with 3-4 first although it was given last.
    EXPECT_EQ(MergeCollinear({{4, 8}, {8, 12}, {3, 4}}), (std::vector<Segment>{{3, 4}, {4, 12}}));
}

// A folder of a few levels per mode that passes; each test breaks one thing.
class LevelFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The game's loader reads "LevelData/…" below an assets folder, so the levels sit in one.
        // A folder of its own: a named one would be shared with the same test of another suite
        // running at the same time (the sanitizer build's, another checkout's), which empties it.
        // A case that starts afresh calls this again; its last folder goes first.
        if (!root_.empty()) fs::remove_all(root_);
        std::string pattern = (fs::temp_directory_path() / "dotbend-levels-XXXXXX").string();
        // mkdtemp replaces the X's inside the string itself, so it needs a writable buffer. root_
        // takes the name after this check, so it is not pointed at a folder that could not be
        // made.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        dir_ = root_ / "LevelData";
        for (Mode m : {Mode::Normal, Mode::Copy, Mode::Double}) fs::create_directories(dir_ / ModeFolder(m));
        // Normal level 1 has to be the tutorial with exactly these moves: merely swapping its
        // first two hints is reported as a fault.
        Put(Mode::Normal, 1, R"({"goal_line": [[2, 8], [8, 14], [14, 18], [18, 22], [22, 16], [16, 10], [10, 6], [6, 2]],
            "init_line": [[6, 8], [8, 18], [16, 18], [6, 16]], "tips": [[6, 8, 2], [18, 8, 14], [16, 18, 22], [6, 16, 10]]})", 4);
        // The order of these calls is the order of the manifest entries, and TheManifestMustAgree
        // relies on entry 1 being this level.
        Put(Mode::Normal, 2, R"({"goal_line": [[0, 12], [12, 4]], "init_line": [[0, 4]], "tips": [[0, 4, 12]]})", 1);
        Put(Mode::Normal, 3, R"({"goal_line": [[0, 20], [20, 24]], "init_line": [[0, 24]], "tips": [[0, 24, 20]]})", 1);
        Put(Mode::Copy, 1, R"({"goal_line": [[0, 20], [20, 24]], "init_line": [[0, 24]], "tips": [[0, 24, 20]]})", 1);
        Put(Mode::Double, 1, R"({"goal_line": [[6, 12], [12, 8], [16, 12], [12, 18]], "init_line": [[6, 8]],
            "tips": [[6, 8, 12]], "init_line_2": [[16, 18]], "tips_2": [[16, 18, 12]]})", 2);
    }
    void TearDown() override { fs::remove_all(root_); }

    void Put(Mode mode, int number, const std::string& text, int least) {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before a later Verify reads it.
        std::ofstream(dir_ / ModeFolder(mode) / (LevelFileName(number) + ".json")) << text;
        // A level written twice must not leave two entries. The old one goes and the new one is
        // appended, so after a Put the last entry is the level just written.
        std::erase_if(manifest_.entries, [&](const ManifestEntry& e) { return e.mode == mode && e.level == number; });
        ManifestEntry e;
        e.mode = mode;
        e.level = number;
        // The entry claims a proven level whose hints are as short as can be. Nothing is solved
        // here: the caller's number is recorded as it is, even where it does not fit the text.
        e.proven = true;
        e.leastBends = least;
        e.lowerBound = least;
        e.hintLength = least;
        manifest_.entries.push_back(e);
    }

    std::vector<std::string> Verify() {
        VerifyOptions options;
        // Copy and Double hold one level each in the sound folder, so the least number of levels
        // must come down to 1 for it to pass.
        options.minimumLevels = 1;
        options.pageSize = pageSize_;
        options.reportedGoals = reported_;
        return VerifyAll(dir_.string(), manifest_, options);
    }

    // True when some reported problem contains the text.
    bool Reports(const std::string& text) {
        // The whole check runs again for each question, so a test can change something between two
        // calls. The match is on part of a message, which leaves other faults out of account.
        for (const std::string& e : Verify())
            if (e.find(text) != std::string::npos) return true;
        return false;
    }

    fs::path root_;
    fs::path dir_;
    // The manifest lives in memory and is handed to VerifyAll directly, not written into the
    // folder.
    Manifest manifest_;
    // At 12 the three Normal levels share one page, so no rise between pages is asked of them
    // until a test lowers this.
    int pageSize_ = 12;
    // Ids of mode goals that are not to count as errors, either plain for all modes or with a mode
    // in front, as in "Double:both-sets".
    std::vector<std::string> reported_;
};

TEST_F(LevelFolder, SoundLevelsPass) {
    // The other tests lean on this one: a message found there comes from the planted fault because
    // the untouched folder gives none.
    const auto errors = Verify();
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
}

TEST_F(LevelFolder, FaultsAreReported) {
    struct Case { const char* name; Mode mode; int number; const char* text; const char* report; };
    // Some faults differ by one step. Bending 1-24 onto 4 covers the goal's corner with 1-4 and
    // 4-24, which wins, yet the piece 0-1 is undrawn, so a script ending there has the wrong
    // picture. With 1-4 onto 0 added the script draws the goal, and the complaint becomes that one
    // bend wins sooner.
    const Case cases[] = {
        {"a won start", Mode::Normal, 2, R"({"goal_line": [[0, 4]], "init_line": [[0, 4]], "tips": []})", "already won"},
        {"equal ends", Mode::Normal, 2, R"({"goal_line": [[0, 12], [12, 4], [7, 7]], "init_line": [[0, 4]], "tips": [[0, 4, 12]]})",
         "equal ends"},
        {"a hint on a missing segment", Mode::Normal, 2, R"({"goal_line": [[0, 12], [12, 4]], "init_line": [[0, 4]], "tips": [[0, 3, 12]]})",
         "no segment 0-3"},
        {"a hint that crosses", Mode::Normal, 2,
         R"({"goal_line": [[0, 12], [12, 4], [10, 14]], "init_line": [[0, 4], [10, 14]], "tips": [[0, 4, 17]]})", "not a legal bend"},
        {"hints that do not win", Mode::Normal, 2, R"({"goal_line": [[0, 12], [12, 4]], "init_line": [[0, 4]], "tips": [[0, 4, 7]]})",
         "do not end in a win"},
        {"a second set outside Double", Mode::Copy, 1,
         R"({"goal_line": [[0, 20], [20, 24]], "init_line": [[0, 24]], "tips": [[0, 24, 20]], "init_line_2": [[1, 2]]})",
         "only Double"},
        {"tips_2 moving the first set", Mode::Double, 1,
         R"({"goal_line": [[6, 12], [12, 8], [16, 12], [12, 18]], "init_line": [[6, 8]], "tips": [],
             "init_line_2": [[16, 18]], "tips_2": [[6, 8, 12], [16, 18, 12]]})", "no segment 6-8 in init_line_2"},
        {"a tutorial board changed", Mode::Normal, 1,
         R"({"goal_line": [[2, 8], [8, 14], [14, 18], [18, 22], [22, 16], [16, 10], [10, 6], [6, 2]],
             "init_line": [[6, 8], [8, 18], [16, 18], [6, 16]], "tips": [[18, 8, 14], [6, 8, 2], [16, 18, 22], [6, 16, 10]]})",
         "tutorial's moves"},
        {"a repeated level", Mode::Normal, 3, R"({"goal_line": [[0, 12], [12, 4]], "init_line": [[0, 4]], "tips": [[0, 4, 12]]})",
         "the same puzzle as level 2"},
        {"a turned copy", Mode::Normal, 3, R"({"goal_line": [[4, 12], [12, 24]], "init_line": [[4, 24]], "tips": [[4, 24, 12]]})",
         "the same puzzle as level 2"},
        {"a mirrored figure from another start", Mode::Normal, 3,
         R"({"goal_line": [[20, 12], [12, 24]], "init_line": [[20, 7], [7, 24]], "tips": [[20, 7, 12], [7, 24, 12]]})",
         "the same goal figure as level 2"},
        {"the colours swapped and mirrored", Mode::Double, 2,
         R"({"goal_line": [[8, 12], [12, 6], [18, 12], [12, 16]], "init_line": [[18, 16]],
             "tips": [[18, 16, 12]], "init_line_2": [[8, 6]], "tips_2": [[8, 6, 12]]})", "the same puzzle as level 1"},
        {"a near duplicate: the tutorial's diamond less one stroke", Mode::Normal, 3,
         R"({"goal_line": [[2, 8], [8, 14], [14, 18], [18, 22], [22, 16], [16, 10], [10, 6]], "init_line": [[6, 2]], "tips": []})",
         "a near copy of level 1"},
        {"hints that win with another picture", Mode::Normal, 2,
         R"({"goal_line": [[0, 4], [4, 24]], "init_line": [[1, 24]], "tips": [[1, 24, 4]]})", "win without drawing the goal figure"},
        {"two colours that one set does as well", Mode::Double, 2,
         R"({"goal_line": [[0, 12], [12, 4], [20, 24]], "init_line": [[0, 4]], "tips": [[0, 4, 12]],
             "init_line_2": [[20, 24]], "tips_2": []})", "the first set alone wins in 1 bends"},
        {"a wrong picture one bend sooner", Mode::Normal, 2,
         R"({"goal_line": [[0, 4], [4, 24]], "init_line": [[1, 24]], "tips": [[1, 24, 4], [1, 4, 0]]})",
         "1 bends win without drawing the goal figure"},
        {"a float", Mode::Normal, 3, R"({"goal_line": [[20, 12.0]], "init_line": [[20, 24]], "tips": []})", "not a plain integer"},
        {"a float, as the game's loader says", Mode::Normal, 3, R"({"goal_line": [[20, 12.0]], "init_line": [[20, 24]], "tips": []})",
         "the game's loader stops at LevelData/NormalMode/Level_03.json: goal_line[0][1]"},
        {"a member the game reads as empty", Mode::Copy, 1, R"({"goal_line": [[0, 20], [20, 24]], "init_line": [[0, 24]], "tips": 5})",
         "tips is not an array"},
    };
    for (const Case& c : cases) {
        // The framework has already called SetUp once for this test. Calling it again gives each
        // case the sound files back, so one case's broken file is not on disk for the next.
        SetUp();
        // The recorded least is 1 whatever the text needs. That may add messages about the
        // manifest, which do no harm because one message is looked for.
        Put(c.mode, c.number, c.text, 1);
        EXPECT_TRUE(Reports(c.report)) << c.name;
    }
}

TEST_F(LevelFolder, AHintTheBoardAllowsWhereverTheCardSitsPasses) {
    // 12-20 and 16-8 only overlap along their diagonal. With the card at (0, -0.78) the rounded
    // world positions would make them cross; the board decides on the card-local grid and bends.
    Put(Mode::Normal, 2, R"({"goal_line": [[16, 8], [12, 20], [14, 20]], "init_line": [[16, 8], [12, 14]],
        "tips": [[12, 14, 20]]})", 1);
    reported_ = {"readable"};  // a figure made for its geometry, not to be read
    const auto errors = Verify();
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LevelFolder, AHintWhoseSegmentAPressAtItsMiddleDoesNotPickIsReported) {
    // 11-13 lies inside 10-14 with the same middle: a press there picks the shorter one, so the
    // hint on 10-14 cannot be followed by pressing where its arrow starts.
    Put(Mode::Normal, 2, R"({"goal_line": [[10, 2], [2, 14], [11, 13]], "init_line": [[10, 14], [11, 13]],
        "tips": [[10, 14, 2]]})", 1);
    const auto errors = Verify();
    // front() of an empty vector is undefined, so the test has to stop here when nothing is
    // reported.
    ASSERT_FALSE(errors.empty());
    // The whole message is compared, and it must come first. Dot 12 is the middle of both 10-14
    // and 11-13, which is why the press is ambiguous.
    EXPECT_EQ(errors.front(), "Normal Level_02: tips step 1 [10, 14, 2]: a press at the middle of 10-14 picks 11-13 at card (0, 0)");
}

TEST_F(LevelFolder, TheLevelFolderMustBeNamedAsTheGameWantsIt) {
    fs::rename(dir_, root_ / "Levels");
    // Verify passes dir_, so it has to follow the rename or the check would look at a folder that
    // is gone.
    dir_ = root_ / "Levels";
    EXPECT_TRUE(Reports("the game reads its levels from a folder named LevelData"));
    // A wrong folder name is one fault and must be told as such, without a further message that
    // the game did not load a level.
    EXPECT_FALSE(Reports("did not load it"));
}

TEST_F(LevelFolder, TheManifestMustAgree) {
    manifest_.entries[1].leastBends = 2;  // Normal level 2 hints 1 bend
    EXPECT_TRUE(Reports("the least is 2"));
    // The first disagreement is undone before the next is made, so each message answers to a
    // single wrong number.
    manifest_.entries[1].leastBends = 1;
    // The file holds one hint step, so a recorded length of 3 contradicts the file and not the
    // solver.
    manifest_.entries[1].hintLength = 3;
    EXPECT_TRUE(Reports("the manifest says 3"));
    // The file stays while its entry goes: a level on disk that the manifest does not list is an
    // error too.
    manifest_.entries.erase(manifest_.entries.begin() + 1);
    EXPECT_TRUE(Reports("not in the manifest"));
}

TEST_F(LevelFolder, AParMustBeTheSolversLeast) {
    const char* level = R"({"goal_line": [[0, 12], [12, 4]], "init_line": [[0, 4]], "tips": [[0, 4, 12]], "least_bends": %d})";
    // The par in the file changes while the manifest's least stays 1, so with a par of 2 the two
    // differ in nothing else.
    auto withPar = [&](int par) {
        char text[200];
        std::snprintf(text, sizeof text, level, par);
        Put(Mode::Normal, 2, text, 1);
    };
    withPar(1);
    EXPECT_TRUE(Verify().empty());
    withPar(2);
    EXPECT_TRUE(Reports("Normal Level_02: least_bends 2, the solver's least is 1"));
    withPar(1);
    // withPar has just put Normal level 2 at the end of the list, so back() is its entry. The par
    // of 1 is equal to the recorded least and is still refused, because a par needs a proven one.
    manifest_.entries.back().proven = false;
    EXPECT_TRUE(Reports("Normal Level_02: least_bends 1, but the solver did not prove a least"));
    // The game's loader reads the par as strictly as the tools do.
    Put(Mode::Normal, 3, R"({"goal_line": [[0, 20], [20, 24]], "init_line": [[0, 24]], "tips": [[0, 24, 20]], "least_bends": 0})", 1);
    EXPECT_TRUE(Reports("the game's loader stops at LevelData/NormalMode/Level_03.json: least_bends is 0"));
}

TEST_F(LevelFolder, NamesMustRunWithoutGaps) {
    // The files are now numbered 1, 2 and 5.
    fs::rename(dir_ / "NormalMode" / "Level_03.json", dir_ / "NormalMode" / "Level_05.json");
    EXPECT_TRUE(Reports("without gaps"));
    // The stray file is added to the folder already broken above; both faults have to show, as the
    // check does not end at the first.
    std::ofstream(dir_ / "CopyMode" / "notes.txt") << "x";
    EXPECT_TRUE(Reports("only Level_NN.json"));
}

TEST_F(LevelFolder, AModeGoalCanBeReportedOnlyForAllModesOrForOne) {
    Put(Mode::Double, 2, R"({"goal_line": [[0, 12], [12, 4], [20, 24]], "init_line": [[0, 4]], "tips": [[0, 4, 12]],
        "init_line_2": [[20, 24]], "tips_2": []})", 1);
    const std::string problem = "Double Level_02: the first set alone wins in 1 bends";
    // With the goal listed plainly or for Double the message must be gone from the errors. Listing
    // it for Copy must not excuse a Double level.
    for (const auto& [reported, fails] : std::vector<std::pair<std::vector<std::string>, bool>>{
             {{}, true}, {{"both-sets"}, false}, {{"Double:both-sets"}, false}, {{"Copy:both-sets"}, true}}) {
        reported_ = reported;
        EXPECT_EQ(Reports(problem), fails) << (reported.empty() ? "nothing reported only" : reported.front());
    }
}

TEST_F(LevelFolder, DifficultyRisesByHalfABendFromPageToPage) {
    // Pages of two: Normal level 1 is the tutorial, so page 1 is level 2, page 2 is level 3.
    pageSize_ = 2;
    // Levels 2 and 3 both need 1 bend, so the rise is 0 and falls short of the half bend asked
    // for.
    EXPECT_TRUE(Reports("Normal page 2: 1.0 bends on average, page 1 1.0"));
    Put(Mode::Normal, 2, R"({"goal_line": [[0, 6], [6, 12], [12, 8], [8, 4]], "init_line": [[0, 4]],
        "tips": [[0, 4, 12], [0, 12, 6], [12, 4, 8]]})", 3);
    // Level 2 is now recorded with 3 bends, so page 1 averages 3.0 and the unchanged level 3 makes
    // page 2 a drop.
    EXPECT_TRUE(Reports("Normal page 2: 1.0 bends on average, page 1 3.0"));
    Put(Mode::Normal, 2, R"({"goal_line": [[0, 12], [12, 4]], "init_line": [[0, 4]], "tips": [[0, 4, 12]]})", 1);
    Put(Mode::Normal, 3, R"({"goal_line": [[0, 6], [6, 12], [12, 8], [8, 4]], "init_line": [[0, 4]],
        "tips": [[0, 4, 12], [0, 12, 6], [12, 4, 8]]})", 3);
    // The two levels have changed places, 1.0 and then 3.0, a rise of 2. The shorter text matches
    // any complaint about that page, whatever its numbers.
    EXPECT_FALSE(Reports("Normal page 2"));
}

}  // namespace
