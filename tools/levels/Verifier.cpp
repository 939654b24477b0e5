// The level verifier: load, rules of each level, distinct figures, the manifest and the rise in
// difficulty within each mode.
#include "levels/Verifier.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>

#include "levels/GameLoad.h"
#include "levels/LevelChecks.h"
#include "levels/Solver.h"
#include "levels/Symmetry.h"

namespace levels {

namespace fs = std::filesystem;

namespace {

bool SameLevel(const LevelFile& a, const LevelFile& b) {
    return a.goal_line == b.goal_line && a.init_line == b.init_line && a.tips == b.tips && a.init_line_2 == b.init_line_2 &&
           a.tips_2 == b.tips_2;
}

}  // namespace

std::vector<LoadedLevel> LoadMode(const std::string& levelDataDir, Mode mode, std::vector<std::string>& errors) {
    std::vector<LoadedLevel> levels;
    const fs::path folder = fs::path(levelDataDir) / ModeFolder(mode);
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        errors.push_back(folder.string() + ": no such folder");
        return levels;
    }
    // The board plays what the game's loader makes of the files; the tools' stricter reading
    // (arrays only, every number an id) runs beside it and must agree with it.
    const std::size_t before = errors.size();
    const std::map<int, LevelFile> loaded = LoadWithGame(levelDataDir, mode, errors);
    const bool gameStopped = errors.size() > before;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string stem = entry.path().stem().string();
        if (entry.path().extension() != ".json" || stem.rfind("Level_", 0) != 0 || stem.size() < 8 ||
            !std::all_of(stem.begin() + 6, stem.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            errors.push_back(entry.path().string() + ": a mode folder holds only Level_NN.json files");
            continue;
        }
        LoadedLevel level;
        level.mode = mode;
        level.number = std::stoi(stem.substr(6));
        level.path = entry.path().string();
        if (LevelFileName(level.number) != stem) {
            errors.push_back(level.path + ": the name should be " + LevelFileName(level.number) + ".json");
        }
        std::string error;
        const auto parsed = ReadLevel(level.path, error);
        if (!parsed) {
            errors.push_back(level.path + ": " + error);
            continue;
        }
        // Where the game's loader stopped early (already reported), the rest is checked as read here.
        const auto game = loaded.find(level.number);
        if (game == loaded.end()) {
            if (!gameStopped) errors.push_back(level.path + ": the game's loader did not load it");
            level.file = *parsed;
        } else {
            if (!SameLevel(game->second, *parsed)) {
                errors.push_back(level.path + ": the game reads other segments or steps than the strict reading");
            }
            level.file = game->second;
        }
        levels.push_back(level);
    }
    std::sort(levels.begin(), levels.end(), [](const LoadedLevel& a, const LoadedLevel& b) { return a.number < b.number; });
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

std::string OneDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// Within a page levels go by depth, so bends may fall there; from page to page the average
// rises, and the last levels are clearly harder than the first.
void CheckDifficulty(Mode mode, const std::vector<int>& difficulty, std::size_t pageSize, std::vector<std::string>& errors) {
    const std::string name = GameModeName(mode);
    double previous = 0;
    for (std::size_t page = 0; page * pageSize < difficulty.size(); ++page) {
        // Level 1 of Normal and Double is the tutorial, outside the rise.
        const std::size_t from = std::max<std::size_t>(page * pageSize, mode == Mode::Copy ? 0 : 1);
        const std::size_t to = std::min(difficulty.size(), (page + 1) * pageSize);
        if (from >= to) continue;
        double mean = 0;
        for (std::size_t i = from; i < to; ++i) mean += difficulty[i];
        mean /= static_cast<double>(to - from);
        if (page > 0 && mean + 1e-9 < previous) {
            errors.push_back(name + " page " + std::to_string(page + 1) + " needs " + OneDecimal(mean) +
                             " bends on average, fewer than page " + std::to_string(page) + " (" + OneDecimal(previous) + ")");
        }
        previous = mean;
    }
    if (difficulty.size() < 21) return;
    double early = 0, late = 0;
    for (std::size_t i = 1; i <= 10; ++i) early += difficulty[i];
    for (std::size_t i = difficulty.size() - 10; i < difficulty.size(); ++i) late += difficulty[i];
    early /= 10;
    late /= 10;
    if (late < early + 3) {
        errors.push_back(name + ": the last 10 levels need " + std::to_string(late) + " bends on average, levels 2-11 " +
                         std::to_string(early) + "; the end must be at least 3 harder");
    }
}

}  // namespace

std::vector<std::string> VerifyAll(const std::string& levelDataDir, const Manifest& manifest, const VerifyOptions& options) {
    std::vector<std::string> errors;
    for (Mode mode : {Mode::Normal, Mode::Copy, Mode::Double}) {
        const std::vector<LoadedLevel> levels = LoadMode(levelDataDir, mode, errors);
        if (static_cast<int>(levels.size()) < options.minimumLevels) {
            errors.push_back(std::string(GameModeName(mode)) + ": " + std::to_string(levels.size()) + " levels, at least " +
                             std::to_string(options.minimumLevels) + " wanted");
        }
        std::map<std::vector<int>, int> puzzles, figures;
        std::vector<int> difficulty;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const LoadedLevel& level = levels[i];
            for (const std::string& problem : CheckLevel(mode, level.number, level.file)) {
                errors.push_back(Where(level) + ": " + problem);
            }
            // Duplicates: turned, mirrored, shifted or (Double) with the colours swapped.
            const auto [puzzle, freshPuzzle] = puzzles.emplace(PuzzleKey(level.file, mode == Mode::Double), level.number);
            const auto [figure, freshFigure] = figures.emplace(GoalKey(level.file.goal_line), level.number);
            if (!freshPuzzle) {
                errors.push_back(Where(level) + ": the same puzzle as level " + std::to_string(puzzle->second) +
                                 " (turned, mirrored, shifted or with the colours swapped)");
            } else if (!freshFigure) {
                errors.push_back(Where(level) + ": the same goal figure as level " + std::to_string(figure->second) +
                                 " (up to turning, mirroring and shifting)");
            } else {
                for (std::size_t j = 0; j < i; ++j) {
                    const double shared = SharedStrokes(levels[j].file.goal_line, level.file.goal_line);
                    if (shared > options.nearDuplicateShare) {
                        errors.push_back(Where(level) + ": a near duplicate of level " + std::to_string(levels[j].number) + " (" +
                                         std::to_string(std::lround(shared * 100)) + "% of the strokes shared)");
                    }
                }
            }

            const int hints = static_cast<int>(level.file.tips.size() + level.file.tips_2.value_or(std::vector<Step>{}).size());
            const ManifestEntry* entry = manifest.Find(mode, level.number);
            if (!entry) {
                errors.push_back(Where(level) + ": not in the manifest");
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
            // A cheap check that needs no search: no script can beat the admissible bound.
            const Solver solver(level.file.goal_line);
            const int bound = solver.LowerBound({level.file.init_line, level.file.init_line_2.value_or(std::vector<Segment>{})});
            if (hints < bound || hints < entry->lowerBound) {
                errors.push_back(Where(level) + ": " + std::to_string(hints) + " hint steps, below the proven bound " +
                                 std::to_string(std::max(bound, entry->lowerBound)));
            }
            // The shortest wins must draw the figure: no wrong picture wins within one bend more.
            // The tutorials' boards are fixed; for them a wrong picture only may not be shorter.
            const bool tutorial = level.number == 1 && mode != Mode::Copy;
            const SolveResult loose = FindLooseWin(level.file, tutorial ? hints : hints + 1, options.looseNodes);
            if (loose.solved) {
                errors.push_back(Where(level) + ": " + std::to_string(loose.leastBends) +
                                 " bends win without drawing the goal figure");
            } else if (loose.cutShort) {
                errors.push_back(Where(level) + ": the search for a win without the goal figure was cut short");
            }
            // A Double level needs its colours: as one set it must take more bends, or be impossible.
            if (mode == Mode::Double && !tutorial) {
                std::vector<Segment> merged = level.file.init_line;
                const auto& second = level.file.init_line_2.value_or(std::vector<Segment>{});
                merged.insert(merged.end(), second.begin(), second.end());
                SolveLimits oneSet;
                oneSet.win = Win::Exact;
                oneSet.maxDepth = hints;
                oneSet.maxNodes = options.looseNodes;
                const SolveResult r = Solver(level.file.goal_line).Solve({merged, {}}, oneSet);
                if (r.solved) {
                    errors.push_back(Where(level) + ": as one set it takes " + std::to_string(r.leastBends) +
                                     " bends, no more than with two colours");
                }
            }
        }
        for (const ManifestEntry& e : manifest.entries) {
            if (e.mode == mode && (e.level < 1 || e.level > static_cast<int>(levels.size()))) {
                errors.push_back(std::string(GameModeName(mode)) + " level " + std::to_string(e.level) +
                                 " is in the manifest but has no file");
            }
        }
        CheckDifficulty(mode, difficulty, static_cast<std::size_t>(std::max(1, options.pageSize)), errors);
    }
    return errors;
}

}  // namespace levels
