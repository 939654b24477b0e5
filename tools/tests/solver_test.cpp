// The solver against the tutorial levels, against a plain breadth-first search over every
// legal bend (no bound, no pruning), and at its limits.
#include <gtest/gtest.h>

#include <set>

#include "levels/Generator.h"
#include "levels/LevelChecks.h"
#include "levels/Solver.h"

namespace {

using levels::Solver;
using rules::Board;
using Segments = std::vector<rules::Segment>;

Board Start(Segments first, Segments second = {}) { return Board{{std::move(first), std::move(second)}}; }

// Least bends by breadth-first search over all 25 targets, or -1 beyond maxDepth.
int BruteForce(const Segments& goal, const Board& start, int maxDepth, levels::Win win = levels::Win::Any) {
    auto key = [](const Board& b) {
        auto norm = [](Segments s) {
            std::vector<int> v;
            for (auto& x : s) v.push_back(std::min(x.pc1, x.pc2) * 25 + std::max(x.pc1, x.pc2));
            std::sort(v.begin(), v.end());
            return v;
        };
        auto k = norm(b.sets[0]);
        k.push_back(-1);
        for (int x : norm(b.sets[1])) k.push_back(x);
        return k;
    };
    std::vector<Board> frontier{start};
    std::set<std::vector<int>> seen{key(start)};
    for (int depth = 0; depth <= maxDepth; ++depth) {
        std::vector<Board> next;
        for (const Board& b : frontier) {
            if (rules::IsWon(b, goal) &&
                (win == levels::Win::Any || rules::IsExactDrawing(b, goal) == (win == levels::Win::Exact))) {
                return depth;
            }
            if (depth == maxDepth) continue;
            for (int set = 0; set < rules::kSetCount; ++set)
                for (const rules::Segment segment : b.sets[set])
                    for (int c = 0; c < rules::kDotCount; ++c) {
                        const rules::Move move{set, segment, c};
                        if (rules::CheckBend(b, move) != rules::Refusal::None) continue;
                        const Board n = rules::Bend(b, move);
                        if (seen.insert(key(n)).second) next.push_back(n);
                    }
        }
        frontier = std::move(next);
    }
    return -1;
}

TEST(Solver, TutorialLevels) {
    const Solver normal({{2, 8}, {8, 14}, {14, 18}, {18, 22}, {22, 16}, {16, 10}, {10, 6}, {6, 2}});
    const auto r = normal.Solve(Start({{6, 8}, {8, 18}, {16, 18}, {6, 16}}));
    EXPECT_TRUE(r.solved && r.proven);
    EXPECT_EQ(r.leastBends, 4);

    const Solver two({{6, 12}, {12, 8}, {16, 12}, {12, 18}});
    const auto d = two.Solve(Start({{6, 8}}, {{16, 18}}));
    ASSERT_TRUE(d.solved);
    EXPECT_EQ(d.leastBends, 2);
    ASSERT_EQ(d.solution.size(), 2u);
    EXPECT_EQ(d.solution[0].set, 0);  // the first set's bends come first
    EXPECT_EQ(d.solution[1].set, 1);
}

TEST(Solver, AgreesWithBreadthFirstSearchOnSmallLevels) {
    levels::Rng rng(7);
    levels::SolveLimits limits;
    int compared = 0;
    for (int attempt = 0; attempt < 200 && compared < 12; ++attempt) {
        const levels::Mode mode = attempt % 3 == 0 ? levels::Mode::Double : levels::Mode::Normal;
        auto level = levels::LevelByGrowing(mode, 1 + attempt % 3, attempt % 2 == 0, rng, limits);
        if (level && level->result.leastBends > 3) continue;
        if (!level) continue;
        const Board start = levels::StartBoard(level->file);
        const int brute = BruteForce(level->file.goal_line, start, level->result.leastBends);
        if (brute < 0) continue;
        EXPECT_EQ(level->result.leastBends, brute) << "attempt " << attempt;
        ++compared;
    }
    EXPECT_GE(compared, 8);
}

TEST(Solver, TellsExactDrawingsFromLooseWins) {
    // Goal: the top row and the right column. 1-24 bent onto 4 wins at once (1-4 lies inside the
    // top row), but the piece 0-1 is missing; drawing it takes a second bend, 1-4 onto 0.
    struct Case { const char* name; Segments goal; Board start; };
    const Case cases[] = {
        {"a short piece inside a goal segment", {{0, 4}, {4, 24}}, Start({{1, 24}})},
        {"a long segment holding goal pieces", {{1, 3}, {3, 13}}, Start({{0, 13}})},
        {"two colours", {{0, 4}, {20, 24}, {4, 24}}, Start({{1, 24}}, {{20, 23}})},
        {"the tutorial", {{6, 12}, {12, 8}, {16, 12}, {12, 18}}, Start({{6, 8}}, {{16, 18}})},
    };
    for (const Case& c : cases) {
        const Solver solver(c.goal);
        for (const levels::Win win : {levels::Win::Any, levels::Win::Exact, levels::Win::Loose}) {
            levels::SolveLimits limits;
            limits.win = win;
            limits.maxDepth = 4;
            const auto r = solver.Solve(c.start, limits);
            EXPECT_EQ(r.solved ? r.leastBends : -1, BruteForce(c.goal, c.start, 4, win))
                << c.name << ", win kind " << static_cast<int>(win);
        }
    }
}

TEST(Solver, FindsTheBendsTheBoardAllowsWhereverTheCardSits) {
    // Bending 12-14 onto 20 wins at once: the leg 12-20 only overlaps 16-8 along the diagonal.
    // The board decides that on the card-local grid, also with the card at (0, -0.78), where
    // the dots' rounded world positions would make the two cross.
    levels::LevelFile level;
    level.goal_line = {{16, 8}, {12, 20}, {14, 20}};
    level.init_line = {{16, 8}, {12, 14}};
    const Solver solver(level.goal_line);
    levels::SolveLimits limits;
    limits.maxDepth = 4;
    const auto r = solver.Solve(levels::StartBoard(level), limits);
    ASSERT_TRUE(r.solved);
    EXPECT_EQ(r.leastBends, 1);
    std::vector<levels::Step> tips2;
    levels::SolutionToTips(r.solution, level.tips, tips2);
    for (const Vector3 card : levels::kCardPositions) EXPECT_EQ(levels::ReplayHints(level, card), "");
}

TEST(Solver, ReportsTheBoundItProvedWhenCutShort) {
    // The castle of Copy mode takes 8 bends; a few hundred nodes cannot settle it.
    const Segments goal{{20, 0}, {0, 1}, {1, 6}, {6, 8}, {8, 3}, {3, 4}, {4, 24}, {24, 20}, {21, 16}, {16, 18}, {18, 23}};
    const Solver solver(goal);
    levels::SolveLimits limits;
    limits.maxNodes = 50;
    const auto r = solver.Solve(Start({{20, 24}, {0, 4}}), limits);
    EXPECT_FALSE(r.proven);
    EXPECT_FALSE(r.solved);
    EXPECT_GE(r.lowerBound, solver.LowerBound(Start({{20, 24}, {0, 4}})));
}

TEST(Solver, PrefersAShortestSolutionWhoseSegmentsArePickedAtTheirMiddles) {
    // 11-13 lies inside 10-14 with the same middle, where a press picks the shorter one. Both
    // must bend; only bending 11-13 first lets 10-14 be picked at its middle afterwards.
    const Solver solver({{10, 2}, {2, 14}, {11, 7}, {7, 13}});
    const auto r = solver.Solve(Start({{10, 14}, {11, 13}}));
    ASSERT_TRUE(r.solved);
    EXPECT_EQ(r.leastBends, 2);
    EXPECT_TRUE(r.pickable);
    ASSERT_EQ(r.solution.size(), 2u);
    EXPECT_EQ(std::minmax(r.solution[0].a, r.solution[0].b), std::minmax(11, 13));
    // With one bend to make, the only shortest solution needs a press away from the middle.
    const auto one = Solver({{10, 2}, {2, 14}, {11, 13}}).Solve(Start({{10, 14}, {11, 13}}));
    ASSERT_TRUE(one.solved);
    EXPECT_EQ(one.leastBends, 1);
    EXPECT_FALSE(one.pickable);
}

TEST(Solver, ProvesALevelUnwinnable) {
    // 5–6 can never become part of a figure that lies on the top row only.
    const Solver solver({{0, 1}});
    const auto r = solver.Solve(Start({{5, 6}, {0, 1}}));
    EXPECT_FALSE(r.solved);
    EXPECT_TRUE(r.proven);
}

}  // namespace
