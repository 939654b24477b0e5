// dotbend_levels: make, solve, check and look at the game's levels.
//   generate  --mode M --bends K [--count N] [--seed N] [--out DIR] [--picture NAME | --from FILE] [--order-matters] [--longest-chain N]
//                                                 candidate levels of K bends (0: any), written to DIR/<mode>
//   curate    --mode M LIST                       the mode's levels, in order, from the files LIST names
//   solve     FILE... [--nodes N]                 least bends of level files, with a solution
//   verify                                        check every level against the rules and the manifest
//   goals                                         the table of the mode goals per mode, then what misses them
//   manifest  [--check] [--nodes N] [--jobs N]    re-solve every level (on every core, or N threads); write (or compare) the manifest
//   par                                           write each level's least_bends from the manifest into its file
//   show      FILE...                             draw goal and start of level files as text
//   measure   --mode M FILE...                    least bends, depth and the mode-goal measures of level files
//   sheet     --mode M [--goals-only] FILE.svg    all levels of a mode on one picture (goal and start, or the goal cards alone)
// Common: --levels DIR (default assets/LevelData), --manifest FILE (default tools/levels_manifest.json).
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "levels/Depth.h"
#include "levels/Generator.h"
#include "levels/Manifest.h"
#include "levels/LevelChecks.h"
#include "levels/Solver.h"
#include "levels/Verifier.h"

namespace fs = std::filesystem;
using namespace levels;

namespace {

struct Options {
    std::string command;
    std::vector<std::string> files;
    std::string levelsDir = "assets/LevelData";
    std::string manifestPath = "tools/levels_manifest.json";
    std::string mode = "all";
    std::uint64_t seed = 1;
    int count = 60;
    int bends = 0;
    std::string out = "build/candidates";
    std::string picture;  // generate: levels of this picture only
    std::string from;     // generate: levels cut from this level file's goal figure
    bool orderMatters = false;
    int longestChain = 0;  // generate: pictures are cut into chains of at most this many segments  // generate: write only levels where some order of the hint's bends is refused
    std::uint64_t nodes = 20'000'000;
    bool check = false;
    bool goalsOnly = false;  // sheet: the goal cards alone, as a player sees them before playing
    unsigned jobs = 0;  // threads of the manifest's solving; 0: every core
};

int Usage() {
    std::cerr << "usage: dotbend_levels generate|curate|solve|verify|goals|measure|manifest|par|show|sheet [options] [files]\n"
                 "  --levels DIR --manifest FILE --mode Normal|Copy|Double|all --bends K --seed N --count N --out DIR --picture NAME --from FILE\n"
                 "  --order-matters (generate: only levels where some order of the bends is refused)\n"
                 "  --longest-chain N (generate: cut pictures into chains of at most N segments)\n"
                 "  --goals-only (sheet: the goal cards alone, without the starts)\n"
                 "  --nodes N --check --jobs N\n";
    return 2;
}

// The options that take a value, each with where it goes.
struct ValueOption {
    const char* name;
    void (*set)(Options&, const std::string&);
};
const ValueOption kValueOptions[] = {
    {"--levels", [](Options& o, const std::string& v) { o.levelsDir = v; }},
    {"--manifest", [](Options& o, const std::string& v) { o.manifestPath = v; }},
    {"--mode", [](Options& o, const std::string& v) { o.mode = v; }},
    {"--seed", [](Options& o, const std::string& v) { o.seed = std::strtoull(v.c_str(), nullptr, 10); }},
    {"--count", [](Options& o, const std::string& v) { o.count = std::atoi(v.c_str()); }},
    {"--bends", [](Options& o, const std::string& v) { o.bends = std::atoi(v.c_str()); }},
    {"--out", [](Options& o, const std::string& v) { o.out = v; }},
    {"--picture", [](Options& o, const std::string& v) { o.picture = v; }},
    {"--from", [](Options& o, const std::string& v) { o.from = v; }},
    {"--nodes", [](Options& o, const std::string& v) { o.nodes = std::strtoull(v.c_str(), nullptr, 10); }},
    {"--longest-chain", [](Options& o, const std::string& v) { o.longestChain = std::atoi(v.c_str()); }},
    {"--jobs", [](Options& o, const std::string& v) { o.jobs = unsigned(std::strtoul(v.c_str(), nullptr, 10)); }},
};

// The options that stand alone.
struct FlagOption {
    const char* name;
    bool Options::*flag;
};
const FlagOption kFlagOptions[] = {
    {"--check", &Options::check}, {"--goals-only", &Options::goalsOnly}, {"--order-matters", &Options::orderMatters}};

bool ParseArgs(int argc, char** argv, Options& o) {
    if (argc < 2) return false;
    o.command = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto valued = std::find_if(std::begin(kValueOptions), std::end(kValueOptions),
                                         [&](const ValueOption& option) { return arg == option.name; });
        const auto flag = std::find_if(std::begin(kFlagOptions), std::end(kFlagOptions),
                                       [&](const FlagOption& option) { return arg == option.name; });
        if (valued != std::end(kValueOptions)) {
            if (i + 1 >= argc) return false;
            valued->set(o, argv[++i]);
        } else if (flag != std::end(kFlagOptions)) {
            o.*(flag->flag) = true;
        } else if (arg.rfind("--", 0) == 0) {
            return false;
        } else {
            o.files.push_back(arg);
        }
    }
    return true;
}

// An unknown name gives an empty list. Generate, Sheet and Curate require exactly one mode, and
// that single size check turns down both "all" and a misspelt name.
std::vector<Mode> ModesOf(const std::string& name) {
    if (name == "all") return {Mode::Normal, Mode::Copy, Mode::Double};
    if (auto mode = ParseMode(name)) return {*mode};
    return {};
}

// mustExist decides only what an unreadable file means: an error, or an empty manifest to start
// from. Text that does not parse gives nullopt in both cases, with the parser's message printed.
std::optional<Manifest> LoadManifest(const std::string& path, bool mustExist) {
    const auto text = ReadText(path);
    if (!text) {
        if (mustExist) std::cerr << path << ": cannot be read\n";
        return mustExist ? std::nullopt : std::optional<Manifest>(Manifest{});
    }
    std::string error;
    auto manifest = ParseManifest(*text, error);
    if (!manifest) std::cerr << path << ": " << error << "\n";
    return manifest;
}

bool WriteFile(const std::string& path, const std::string& text) {
    // Binary mode keeps the line ends as they are in the text on every platform, and truncation
    // replaces an old file whole. Opening creates no folders, so callers make them beforehand.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

std::string StepsText(const std::vector<Bend>& bends) {
    std::string text;
    for (const Bend& b : bends) {
        // The space goes in front of each bend except the first, so bends (0,1,2) and then (5,6,7)
        // of the second set read "[0,1,2] set2:[5,6,7]".
        text += (text.empty() ? "" : " ") + std::string(b.set ? "set2:" : "") + "[" + std::to_string(b.a) + "," +
                std::to_string(b.b) + "," + std::to_string(b.c) + "]";
    }
    return text;
}

// A 9 × 9 character drawing of segments: dots at even places, strokes between them.
std::vector<std::string> Draw(const std::vector<Segment>& segments, char ink) {
    std::vector<std::string> rows(9, std::string(9, ' '));
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) rows[2 * r][2 * c] = '.';
    for (const Segment& s : segments) {
        // A dot number from 0 to 24 is row * 5 + column, and doubling leaves a free place between
        // dots. Dot 7 is row 1, column 2, and lands at drawing row 2, column 4.
        int r1 = s.pc1 / 5 * 2, c1 = s.pc1 % 5 * 2, r2 = s.pc2 / 5 * 2, c2 = s.pc2 % 5 * 2;
        const int steps = std::max(std::abs(r2 - r1), std::abs(c2 - c1));
        for (int k = 0; k <= steps; ++k) {
            // A segment whose ends are the same dot has no steps; the test avoids dividing by zero
            // and the dot itself is still inked.
            const double t = steps ? static_cast<double>(k) / steps : 0;
            const double r = r1 + (r2 - r1) * t, c = c1 + (c2 - c1) * t;
            // Adding 0.5 before the cast rounds to the nearest place, which works because
            // coordinates here are never negative.
            const int ri = static_cast<int>(r + 0.5), ci = static_cast<int>(c + 0.5);
            // Only places the line meets exactly are inked. From dot 0 to dot 7 the line runs from
            // (0,0) to (2,4) in four steps: (0.5,1) and (1.5,3) are skipped, while (0,0), (1,2)
            // and (2,4) are drawn.
            if (std::abs(r - ri) < 1e-9 && std::abs(c - ci) < 1e-9) rows[ri][ci] = ink;
        }
    }
    return rows;
}

int Show(const Options& o) {
    for (const std::string& path : o.files) {
        std::string error;
        const auto level = ReadLevel(path, error);
        if (!level) {
            std::cerr << path << ": " << error << "\n";
            // The first unreadable file ends the command, unlike Solve, which goes on to the next.
            return 1;
        }
        const auto goal = Draw(level->goal_line, '#');
        const auto one = Draw(level->init_line, '1');
        // The second set is laid over a copy of the first; a place inked by both becomes '*', so
        // overlaps stay visible.
        auto both = one;
        if (level->init_line_2) {
            const auto two = Draw(*level->init_line_2, '2');
            for (int r = 0; r < 9; ++r)
                for (int c = 0; c < 9; ++c)
                    if (two[r][c] == '2') both[r][c] = both[r][c] == '1' ? '*' : '2';
        }
        std::cout << path << "\n  goal        start\n";
        for (int r = 0; r < 9; ++r) std::cout << "  " << goal[r] << "   " << both[r] << "\n";
    }
    return 0;
}

// Level cards in rows of ten: the goal figure dark, the start in the set colours.
int Sheet(const Options& o) {
    const std::vector<Mode> modes = ModesOf(o.mode);
    if (modes.size() != 1 || o.files.size() != 1) {
        std::cerr << "sheet needs --mode Normal|Copy|Double and one output file\n";
        return 2;
    }
    std::vector<std::string> errors;
    const auto levels = LoadMode(o.levelsDir, modes.front(), errors);
    for (const std::string& e : errors) std::cerr << e << "\n";
    // One card a level, ten a row; a level's start sits under its goal unless only the goals are asked.
    const int cell = 120, perRow = 10, halves = o.goalsOnly ? 1 : 2;
    const int rows = (static_cast<int>(levels.size()) + perRow - 1) / perRow;
    std::ostringstream svg;
    svg << "<svg xmlns='http://www.w3.org/2000/svg' width='" << perRow * cell << "' height='" << rows * cell * halves
        << "' style='background:#fff'>\n<rect width='100%' height='100%' fill='#fff'/>\n";
    auto lines = [&](const std::vector<Segment>& segs, int ox, int oy, const char* colour, double width) {
        for (const Segment& s : segs) {
            svg << "<line x1='" << ox + 20 + s.pc1 % 5 * 20 << "' y1='" << oy + 20 + s.pc1 / 5 * 20 << "' x2='"
                << ox + 20 + s.pc2 % 5 * 20 << "' y2='" << oy + 20 + s.pc2 / 5 * 20 << "' stroke='" << colour
                << "' stroke-width='" << width << "' stroke-linecap='round'/>\n";
        }
    };
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const int ox = static_cast<int>(i) % perRow * cell, oy = static_cast<int>(i) / perRow * cell * halves;
        for (int half = 0; half < halves; ++half)
            for (int d = 0; d < 25; ++d)
                svg << "<circle cx='" << ox + 20 + d % 5 * 20 << "' cy='" << oy + half * cell + 20 + d / 5 * 20
                    << "' r='2' fill='#bbb'/>\n";
        lines(levels[i].file.goal_line, ox, oy, "#333", 4);
        if (!o.goalsOnly) {
            lines(levels[i].file.init_line, ox, oy + cell, "#e0604a", 4);
            if (levels[i].file.init_line_2) lines(*levels[i].file.init_line_2, ox, oy + cell, "#3a8fd8", 4);
        }
        svg << "<text x='" << ox + 4 << "' y='" << oy + 12 << "' font-size='11' font-family='sans-serif'>" << levels[i].number;
        if (!o.goalsOnly) svg << " (" << levels[i].file.tips.size() + levels[i].file.tips_2.value_or(std::vector<Step>{}).size() << ")";
        svg << "</text>\n";
    }
    svg << "</svg>\n";
    return WriteFile(o.files.front(), svg.str()) ? 0 : 1;
}

// Runs `each` on every level file named; a file that cannot be read is named on stderr and
// skipped. 1 when a file could not be read or `each` said it failed, else 0.
int ForEachLevel(const Options& o, const std::function<bool(const std::string&, const LevelFile&)>& each) {
    int status = 0;
    for (const std::string& path : o.files) {
        std::string error;
        const auto level = ReadLevel(path, error);
        if (!level) std::cerr << path << ": " << error << "\n";
        if (!level || !each(path, *level)) status = 1;
    }
    return status;
}

int Solve(const Options& o) {
    return ForEachLevel(o, [&](const std::string& path, const LevelFile& level) {
        const Solver solver(level.goal_line);
        SolveLimits limits;
        limits.maxNodes = o.nodes;
        limits.win = Win::Exact;
        const SolveResult r = solver.Solve({level.init_line, level.init_line_2.value_or(std::vector<Segment>{})}, limits);
        if (r.solved) {
            std::cout << path << ": least " << r.leastBends << " bends to draw the goal: " << StepsText(r.solution) << " ("
                      << r.nodes << " nodes)"
                      << (r.pickable ? "" : "; no shortest solution bends every segment from its middle") << "\n";
            const SolveResult loose = FindLooseWin(level, r.leastBends + 1, o.nodes);
            if (loose.solved) {
                std::cout << "  but " << loose.leastBends << " bends win with another picture: " << StepsText(loose.solution) << "\n";
            }
        } else if (r.proven) {
            std::cout << path << ": the goal cannot be drawn\n";
        } else {
            std::cout << path << ": search cut short after " << r.nodes << " nodes; proven: at least " << r.lowerBound
                      << " bends\n";
        }
        return true;
    });
}

int Verify(const Options& o) {
    // Verification has nothing to compare with when the manifest is absent, so here a missing file
    // is an error.
    const auto manifest = LoadManifest(o.manifestPath, true);
    if (!manifest) return 1;
    const std::vector<std::string> errors = VerifyAll(o.levelsDir, *manifest);
    for (const std::string& e : errors) std::cerr << e << "\n";
    if (!errors.empty()) {
        std::cerr << errors.size() << " problem(s)\n";
        return 1;
    }
    std::cout << "all levels pass (" << manifest->entries.size() << " in the manifest)\n";
    return 0;
}

// A markdown table: a row per goal, a column per mode, each cell what the mode measures and
// whether it meets the goal; then every level or page that misses one.
int Goals(const Options& o) {
    const auto manifest = LoadManifest(o.manifestPath, true);
    if (!manifest) return 1;
    const std::vector<ModeGoals> modes = MeasureGoals(o.levelsDir, *manifest);
    std::vector<std::pair<std::string, std::string>> rows;  // id, goal
    for (const ModeGoals& m : modes)
        for (const GoalResult& g : m.goals)
            if (std::none_of(rows.begin(), rows.end(), [&](const auto& r) { return r.first == g.id; })) rows.emplace_back(g.id, g.goal);
    std::cout << "| goal |";
    for (const ModeGoals& m : modes) std::cout << " " << GameModeName(m.mode) << " |";
    std::cout << "\n|---|";
    for (std::size_t i = 0; i < modes.size(); ++i) std::cout << "---|";
    std::cout << "\n";
    for (const auto& [id, goal] : rows) {
        std::cout << "| " << goal << " |";
        for (const ModeGoals& m : modes) {
            const auto g = std::find_if(m.goals.begin(), m.goals.end(), [key = id](const GoalResult& r) { return r.id == key; });
            if (g == m.goals.end()) std::cout << " - |";
            else std::cout << " " << g->measured << (g->problems.empty() ? " (met)" : " (missed)") << " |";
        }
        std::cout << "\n";
    }
    int missed = 0;
    for (const ModeGoals& m : modes)
        for (const GoalResult& g : m.goals)
            for (const std::string& p : g.problems) {
                std::cout << "  " << g.id << ": " << p << "\n";
                ++missed;
            }
    return missed ? 1 : 0;
}

// A level solved for an exact drawing of its goal and measured, as the manifest records it.
GeneratedLevel Measured(const LevelFile& file, std::uint64_t nodes) {
    SolveLimits limits;
    limits.maxNodes = nodes;
    limits.win = Win::Exact;
    // The name stays empty because the levels measured here come from files. The empty depth at
    // the end is only a placeholder until the next line fills it.
    GeneratedLevel g{"", file, Solver(file.goal_line).Solve({file.init_line, file.init_line_2.value_or(std::vector<Segment>{})}, limits), {}};
    g.depth = MeasureDepth(file);
    return g;
}

// Runs work(count − 1) … work(0), each index once, on `jobs` threads (0: every core): the
// later levels, the hardest, start first, so none is left alone at the end.
template <class Work>
void OnCores(unsigned jobs, std::size_t count, Work work) {
    // Shared by all workers: each next++ hands out a different number, so no index is worked on
    // twice. With three items the numbers 0, 1, 2 become indices 2, 1, 0.
    std::atomic<std::size_t> next{0};
    // Must be declared after next. The jthreads join when this vector is destroyed, so the
    // function returns only after all work is done, and the counter outlives its users.
    std::vector<std::jthread> workers;
    // hardware_concurrency may return 0 when the number of cores is unknown; max then still gives
    // one worker.
    for (unsigned t = 0; t < (jobs ? jobs : std::max(1u, std::thread::hardware_concurrency())); ++t)
        workers.emplace_back([&] {
            // A thread ends when the number it draws reaches count, which also covers a count of
            // 0. An exception leaving work would end the whole program, since nothing catches it
            // on the thread.
            for (std::size_t i; (i = next++) < count;) work(count - 1 - i);
        });
}

int RebuildManifest(const Options& o) {
    Manifest fresh;
    std::vector<std::string> errors;
    std::vector<LoadedLevel> levels;
    for (Mode mode : ModesOf(o.mode))
        for (LoadedLevel& level : LoadMode(o.levelsDir, mode, errors)) levels.push_back(std::move(level));
    // The levels are solved independently, so they share out the cores; the report keeps their order.
    fresh.entries.resize(levels.size());
    // No lock is needed: the entries were sized beforehand and each call writes only its own slot,
    // while the levels are only read. Growing the vector inside the callback would break this.
    OnCores(o.jobs, levels.size(), [&](std::size_t i) {
        fresh.entries[i] = EntryFor(levels[i].mode, levels[i].number, Measured(levels[i].file, o.nodes));
    });
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const ManifestEntry& e = fresh.entries[i];
        std::cout << GameModeName(levels[i].mode) << " " << LevelFileName(levels[i].number) << ": "
                  << (e.proven ? "least " + std::to_string(e.leastBends) : "at least " + std::to_string(e.lowerBound) + " (search cut short)")
                  << ", hints " << e.hintLength << ", depth " << e.depth << "\n";
    }
    for (const std::string& e : errors) std::cerr << e << "\n";
    // Load errors end the command before anything is compared or written, so an incomplete set of
    // levels does not replace the manifest.
    if (!errors.empty()) return 1;
    if (o.check) {
        const auto old = LoadManifest(o.manifestPath, true);
        if (!old) return 1;
        int differences = 0;
        for (const ManifestEntry& e : fresh.entries) {
            // Entries are matched by mode and level number, not by position. One that the old
            // manifest lacks counts as a difference, and the null test must come first in the
            // condition.
            const ManifestEntry* k = old->Find(e.mode, e.level);
            if (!k || k->proven != e.proven || k->leastBends != e.leastBends || k->lowerBound != e.lowerBound ||
                k->hintLength != e.hintLength || k->depth != e.depth) {
                std::cerr << GameModeName(e.mode) << " level " << e.level << " differs from the manifest\n";
                ++differences;
            }
        }
        std::cout << (differences ? "the manifest is out of date\n" : "the solver reproduces the manifest\n");
        return differences ? 1 : 0;
    }
    // Keep the entries of modes not re-solved.
    if (o.mode != "all") {
        // A manifest that does not exist yet is acceptable here: it loads as empty and there is
        // nothing to keep.
        if (const auto old = LoadManifest(o.manifestPath, false)) {
            for (const ManifestEntry& e : old->entries)
                if (e.mode != ModesOf(o.mode).front()) fresh.entries.push_back(e);
        }
    }
    // The kept entries were appended behind the fresh ones, so sorting puts the modes back in
    // their fixed order, with levels ascending inside each.
    std::stable_sort(fresh.entries.begin(), fresh.entries.end(), [](const ManifestEntry& a, const ManifestEntry& b) {
        return a.mode != b.mode ? a.mode < b.mode : a.level < b.level;
    });
    if (!WriteFile(o.manifestPath, WriteManifest(fresh))) {
        std::cerr << o.manifestPath << ": cannot be written\n";
        return 1;
    }
    return 0;
}

// The solver's least bends, as the manifest holds them, become each level file's par; a level
// whose least is not proven loses its par. Only files whose par changes are written.
int WritePars(const Options& o) {
    const auto manifest = LoadManifest(o.manifestPath, true);
    if (!manifest) return 1;
    std::vector<std::string> errors;
    int written = 0;
    for (Mode mode : ModesOf(o.mode)) {
        for (LoadedLevel& level : LoadMode(o.levelsDir, mode, errors)) {
            const ManifestEntry* entry = manifest->Find(mode, level.number);
            if (!entry) {
                errors.push_back(level.path + ": not in the manifest (re-run: dotbend_levels manifest)");
                continue;
            }
            const std::optional<int> par = entry->proven ? std::optional<int>(entry->leastBends) : std::nullopt;
            if (level.file.least_bends == par) continue;
            level.file.least_bends = par;
            if (!WriteFile(level.path, WriteLevel(level.file))) {
                errors.push_back(level.path + ": cannot be written");
                continue;
            }
            ++written;
        }
    }
    for (const std::string& e : errors) std::cerr << e << "\n";
    std::cout << written << " level file(s) given their par\n";
    return errors.empty() ? 0 : 1;
}

// Rounds to the nearest whole number: a share of 0.256 becomes "26%".
std::string Percent(double share) { return std::to_string(std::lround(share * 100)) + "%"; }

// One line of a level's numbers, tab-separated: what a designer sorts candidates by.
std::string MeasuredLine(Mode mode, const std::string& path, const GeneratedLevel& level) {
    const Depth& d = level.depth;
    const LevelMeasures m = MeasureLevel(mode, level.file, level.result.leastBends, d.score, 200'000);
    std::ostringstream line;
    line << path << "\t" << level.result.leastBends << " bends\tdepth " << d.score << "\torders " << Percent(d.orderShare)
         << "\tobvious " << Percent(d.obviousShare) << "\tsolutions " << m.solutions << "\t"
         << (m.symmetricGoal ? "symmetric" : "asymmetric") << "\t" << (m.mirroredBoard ? "mirrored" : "unmirrored")
         << "\tcrossings " << m.colourCrossings << "\t"
         << (m.oneSet == OneSet::NeedsBoth ? "both sets" : m.oneSet == OneSet::WinsAlone ? "one set wins" : "one set unproved")
         << "\tideas";
    for (unsigned idea : kIdeas)
        if (m.ideas & idea) line << " " << IdeaName(idea);
    if (m.ideas == 0) line << " none";
    line << "\tpicture " << (m.picture.empty() ? "none" : m.picture);
    return line.str();
}

int Measure(const Options& o) {
    const std::vector<Mode> modes = ModesOf(o.mode);
    if (modes.size() != 1) {
        std::cerr << "measure needs --mode Normal|Copy|Double\n";
        return 2;
    }
    return ForEachLevel(o, [&](const std::string& path, const LevelFile& file) {
        const GeneratedLevel level = Measured(file, o.nodes);
        if (!level.result.solved) {
            std::cerr << path << ": not solved\n";
            return false;
        }
        std::cout << MeasuredLine(modes.front(), path, level) << std::endl;
        return true;
    });
}

int Generate(const Options& o) {
    const std::vector<Mode> modes = ModesOf(o.mode);
    if (modes.size() != 1 || o.bends < 0 || o.count < 1) {
        std::cerr << "generate needs --mode Normal|Copy|Double, --bends K (0: any) and a --count of 1 or more\n";
        return 2;
    }
    const Mode mode = modes.front();
    SolveLimits limits;
    limits.maxNodes = o.nodes;
    const fs::path folder = fs::path(o.out) / ModeFolder(mode);
    fs::create_directories(folder);
    bool written = true;
    int number = 0;
    std::vector<Picture> from;
    if (!o.picture.empty()) {
        for (const Picture& p : CopyPictures())
            if (p.name == o.picture) from.push_back(p);
        if (from.empty()) {
            std::cerr << o.picture << ": no such picture\n";
            return 2;
        }
    }
    if (!o.from.empty()) {
        std::string error;
        const auto level = ReadLevel(o.from, error);
        if (!level) {
            std::cerr << o.from << ": " << error << "\n";
            return 1;
        }
        Picture figure{fs::path(o.from).stem().string(), {}};
        for (const Segment& s : level->goal_line) figure.strokes.push_back({s.pc1, s.pc2});
        from.push_back(figure);
    }
    const int made = GenerateCandidates(mode, o.bends, o.count, o.seed, limits, [&](const GeneratedLevel& level) {
        if (o.orderMatters && level.depth.orderShare >= 1) return;
        const fs::path path = folder / ("b" + std::to_string(o.bends) + "_s" + std::to_string(o.seed) + "_" +
                                        std::to_string(++number) + ".json");
        if (!WriteFile(path.string(), WriteLevel(level.file))) {
            std::cerr << path.string() << ": cannot be written\n";
            written = false;
            return;
        }
        std::cout << MeasuredLine(mode, path.string(), level) << "\t" << level.name << std::endl;
    }, from, o.longestChain);
    if (made < o.count) std::cerr << GameModeName(mode) << ": " << made << " of " << o.count << " levels found\n";
    if (!written) return 1;
    return 0;
}

// The files of the list (one path a line; '#' starts a comment) become levels 1, 2, … of the mode,
// re-solved and measured for the manifest. All files are read before the mode folder is touched,
// so the list may name the mode's own levels.
int Curate(const Options& o) {
    const std::vector<Mode> modes = ModesOf(o.mode);
    if (modes.size() != 1 || o.files.size() != 1) {
        std::cerr << "curate needs --mode Normal|Copy|Double and one list file\n";
        return 2;
    }
    const Mode mode = modes.front();
    const auto list = ReadText(o.files.front());
    if (!list) {
        std::cerr << o.files.front() << ": cannot be read\n";
        return 1;
    }
    std::vector<LevelFile> chosen;
    std::istringstream lines(*list);
    for (std::string line; std::getline(lines, line);) {
        line = line.substr(0, line.find('#'));
        line.erase(0, line.find_first_not_of(" \t"));
        line.erase(line.find_last_not_of(" \t\r") + 1);
        if (line.empty()) continue;
        std::string error;
        const auto level = ReadLevel(line, error);
        if (!level) {
            std::cerr << line << ": " << error << "\n";
            return 1;
        }
        chosen.push_back(*level);
    }
    Manifest manifest = LoadManifest(o.manifestPath, false).value_or(Manifest{});
    std::erase_if(manifest.entries, [&](const ManifestEntry& e) { return e.mode == mode; });
    std::vector<ManifestEntry> entries;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        entries.push_back(EntryFor(mode, static_cast<int>(i) + 1, Measured(chosen[i], o.nodes)));
        chosen[i].least_bends = entries.back().proven ? std::optional<int>(entries.back().leastBends) : std::nullopt;
    }
    const fs::path folder = fs::path(o.levelsDir) / ModeFolder(mode);
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind("Level_", 0) == 0) fs::remove(entry.path());
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        const fs::path path = folder / (LevelFileName(static_cast<int>(i) + 1) + ".json");
        if (!WriteFile(path.string(), WriteLevel(chosen[i]))) {
            std::cerr << path.string() << ": cannot be written\n";
            return 1;
        }
    }
    manifest.entries.insert(manifest.entries.end(), entries.begin(), entries.end());
    std::stable_sort(manifest.entries.begin(), manifest.entries.end(), [](const ManifestEntry& a, const ManifestEntry& b) {
        return a.mode != b.mode ? a.mode < b.mode : a.level < b.level;
    });
    std::cout << GameModeName(mode) << ": " << chosen.size() << " levels written\n";
    return WriteFile(o.manifestPath, WriteManifest(manifest)) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ParseArgs(argc, argv, o)) return Usage();
    if (o.command == "generate") return Generate(o);
    if (o.command == "curate") return Curate(o);
    if (o.command == "solve") return Solve(o);
    if (o.command == "verify") return Verify(o);
    if (o.command == "goals") return Goals(o);
    if (o.command == "measure") return Measure(o);
    if (o.command == "manifest") return RebuildManifest(o);
    if (o.command == "par") return WritePars(o);
    if (o.command == "show") return Show(o);
    if (o.command == "sheet") return Sheet(o);
    return Usage();
}
