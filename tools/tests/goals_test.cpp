// The mode goals: shortest solutions counted as sets of bends, Double levels that one colour
// wins alone, and the checks over a mode's list of levels.
#include <gtest/gtest.h>

#include <algorithm>

#include "levels/Generator.h"
#include "levels/Goals.h"
#include "LevelFixture.h"

namespace {

using namespace levels;

// Small boards with hand-counted answers are put through the functions that judge one level: how
// many shortest solutions it has, whether one colour can win alone, which ideas its hints use and
// what its figure is called. The later tests skip that step and hand CheckModeGoals ready-made
// measures beside their levels, so a fault can be planted in one number. ModeFixture builds a list
// that meets the goals, a test spoils part of it, and Problems returns the messages of one goal by
// its id.
TEST(CountShortestSolutions, SetsOfBendsNotOrders) {
    // The tutorial's square to diamond: four bends in any order, one set of bends.
    const LevelFile diamond = Level({{2, 8}, {8, 14}, {14, 18}, {18, 22}, {22, 16}, {16, 10}, {10, 6}, {6, 2}},
                                    {{6, 8}, {8, 18}, {16, 18}, {6, 16}});
    // The bends are 6-8 onto 2, 8-18 onto 14, 16-18 onto 22 and 6-16 onto 10. None needs another
    // first, so their 24 orders must collapse into one.
    EXPECT_EQ(CountShortestSolutions(diamond, 4), 1);
    // An L from its diagonal: 0-24 onto 20 or onto 4 draw different figures; only 20 draws this one.
    EXPECT_EQ(CountShortestSolutions(Level({{0, 20}, {20, 24}}, {{0, 24}}), 1), 1);
    // A W from its top line: the first bend goes to 2, 6 or 8, and from 6 or 8 the rest can go two
    // ways: five sets of bends, each in several orders.
    const LevelFile w = Level({{0, 6}, {6, 2}, {2, 8}, {8, 4}}, {{0, 4}});
    EXPECT_EQ(CountShortestSolutions(w, 3), 5);
    // The third argument caps the count. Five sets exist, but with a cap of 1 the answer is 2,
    // which means "more than 1" and must not be read as an exact number.
    EXPECT_EQ(CountShortestSolutions(w, 3, 1), 2) << "counted up to the cap, plus one";
    EXPECT_EQ(CountShortestSolutions(w, 2), 0) << "no drawing in fewer bends";
}

TEST(OneSetAlone, BothColoursMustBend) {
    struct Case { const char* name; LevelFile level; OneSet answer; const char* how; };
    // A win goes by what is covered, not by how it is cut up. In the third case the first colour's
    // single 20-24 already covers the goal's 20-22 and 22-24, so bending the second colour's 0-4
    // onto 12 finishes the level without the first colour moving.
    const Case cases[] = {
        {"each colour starts off the figure", Level({{6, 12}, {12, 8}, {16, 12}, {12, 18}}, {{6, 8}}, std::vector<Segment>{{16, 18}}),
         OneSet::NeedsBoth, ""},
        {"the second colour already in place", Level({{0, 12}, {12, 4}, {20, 24}}, {{0, 4}}, std::vector<Segment>{{20, 24}}),
         OneSet::WinsAlone, "the first set alone wins in 1 bends"},
        {"the first colour holds the second's goal loosely", Level({{0, 12}, {12, 4}, {20, 22}, {22, 24}}, {{20, 24}},
                                                                    std::vector<Segment>{{0, 4}}),
         OneSet::WinsAlone, "the second set alone wins in 1 bends"},
        // The first set's 0-4 must end as a chain through 6, across its own 1-5: the search proves it.
        {"a colour in place, the other blocked by its own stroke",
         Level({{0, 12}, {12, 4}, {1, 5}}, {{0, 4}, {1, 5}}, std::vector<Segment>{{12, 4}}), OneSet::NeedsBoth, ""},
    };
    for (const Case& c : cases) {
        // A new string for each case, so the empty text expected with NeedsBoth cannot be left
        // over from the case before.
        std::string how;
        EXPECT_EQ(OneSetAlone(c.level, 1'000'000, how), c.answer) << c.name;
        EXPECT_EQ(how, c.how) << c.name;
    }
}

TEST(IdeasOf, ReadsTheHintSteps) {
    struct Case { const char* name; std::vector<Step> tips; bool order; int crossings; unsigned ideas; };
    // The dots of a step are the two ends and then the target. For 0-4, target 12 is off the line
    // and gives no idea, while 2 lies between the ends and gives kSplit. For 0-2, target 4 lies on
    // the line past an end and gives kPastEnd. Ideas of several steps are joined as bits.
    const Case cases[] = {
        {"a plain bend off the line", {{0, 4, 12}}, false, 0, 0},
        {"onto a dot inside the segment", {{0, 4, 2}}, false, 0, kSplit},
        {"onto a diagonal's own middle", {{0, 24, 12}}, false, 0, kSplit},
        {"onto its line beyond an end", {{0, 2, 4}}, false, 0, kPastEnd},
        {"beyond the end it starts from", {{2, 4, 0}}, false, 0, kPastEnd},
        {"both, in two steps", {{0, 4, 2}, {2, 4, 10}, {0, 2, 3}}, false, 0, kSplit | kPastEnd},
        {"measured order and crossings", {{0, 4, 12}}, true, 2, kOrder | kThrough},
    };
    for (const Case& c : cases) {
        // The start stays 0-4 even for steps that bend 0-2 or 2-4. The ideas come from the dots of
        // the steps, so the script need not be playable on this board.
        LevelFile level = Level({{0, 4}}, {{0, 4}});
        level.tips = c.tips;
        EXPECT_EQ(IdeasOf(level, c.order, c.crossings), c.ideas) << c.name;
    }
    LevelFile two = Level({{0, 4}}, {{0, 4}}, std::vector<Segment>{{20, 24}});
    two.tips_2 = std::vector<Step>{{20, 24, 22}};
    EXPECT_EQ(IdeasOf(two, false, 0), kSplit) << "the second colour's script counts too";
}

TEST(PictureOf, NamesTheFigureAsDrawn) {
    struct Case { const char* name; std::vector<Segment> goal; const char* picture; };
    // The second fish is the first with its columns reversed (10 becomes 14, 1 becomes 3), so a
    // mirrored drawing keeps its name. A quarter turn does not: it makes trousers into a digit.
    const Case cases[] = {
        {"a fish as drawn", {{10, 1}, {1, 13}, {13, 21}, {21, 10}, {13, 9}, {9, 19}, {19, 13}}, "fish"},
        {"a fish swimming the other way", {{14, 3}, {3, 11}, {11, 23}, {23, 14}, {11, 5}, {5, 15}, {15, 11}}, "fish"},
        {"trousers, upright", {{20, 0}, {0, 4}, {4, 24}, {2, 22}}, "trousers"},
        // The same strokes turned on their side are a 3, and read as one.
        {"trousers on their side", {{0, 4}, {4, 24}, {24, 20}, {10, 14}}, "digit 3"},
        {"an L drawn small and shifted", {{6, 16}, {16, 18}}, nullptr},
        {"a scribble", {{0, 6}, {6, 8}, {8, 19}}, nullptr},
    };
    for (const Case& c : cases) {
        const Picture* picture = PictureOf(c.goal);
        // PictureOf returns null for a figure without a name. Both sides become strings first,
        // because a std::string must not be built from a null pointer and two char pointers would
        // compare by address.
        EXPECT_EQ(picture ? picture->name : std::string("none"), std::string(c.picture ? c.picture : "none")) << c.name;
    }
    EXPECT_TRUE(PictureOf({{0, 4}, {4, 24}, {24, 20}, {10, 14}})->character);
    EXPECT_FALSE(PictureOf({{20, 0}, {0, 4}, {4, 24}, {2, 22}})->character);
}

// Twelve-level pages of a mode with the given least bends, depths, solution counts and orders.
struct ModeFixture {
    // The two lists run in parallel: entry i of both describes level i + 1, so they must keep the
    // same length and order.
    std::vector<LevelFile> levels;
    std::vector<LevelMeasures> measures;

    explicit ModeFixture(int count) {
        for (int i = 0; i < count; ++i) {
            // Distinct goals and starts, so only the goal under test can fail.
            levels.push_back(Level({{i % 24, i % 24 + 1}}, {{i / 24, 24 - i % 20}}, std::vector<Segment>{{i % 25, (i + 7) % 25}}));
            LevelMeasures m;
            // With 60 levels the five pages need 2, 3, 4, 5 and 6 bends, a steady rise with no
            // drop. Depth runs from 0 to 11 within a page and starts again at the next.
            m.least = 2 + i / 12;
            m.depth = i % 12;
            m.solutions = 3;
            m.orderMatters = true;
            m.colourCrossings = 1;
            m.symmetricGoal = true;
            m.picture = "fish";
            measures.push_back(m);
        }
    }
    std::vector<std::string> Problems(Mode mode, const std::string& id) const {
        const auto goals = CheckModeGoals(mode, levels, measures);
        const auto g = std::find_if(goals.begin(), goals.end(), [&](const GoalResult& r) { return r.id == id; });
        // An id the mode does not have yields a message instead of an empty list. A misspelt id
        // therefore fails a test that expects no problems, and ModeRules can check that a goal is
        // absent from a mode.
        return g == goals.end() ? std::vector<std::string>{"no goal " + id} : g->problems;
    }
};

TEST(CheckModeGoals, ASoundRampMeetsEveryGoal) {
    const ModeFixture mode(60);
    for (const char* id : {"page-rise", "no-drop", "one-bend", "depth-order", "tight", "order", "mirrors", "both-sets", "crossings", "taught"}) {
        const auto problems = mode.Problems(Mode::Double, id);
        EXPECT_TRUE(problems.empty()) << id << ": " << problems.front();
    }
    // These two goals are asked of other modes because neither is in every mode's list:
    // "readable", for one, does not exist in Copy.
    EXPECT_TRUE(mode.Problems(Mode::Normal, "readable").empty());
    EXPECT_TRUE(mode.Problems(Mode::Copy, "pictures").empty());
}

TEST(CheckModeGoals, EachFaultNamesWhereItIs) {
    // The spoiler is a plain function pointer, so its lambda may capture nothing and must reach
    // everything through the fixture.
    struct Case { const char* name; const char* id; void (*spoil)(ModeFixture&); const char* problem; };
    // Indexes start at 0 and the messages at 1. Index 20 is Level_21, and raising it to 7 bends
    // puts the blame on Level_22, which still has 3. Indexes 24 to 30 are seven levels of page 3,
    // which leaves 5 of 12 where order matters. Index 29 is Level_30, the sixth level of its page.
    const Case cases[] = {
        {"a flat page", "page-rise", [](ModeFixture& f) { for (int i = 12; i < 24; ++i) f.measures[i].least = 2; },
         "Copy page 2: 2.0 bends on average, page 1 2.0"},
        {"a dip after a hard level", "no-drop", [](ModeFixture& f) { f.measures[20].least = 7; },
         "Copy Level_22: 3 bends after a level of 7"},
        {"a one-bend filler", "one-bend", [](ModeFixture& f) { f.measures[4].least = 1; }, "Copy Level_05: one bend"},
        {"depth falling in a page", "depth-order", [](ModeFixture& f) { f.measures[30].depth = 0; },
         "Copy Level_31: depth 0 after depth 5"},
        {"a loose late level", "tight", [](ModeFixture& f) { f.measures[50].solutions = kMostSolutions + 1; },
         "Copy Level_51: over 100 shortest solutions"},
        {"a loose late page", "tight", [](ModeFixture& f) { for (int i = 36; i < 48; ++i) f.measures[i].solutions = 13; },
         "Copy page 4: a median of 13.0 shortest solutions"},
        {"any order works", "order", [](ModeFixture& f) { for (int i = 24; i < 31; ++i) f.measures[i].orderMatters = false; },
         "Copy page 3: order matters in 5 of 12"},
        {"a reused start", "starts", [](ModeFixture& f) { f.levels[5].init_line_2 = f.levels[9].init_line_2 = f.levels[2].init_line_2;
                                                            // Both colours are copied, since a start is the
                                                            // whole board. Indexes 2, 5 and 9 are the levels 3,
                                                            // 6 and 10 of the message.
                                                            f.levels[5].init_line = f.levels[9].init_line = f.levels[2].init_line; },
         "Copy: levels 3, 6, 10 start from one board"},
        {"a letter on page 3", "pictures", [](ModeFixture& f) { f.measures[30].picture = "letter R"; f.measures[30].character = true; },
         "Copy Level_31: letter R before page 4"},
        {"a figure no one can name", "pictures", [](ModeFixture& f) { f.measures[9].picture.clear(); },
         "Copy Level_10: a figure that is no named picture"},
        {"two new ideas at once", "taught", [](ModeFixture& f) { f.measures[13].ideas = kSplit | kPastEnd; },
         "Copy Level_14: split at its own middle first met beside another new idea"},
        {"an idea first met late in its page", "taught", [](ModeFixture& f) { f.measures[29].ideas = kOrder; f.measures[40].ideas = kOrder | kSplit; },
         "Copy Level_30: crossing order first met as level 6 of its page"},
        {"a near copy", "near-copies", [](ModeFixture& f) { f.levels[40].goal_line = {{0, 2}, {2, 12}};
                                                             // Both goals are a corner with two arms of two
                                                             // units, turned differently, and the later level is
                                                             // the one reported.
                                                             f.levels[41].goal_line = {{14, 12}, {12, 2}}; },
         "Copy Level_42: a near copy of level 41"},
    };
    for (const Case& c : cases) {
        // A new fixture for each case keeps one spoiled value from adding to the next.
        ModeFixture mode(60);
        c.spoil(mode);
        const auto problems = mode.Problems(Mode::Copy, c.id);
        // The expected message has to be among those reported, not the sole one, so a case may
        // upset its goal in more than one place.
        EXPECT_NE(std::find(problems.begin(), problems.end(), c.problem), problems.end())
            << c.name << (problems.empty() ? ": nothing reported" : ": " + problems.front());
    }
}

TEST(CheckModeGoals, ModeRules) {
    ModeFixture mode(24);
    for (int i = 0; i < 4; ++i) mode.measures[i].mirroredBoard = true;
    EXPECT_EQ(mode.Problems(Mode::Normal, "mirrors"), std::vector<std::string>{"Normal page 1: 4 mirrored boards"});
    // An empty list also proves that Copy has this goal, as a missing one would give "no goal
    // mirrors". Copy accepts the four mirrored boards that Normal refuses.
    EXPECT_TRUE(mode.Problems(Mode::Copy, "mirrors").empty());
    mode.measures[7].oneSet = OneSet::WinsAlone;
    mode.measures[7].oneSetHow = "the first set alone wins in 3 bends";
    EXPECT_EQ(mode.Problems(Mode::Double, "both-sets"), std::vector<std::string>{"Double Level_08: the first set alone wins in 3 bends"});
    for (int i = 0; i < 13; ++i) mode.measures[i].colourCrossings = 0;  // 11 of the 23 after the tutorial
    // The shortfall is one message for the mode, not one for each of the 13 levels changed.
    EXPECT_EQ(mode.Problems(Mode::Double, "crossings").size(), 1u);
    EXPECT_EQ(mode.Problems(Mode::Normal, "both-sets"), std::vector<std::string>{"no goal both-sets"});
    // Normal figures: symmetric or a named glyph such as a letter.
    mode.measures[3].symmetricGoal = mode.measures[4].symmetricGoal = false;
    mode.measures[3].picture = "letter J";
    // Levels 4 and 5 are both asymmetric now. The letter's name excuses level 4, and the cleared
    // name leaves level 5 as the one reported.
    mode.measures[4].picture.clear();
    EXPECT_EQ(mode.Problems(Mode::Normal, "readable"), std::vector<std::string>{"Normal Level_05: an asymmetric figure that is no named glyph"});
    EXPECT_EQ(mode.Problems(Mode::Copy, "readable"), std::vector<std::string>{"no goal readable"});
    // An idea taught on its own may come along with later ones.
    mode.measures[12].ideas = kSplit;
    mode.measures[13].ideas = kSplit | kOrder;
    // Level 13 brings in split alone and level 14 adds order, one new idea apiece. Order is known
    // by level 15, so the two ideas that are new there are reported, each beside the other.
    mode.measures[14].ideas = kOrder | kPastEnd | kThrough;
    EXPECT_EQ(mode.Problems(Mode::Normal, "taught"),
              (std::vector<std::string>{"Normal Level_15: bend past an end first met beside another new idea",
                                        "Normal Level_15: colours passing through first met beside another new idea"}));
}

}  // namespace
