// Saved progress from two copies of the game: each value merged by what it means.
#include <gtest/gtest.h>

#include "data/DataSaveModule.h"
#include "levels/DataSaveMerge.h"
#include "platform/json/RecordJson.h"

namespace {

// Writes a record through ToJson, so the expected texts have the same member order and form as the
// merged ones. Members without a parameter, such as the Double frontier and the music switch, keep
// their defaults.
std::string Record(int normal, int copy, int hints, int coins, bool sound = true) {
    DataSaveModule d;
    d.normalLevelMax = normal;
    d.copyLevelMax = copy;
    d.hintCount = hints;
    d.coinCount = coins;
    d.isSoundOn = sound;
    return ToJson(d);
}

}  // namespace

// A frontier takes the larger of the two copies' values. A balance takes theirs plus what this
// copy changed since it read the file: theirs + (mine - base). A switch follows this copy if it
// differs from the base, and the other copy otherwise.
TEST(DataSaveMerge, FrontiersByTheHigherBalancesByThisCopysOwnChanges) {
    struct Case {
        const char* what;
        std::string base, mine, theirs, merged;
    };
    // In the first case the coins are 60 + (60 - 50) = 70, and in the hint case the hints are 2 +
    // (4 - 3) = 3. Double spending gives 0 + (0 - 100), which stops at 0. With an empty base the
    // balances count from 0, so the hints are 3 + 3 = 6. In the last case 2147483640 + 40 is past
    // the int32_t range and stops at 2147483647.
    const Case cases[] = {
        {"each won a level of its own mode", Record(3, 1, 2, 50), Record(4, 1, 2, 60), Record(3, 2, 2, 60),
         Record(4, 2, 2, 70)},
        {"both won the same level: the frontier once, each copy's pay-out", Record(3, 1, 0, 0), Record(4, 1, 0, 10),
         Record(4, 1, 0, 10), Record(4, 1, 0, 20)},
        {"one bought a hint, the other used one", Record(2, 1, 3, 200), Record(2, 1, 4, 100), Record(2, 1, 2, 200),
         Record(2, 1, 3, 100)},
        {"only the other changed anything", Record(2, 1, 3, 20), Record(2, 1, 3, 20), Record(5, 3, 1, 90),
         Record(5, 3, 1, 90)},
        {"spent what the other spent too: never below nothing", Record(1, 1, 0, 100), Record(1, 1, 1, 0),
         Record(1, 1, 1, 0), Record(1, 1, 2, 0)},
        {"this copy switched the sound off", Record(1, 1, 0, 0, true), Record(1, 1, 0, 0, false),
         Record(2, 1, 0, 10, true), Record(2, 1, 0, 10, false)},
        {"the other switched it off", Record(1, 1, 0, 0, true), Record(1, 1, 0, 10, true), Record(1, 1, 0, 0, false),
         Record(1, 1, 0, 10, false)},
        {"no record when this copy read the file: a first run", "", Record(1, 1, 3, 0), Record(2, 1, 3, 10),
         Record(2, 1, 6, 10)},
        {"the other's text is no record", Record(1, 1, 0, 0), Record(2, 1, 0, 10), "not json", Record(2, 1, 0, 10)},
        // The loader read this copy's record from the same damaged text, and clamped it.
        {"a damaged base", R"({"coinCount":-5,"hintCount":"x"})", Record(1, 1, 0, 10), R"({"coinCount":-5})",
         Record(1, 1, 0, 10)},
        {"at the top of the range", Record(1, 1, 0, 2147483600), Record(1, 1, 0, 2147483640),
         Record(1, 1, 0, 2147483640), Record(1, 1, 0, 2147483647)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Comparing whole texts also catches a change to a member that the case does not mention.
        EXPECT_EQ(MergeDataSave(c.base, c.mine, c.theirs), c.merged);
    }
}

// A newer version's members of the record outlive a save by this one.
TEST(DataSaveMerge, MembersThisVersionDoesNotKnowAreKept) {
    const std::string theirs = R"({"normalLevelMax":3,"stars":[1,2,3],"coinCount":20,"theme":"dusk"})";
    const std::string record = Record(4, 1, 0, 30);
    // The unknown members follow the known ones in the order the stored text had them, so the
    // expected text is the record without its closing brace plus the two members. The coins are 20
    // + (30 - 20) = 30.
    EXPECT_EQ(MergeDataSave(theirs, record, theirs), record.substr(0, record.size() - 1) + R"(,"stars":[1,2,3],"theme":"dusk"})");
    // Nested too deep to be copied safely: the record alone (the loader kept the text aside).
    const std::string deep = R"({"coinCount":20,"deep":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // The save still goes through with its own coins; only the unknown member is left out.
    EXPECT_EQ(MergeDataSave(deep, Record(1, 1, 0, 30), deep), Record(1, 1, 0, 30));
}

// A star earned in either copy stays, whatever order or repeats the other's text holds.
TEST(DataSaveMerge, StarsMergeByUnion) {
    struct Case {
        const char* what;
        std::string base, mine, theirs, merged;
    };
    // Stands in for a record written before stars existed: a frontier and no lists.
    const std::string none = R"({"normalLevelMax":5})";
    // The result is sorted and free of repeats: [2] with [4,1,4] gives [1,2,4]. The base takes no
    // part in removing a star: in the third case star 1 is in the base and missing from the
    // other's text, and still stays. A list of the wrong kind counts as empty and does not cost
    // this copy its own stars.
    const Case cases[] = {
        {"each earned one", none, R"({"normalLevelMax":5,"normalStars":[2]})", R"({"normalLevelMax":5,"normalStars":[4]})",
         R"([2,4])"},
        {"both earned the same", none, R"({"normalLevelMax":5,"normalStars":[3]})", R"({"normalLevelMax":5,"normalStars":[3]})",
         R"([3])"},
        {"the other's written before stars", R"({"normalLevelMax":5,"normalStars":[1]})",
         R"({"normalLevelMax":5,"normalStars":[1,3]})", none, R"([1,3])"},
        {"the other's out of order, with a repeat", none, R"({"normalLevelMax":5,"normalStars":[2]})",
         R"({"normalLevelMax":5,"normalStars":[4,1,4]})", R"([1,2,4])"},
        {"the other's damaged", none, R"({"normalLevelMax":5,"normalStars":[2]})",
         R"({"normalLevelMax":5,"normalStars":"2"})", R"([2])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataSaveModule merged;
        ASSERT_TRUE(FromJson(MergeDataSave(c.base, c.mine, c.theirs), merged));
        DataSaveModule expected;
        // The case gives only the expected list, so it is wrapped in a record and read by the same
        // parser, which lets the two be compared as vectors.
        ASSERT_TRUE(FromJson(std::string(R"({"normalStars":)") + c.merged + "}", expected));
        EXPECT_EQ(merged.normalStars, expected.normalStars);
        EXPECT_TRUE(merged.copyStars.empty() && merged.doubleStars.empty()) << "each mode's own";
        EXPECT_EQ(merged.normalLevelMax, 5);
    }
    // Modes stay apart.
    DataSaveModule merged;
    // The same level number is starred in two modes here, so a list merged into the wrong mode
    // would show up.
    ASSERT_TRUE(FromJson(MergeDataSave(none, R"({"copyStars":[1]})", R"({"doubleStars":[1]})"), merged));
    EXPECT_TRUE(merged.normalStars.empty());
    EXPECT_EQ(merged.copyStars, std::vector<int32_t>{1});
    EXPECT_EQ(merged.doubleStars, std::vector<int32_t>{1});
}

// Hints used, as a count: two windows that each used some add up.
TEST(DataSaveMerge, HintsUsedAddUpAcrossCopies) {
    DataSaveModule merged;
    // The same sum as for the balances: 5 + (6 - 4) = 7. Below, an empty base counts as 0, which
    // gives 9 + (1 - 0) = 10.
    ASSERT_TRUE(FromJson(MergeDataSave(R"({"hintsUsed":4})", R"({"hintsUsed":6})", R"({"hintsUsed":5})"), merged));
    EXPECT_EQ(merged.hintsUsed, 7);
    ASSERT_TRUE(FromJson(MergeDataSave("", R"({"hintsUsed":1})", R"({"hintsUsed":9})"), merged));
    EXPECT_EQ(merged.hintsUsed, 10) << "a first run's own use on top of the other's";
}

TEST(DataSaveMerge, ShareListsAreJoinedWhicheverCopySavesFirst) {
    // Puts the two code lists into a record, the oldest code first, which is the order the cap
    // below relies on.
    auto lists = [](std::vector<std::string> made, std::vector<std::string> shared) {
        DataSaveModule d;
        d.madeByMe = std::move(made);
        d.sharedWithMe = std::move(shared);
        return ToJson(d);
    };
    // Both copies started from one shared code; this one made A and opened B, the other opened C and B.
    const std::string base = lists({}, {"S"});
    const std::string mine = lists({"A"}, {"S", "B"});
    const std::string theirs = lists({}, {"S", "C", "B"});
    DataSaveModule merged;
    ASSERT_TRUE(FromJson(MergeDataSave(base, mine, theirs), merged));
    EXPECT_EQ(merged.madeByMe, std::vector<std::string>{"A"});
    // The other's list comes first in its own order, and this copy adds only codes that are not
    // there yet: S and B are already present, so nothing is appended and B is not doubled.
    EXPECT_EQ(merged.sharedWithMe, (std::vector<std::string>{"S", "C", "B"}));

    // Past the cap the oldest go.
    std::vector<std::string> many;
    for (std::size_t i = 0; i < kMaxKeptCodes; ++i) many.push_back("T" + std::to_string(i));
    // The other's list is full already, so NEW makes one too many. T0 at the front falls out and
    // T1 becomes the oldest.
    ASSERT_TRUE(FromJson(MergeDataSave("", lists({}, {"NEW"}), lists({}, many)), merged));
    ASSERT_EQ(merged.sharedWithMe.size(), kMaxKeptCodes);
    EXPECT_EQ(merged.sharedWithMe.front(), "T1");
    EXPECT_EQ(merged.sharedWithMe.back(), "NEW");
}

namespace {

// Takes the streak and best as given and does not work them out from the days, so a case can hold
// a best from an older run that its days no longer show.
std::string Days(std::vector<int32_t> keys, int32_t streak, int32_t best) {
    DataSaveModule d;
    d.daily = DailyProgress{std::move(keys), streak, best};
    return ToJson(d);
}

DataSaveModule Read(const std::string& text) {
    DataSaveModule d;
    // EXPECT and not ASSERT, since the fatal form returns without a value and so cannot be used in
    // a function that has a result.
    EXPECT_TRUE(FromJson(text, d));
    return d;
}

}  // namespace

// The days are joined, sorted and freed of repeats, and the streak is then counted back from the
// last of them. Neither stored streak can simply be taken: two copies with a streak of 1 each, on
// 4 and 5 January, make a run of 2.
TEST(DataSaveMerge, DailyDaysByUnionWithTheStreaksWorkedOutAnew) {
    struct Case {
        const char* what;
        std::string base, mine, theirs;
        std::vector<int32_t> days;
        int32_t streak, best;
    };
    const std::string none = ToJson(DataSaveModule{});
    // The best is never lower than a stored one. The days of 30 January to 1 February make a run
    // of 3, but the best stays 5. With 4 January missing, the run ending on the 5th is 1 while the
    // best keeps the earlier 3.
    const Case cases[] = {
        {"each copy solved another day: together they make a run", none, Days({20270104}, 1, 1),
         Days({20270105}, 1, 1), {20270104, 20270105}, 2, 2},
        {"the same day from both counts once", Days({20270103}, 1, 1), Days({20270103, 20270104}, 2, 2),
         Days({20270103, 20270104}, 2, 2), {20270103, 20270104}, 2, 2},
        {"a run across a month's end, with an older best kept", none, Days({20270130, 20270131}, 2, 5),
         Days({20270201}, 1, 1), {20270130, 20270131, 20270201}, 3, 5},
        {"a gap leaves the later run the streak", none, Days({20270101, 20270102, 20270103}, 3, 3),
         Days({20270105}, 1, 1), {20270101, 20270102, 20270103, 20270105}, 1, 3},
        {"a record of before the daily puzzle keeps this copy's days", R"({"coinCount":5})",
         Days({20270104}, 1, 1), R"({"coinCount":5})", {20270104}, 1, 1},
    };
    for (const Case& c : cases) {
        const DataSaveModule merged = Read(MergeDataSave(c.base, c.mine, c.theirs));
        // The member is optional and the lines below dereference it, so a missing one has to end
        // the test here.
        ASSERT_TRUE(merged.daily) << c.what;
        EXPECT_EQ(merged.daily->solved, c.days) << c.what;
        EXPECT_EQ(merged.daily->streak, c.streak) << c.what;
        EXPECT_EQ(merged.daily->best, c.best) << c.what;
    }
    // Neither copy has played a daily puzzle: the record stays without one, as its text was.
    EXPECT_EQ(MergeDataSave(Record(1, 1, 3, 0), Record(2, 1, 3, 0), Record(1, 2, 3, 0)), Record(2, 2, 3, 0));
}
