// The level verifier: load, rules of each level, distinct figures, the manifest and the mode goals.
#include "levels/Verifier.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <thread>

#include "levels/GameLoad.h"
#include "levels/LevelChecks.h"
#include "levels/Solver.h"
#include "levels/Symmetry.h"

namespace levels {

namespace fs = std::filesystem;

namespace {

// The optional fields (second set, second hints, par) match only when both readings lack them or
// both hold equal values, so an empty second list in one reading and none in the other counts as a
// difference.
bool SameLevel(const LevelFile& a, const LevelFile& b) {
    return a.goal_line == b.goal_line && a.init_line == b.init_line && a.tips == b.tips && a.init_line_2 == b.init_line_2 &&
           a.tips_2 == b.tips_2 && a.least_bends == b.least_bends;
}

}  // namespace

// Keeps going after a problem, so one run reports as much as it can. The result holds only the
// levels that could be read, sorted by number, and may be shorter than the folder's list of files.
std::vector<LoadedLevel> LoadMode(const std::string& levelDataDir, Mode mode, std::vector<std::string>& errors) {
    std::vector<LoadedLevel> levels;
    const fs::path folder = fs::path(levelDataDir) / ModeFolder(mode);
    std::error_code ec;
    // The error_code overload returns false for a missing path instead of throwing, so the mode is
    // reported and comes back empty.
    if (!fs::is_directory(folder, ec)) {
        errors.push_back(folder.string() + ": no such folder");
        return levels;
    }
    // The board plays what the game's loader makes of the files; the tools' stricter reading
    // (arrays only, every number an id) runs beside it and must agree with it.
    const std::size_t before = errors.size();
    const std::map<int, LevelFile> loaded = LoadWithGame(levelDataDir, mode, errors);
    // The caller's list may already hold problems from earlier modes, so growth during this call
    // is the signal, not whether the list is empty.
    const bool gameStopped = errors.size() > before;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string stem = entry.path().stem().string();
        // rfind with position 0 is a prefix test. "Level_" takes six characters, so a length of at
        // least 8 asks for two digits or more: Level_07 passes, Level_7 is refused. The digit test
        // starts at character 6 and relies on the tests before it.
        if (entry.path().extension() != ".json" || stem.rfind("Level_", 0) != 0 || stem.size() < 8 ||
            !std::all_of(stem.begin() + 6, stem.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            errors.push_back(entry.path().string() + ": a mode folder holds only Level_NN.json files");
            continue;
        }
        LoadedLevel level;
        level.mode = mode;
        level.number = std::stoi(stem.substr(6));
        level.path = entry.path().string();
        // Writing the number back out catches a name that parses well but is padded differently.
        // The level is still loaded, so two files can end up with one number; the numbering check
        // below then reports it.
        if (LevelFileName(level.number) != stem) {
            errors.push_back(level.path + ": the name should be " + LevelFileName(level.number) + ".json");
        }
        std::string error;
        const auto parsed = ReadLevel(level.path, error);
        // An unreadable file leaves no level behind, so the numbering check may report a gap for
        // it as well.
        if (!parsed) {
            errors.push_back(level.path + ": " + error);
            continue;
        }
        // Where the game's loader stopped early (already reported), the rest is checked as read here.
        const auto game = loaded.find(level.number);
        if (game == loaded.end()) {
            // Stays silent once the game's loader has reported a problem of its own, since every
            // file it did not reach would repeat that one cause.
            if (!gameStopped) errors.push_back(level.path + ": the game's loader did not load it");
            level.file = *parsed;
        } else {
            if (!SameLevel(game->second, *parsed)) {
                errors.push_back(level.path + ": the game reads other segments or steps than the strict reading");
            }
            // On a disagreement the game's reading wins, so the later checks judge the board that
            // is really played.
            level.file = game->second;
        }
        levels.push_back(level);
    }
    // Directory order is unspecified. The numbering check needs ascending numbers, and so do the
    // callers that compare early levels with late ones by index.
    std::sort(levels.begin(), levels.end(), [](const LoadedLevel& a, const LoadedLevel& b) { return a.number < b.number; });
    // Finds gaps and repeats alike: 1, 2, 4 reports 4 at place 3, and 1, 2, 2 reports 2 at place
    // 3. Only the first is reported, because one gap shifts every place after it.
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (levels[i].number != static_cast<int>(i) + 1) {
            errors.push_back(std::string(GameModeName(mode)) + ": level numbers must run 1, 2, … without gaps; found " +
                             std::to_string(levels[i].number) + " at place " + std::to_string(i + 1));
            break;
        }
    }
    return levels;
}

namespace {

std::string Where(const LoadedLevel& level) {
    return std::string(GameModeName(level.mode)) + " " + LevelFileName(level.number);
}

// std::to_string would print six decimals; snprintf also never writes past the buffer.
std::string OneDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// The last levels are clearly harder than the first (the rise from page to page is a mode goal).
void CheckDifficulty(Mode mode, const std::vector<int>& difficulty, std::vector<std::string>& errors) {
    // With 21 levels the early group is indices 1 to 10 and the late group 11 to 20. One level
    // fewer and index 10 would count in both.
    if (difficulty.size() < 21) return;
    double early = 0, late = 0;
    // Index 0, the first level, is left out of the early average.
    for (std::size_t i = 1; i <= 10; ++i) early += difficulty[i];
    for (std::size_t i = difficulty.size() - 10; i < difficulty.size(); ++i) late += difficulty[i];
    early /= 10;
    late /= 10;
    // An early average of 4.0 asks for at least 7.0 at the end; 6.9 is reported.
    if (late < early + 3) {
        errors.push_back(std::string(GameModeName(mode)) + ": the last 10 levels need " + OneDecimal(late) +
                         " bends on average, levels 2-11 " + OneDecimal(early) + "; the end must be at least 3 harder");
    }
}

// Measures of every level of a mode, on up to four threads: counting solutions takes a while.
std::vector<LevelMeasures> MeasureMode(Mode mode, const std::vector<LoadedLevel>& levels, const Manifest& manifest,
                                       const VerifyOptions& options) {
    std::vector<LevelMeasures> measures(levels.size());
    std::atomic<std::size_t> next{0};
    {
        // Each jthread joins when this vector is destroyed at the end of the inner block, so all
        // measures are written before the return. Without that block the return value could be
        // taken while workers still write.
        std::vector<std::jthread> workers;
        for (int t = 0; t < 4; ++t)
            workers.emplace_back([&] {
                // The atomic next++ gives each index to one worker, which writes only that element
                // of a vector already at full size, so no lock is needed and the results keep the
                // order of levels. Work is taken one level at a time, so a slow level does not
                // hold up the others.
                for (std::size_t i; (i = next++) < levels.size();) {
                    const ManifestEntry* entry = manifest.Find(mode, levels[i].number);
                    const int hints = static_cast<int>(levels[i].file.tips.size() +
                                                       levels[i].file.tips_2.value_or(std::vector<Step>{}).size());
                    // Without a manifest entry the number of hints stands in for the difficulty,
                    // as in VerifyAll, and the depth is 0.
                    measures[i] = MeasureLevel(mode, levels[i].file, entry ? entry->Difficulty() : hints,
                                               entry ? entry->depth : 0, options.oneSetNodes);
                }
            });
    }
    return measures;
}

std::vector<GoalResult> GoalsOf(Mode mode, const std::vector<LoadedLevel>& levels, const Manifest& manifest,
                                const VerifyOptions& options) {
    std::vector<LevelFile> files;
    for (const LoadedLevel& level : levels) files.push_back(level.file);
    // Files and measures are in the same order, so one index means the same level in both. The
    // page size is raised to at least 1.
    return CheckModeGoals(mode, files, MeasureMode(mode, levels, manifest, options), std::max(1, options.pageSize));
}

}  // namespace

// Problems of all modes gather in one list and nothing stops at the first. Within a mode, each
// level is checked alone and against the earlier ones, then the manifest is checked for leftover
// entries, and last come the checks on the mode as a whole.
std::vector<std::string> VerifyAll(const std::string& levelDataDir, const Manifest& manifest, const VerifyOptions& options) {
    std::vector<std::string> errors;
    for (Mode mode : {Mode::Normal, Mode::Copy, Mode::Double}) {
        const std::vector<LoadedLevel> levels = LoadMode(levelDataDir, mode, errors);
        if (static_cast<int>(levels.size()) < options.minimumLevels) {
            errors.push_back(std::string(GameModeName(mode)) + ": " + std::to_string(levels.size()) + " levels, at least " +
                             std::to_string(options.minimumLevels) + " wanted");
        }
        // Both maps lead from a key to the first level that had it. They start empty for each
        // mode, so a puzzle may appear in two modes without a report.
        std::map<std::vector<int>, int> puzzles, figures;
        std::vector<int> difficulty;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const LoadedLevel& level = levels[i];
            for (const std::string& problem : CheckLevel(mode, level.number, level.file)) {
                errors.push_back(Where(level) + ": " + problem);
            }
            // Duplicates: turned, mirrored, shifted or (Double) with the colours swapped.
            const auto [puzzle, freshPuzzle] = puzzles.emplace(PuzzleKey(level.file, mode == Mode::Double), level.number);
            // emplace leaves an existing entry alone, so a third copy is reported against the
            // first level, not the second.
            const auto [figure, freshFigure] = figures.emplace(GoalKey(level.file.goal_line), level.number);
            if (!freshPuzzle) {
                errors.push_back(Where(level) + ": the same puzzle as level " + std::to_string(puzzle->second) +
                                 " (turned, mirrored, shifted or with the colours swapped)");
            } else if (!freshFigure) {
                // Reached only when the puzzle itself is new, that is, the same figure from
                // another start; a repeated puzzle gets one message instead of two.
                errors.push_back(Where(level) + ": the same goal figure as level " + std::to_string(figure->second) +
                                 " (up to turning, mirroring and shifting)");
            }

            // In a level with two sets the hints of both add up: 5 and 4 make 9. A missing second
            // list counts as 0.
            const int hints = static_cast<int>(level.file.tips.size() + level.file.tips_2.value_or(std::vector<Step>{}).size());
            const ManifestEntry* entry = manifest.Find(mode, level.number);
            if (!entry) {
                errors.push_back(Where(level) + ": not in the manifest");
                // Pushed before the continue so that difficulty keeps one value per level and its
                // indices still match levels. The checks below need the entry and are skipped.
                difficulty.push_back(hints);
                continue;
            }
            difficulty.push_back(entry->Difficulty());
            if (entry->hintLength != hints) {
                errors.push_back(Where(level) + ": " + std::to_string(hints) + " hint steps, the manifest says " +
                                 std::to_string(entry->hintLength));
            }
            if (entry->proven && hints != entry->leastBends) {
                errors.push_back(Where(level) + ": the hints take " + std::to_string(hints) + " bends, the least is " +
                                 std::to_string(entry->leastBends));
            }
            // The par the game shows is the solver's least, as the manifest records it.
            if (const auto par = level.file.least_bends) {
                // A par is refused without a proof even when it equals the entry's least bends.
                if (!entry->proven) {
                    errors.push_back(Where(level) + ": least_bends " + std::to_string(*par) +
                                     ", but the solver did not prove a least (re-run: dotbend_levels par)");
                } else if (*par != entry->leastBends) {
                    errors.push_back(Where(level) + ": least_bends " + std::to_string(*par) + ", the solver's least is " +
                                     std::to_string(entry->leastBends) + " (re-run: dotbend_levels par)");
                }
            }
            // A cheap check that needs no search: no script can beat the admissible bound.
            const Solver solver(level.file.goal_line);
            const int bound = solver.LowerBound({level.file.init_line, level.file.init_line_2.value_or(std::vector<Segment>{})});
            // The hints must reach both the bound computed now and the one recorded in the
            // manifest. With 6 hints, a computed 5 and a recorded 7, the level is reported as
            // below 7.
            if (hints < bound || hints < entry->lowerBound) {
                errors.push_back(Where(level) + ": " + std::to_string(hints) + " hint steps, below the proven bound " +
                                 std::to_string(std::max(bound, entry->lowerBound)));
            }
            // The shortest wins must draw the figure: no wrong picture wins within one bend more.
            // The tutorials' boards are fixed; for them a wrong picture only may not be shorter.
            const bool tutorial = level.number == 1 && mode != Mode::Copy;
            // With 6 hints the search gets a limit of 7 bends, or 6 on the first level of Normal
            // and Double.
            const SolveResult loose = FindLooseWin(level.file, tutorial ? hints : hints + 1, options.looseNodes);
            if (loose.solved) {
                errors.push_back(Where(level) + ": " + std::to_string(loose.leastBends) +
                                 " bends win without drawing the goal figure");
            } else if (loose.cutShort) {
                // A search that ran out of nodes proves nothing either way, so it counts as a
                // problem rather than a pass.
                errors.push_back(Where(level) + ": the search for a win without the goal figure was cut short");
            }
        }
        // The level loop goes from files to entries; this one goes the other way. With 60 levels,
        // an entry for level 61 is reported. It relies on the numbers running from 1 without gaps,
        // which LoadMode checks.
        for (const ManifestEntry& e : manifest.entries) {
            if (e.mode == mode && (e.level < 1 || e.level > static_cast<int>(levels.size()))) {
                errors.push_back(std::string(GameModeName(mode)) + " level " + std::to_string(e.level) +
                                 " is in the manifest but has no file");
            }
        }
        CheckDifficulty(mode, difficulty, errors);
        for (const GoalResult& goal : GoalsOf(mode, levels, manifest, options)) {
            const auto& reported = options.reportedGoals;
            const std::string modeGoal = std::string(GameModeName(mode)) + ":" + goal.id;
            // A goal listed here only stays out of the errors; MeasureGoals does not look at this
            // list and still returns it.
            if (std::find(reported.begin(), reported.end(), goal.id) != reported.end() ||
                std::find(reported.begin(), reported.end(), modeGoal) != reported.end())
                continue;
            errors.insert(errors.end(), goal.problems.begin(), goal.problems.end());
        }
    }
    return errors;
}

std::vector<ModeGoals> MeasureGoals(const std::string& levelDataDir, const Manifest& manifest, const VerifyOptions& options) {
    std::vector<ModeGoals> all;
    for (Mode mode : {Mode::Normal, Mode::Copy, Mode::Double}) {
        // Load problems end in this local list and are not returned; VerifyAll is the one that
        // reports them.
        std::vector<std::string> errors;
        all.push_back({mode, GoalsOf(mode, LoadMode(levelDataDir, mode, errors), manifest, options)});
    }
    return all;
}

}  // namespace levels
