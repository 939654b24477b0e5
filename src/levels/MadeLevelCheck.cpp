/*
 * Decides whether an edited level may be shared, running the cheap structural tests before the
 * searches. The level is brought to normal form first, so the searches judge the same segments
 * that the code carries. The first failing test gives the verdict, and a search that ends without
 * an answer counts as TooHard. PlayableLevel then joins the level and the check's solution into a
 * record for the board.
 */
#include "levels/MadeLevelCheck.h"

#include "puzzles/PuzzleChecks.h"
#include "puzzles/Solver.h"

namespace {

MadeLevelCheck Refused(MadeLevelVerdict verdict) {
    MadeLevelCheck out;
    out.verdict = verdict;
    return out;
}

puzzles::Puzzle PuzzleOf(const SharedLevel& level) {
    puzzles::Puzzle p;
    p.goal_line = level.goal;
    p.init_line = level.start.sets[0];
    if (level.mode == GameMode::Double) p.init_line_2 = level.start.sets[1];
    return p;
}

}  // namespace

MadeLevelCheck CheckMadeLevel(const SharedLevel& given, const MadeLevelLimits& limits) {
    // The round trip orders the ends, sorts the lists, drops duplicates and, outside Double, drops
    // the second set.
    const SharedLevel level = ToSharedLevel(given.mode, ToLevelModule(given));
    const bool twoSets = level.mode == GameMode::Double;
    // ImpossibleReason would refuse empty lists as well; testing them first gives them verdicts of
    // their own.
    if (level.goal.empty()) return Refused(MadeLevelVerdict::NoGoal);
    if (level.start.sets[0].empty() || (twoSets && level.start.sets[1].empty())) return Refused(MadeLevelVerdict::NoStart);
    if (!ImpossibleReason(level).empty()) return Refused(MadeLevelVerdict::Impossible);
    // ImpossibleReason has already passed, so the only ground left for having no code is size.
    const auto code = MakeShareCode(level);
    if (!code) return Refused(MadeLevelVerdict::TooBig);

    puzzles::Puzzle puzzle = PuzzleOf(level);
    const puzzles::Solver solver(puzzle.goal_line);
    puzzles::SolveLimits exact;
    exact.win = puzzles::Win::Exact;
    exact.maxDepth = limits.maxBends;
    exact.maxNodes = limits.nodes;
    const puzzles::SolveResult solved = solver.Solve(puzzles::StartBoard(puzzle), exact);
    // Without a solution, only a search that ran to its end shows that none exists within
    // maxBends.
    if (!solved.solved) return Refused(solved.cutShort ? MadeLevelVerdict::TooHard : MadeLevelVerdict::Unsolvable);
    if (!solved.proven) return Refused(MadeLevelVerdict::TooHard);

    // The margin follows the level: a least of 4 bends is searched to 5.
    const puzzles::SolveResult loose = puzzles::FindLooseWin(puzzle, solved.leastBends + 1, limits.nodes);
    if (loose.solved) return Refused(MadeLevelVerdict::WrongPicture);
    if (loose.cutShort) return Refused(MadeLevelVerdict::TooHard);
    if (twoSets) {
        std::string how;
        const puzzles::OneSet alone = puzzles::OneSetAlone(puzzle, limits.nodes, how);
        if (alone == puzzles::OneSet::WinsAlone) return Refused(MadeLevelVerdict::OneColourWins);
        if (alone == puzzles::OneSet::Unproved) return Refused(MadeLevelVerdict::TooHard);
    }

    MadeLevelCheck out;
    out.leastBends = solved.leastBends;
    out.code = *code;
    puzzles::SolutionToTips(solved.solution, out.tips, out.tips2);
    return out;
}

LevelModule PlayableLevel(const SharedLevel& level, const MadeLevelCheck& check) {
    LevelModule out = ToLevelModule(level);
    auto entries = [](const std::vector<puzzles::Step>& steps) {
        LevelEntries list;
        for (const puzzles::Step& s : steps) list.push_back({s.a, s.b, s.c});
        return list;
    };
    out.tips = entries(check.tips);
    // ToLevelModule engages tips_2 for Double alone, so the second colour's hints are copied only
    // there.
    if (out.tips_2) out.tips_2 = entries(check.tips2);
    if (check.verdict == MadeLevelVerdict::Accepted) out.least_bends = check.leastBends;
    return out;
}
