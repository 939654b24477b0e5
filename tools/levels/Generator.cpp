// Candidates for the shipped levels: the game's generator run many times from one seed, keeping
// each puzzle and (outside Copy) each goal figure once.
#include "levels/Generator.h"

#include <set>

#include "levels/Depth.h"
#include "levels/Symmetry.h"

namespace levels {

using Segments = std::vector<Segment>;

// A level counts as proven only when the solver both solved it and proved the count. Then
// leastBends and lowerBound are the same number; otherwise leastBends is -1 and only the solver's
// lower bound is kept. The hint length adds the steps of both scripts, a missing second one
// counting as empty.
ManifestEntry EntryFor(Mode mode, int number, const GeneratedLevel& level) {
    ManifestEntry e;
    e.mode = mode;
    e.level = number;
    e.proven = level.result.proven && level.result.solved;
    e.leastBends = e.proven ? level.result.leastBends : -1;
    e.lowerBound = e.proven ? level.result.leastBends : level.result.lowerBound;
    e.hintLength = static_cast<int>(level.file.tips.size() + level.file.tips_2.value_or(std::vector<Step>{}).size());
    e.depth = level.depth.score;
    return e;
}

int GenerateCandidates(Mode mode, int bends, int count, std::uint64_t seed, const SolveLimits& limits,
                       const std::function<void(const GeneratedLevel&)>& found, const std::vector<Picture>& from,
                       int longestChain) {
    // The mode shifts the seed, so one seed starts different streams for different modes.
    Rng rng(seed * 3 + static_cast<std::uint64_t>(mode));
    int made = 0;
    std::set<std::vector<int>> puzzles, figures;
    const std::vector<Picture>& pictures = from.empty() ? CopyPictures() : from;
    // Bounds the run when few candidates pass: a count of 5 gives up after 2000 attempts, so the
    // result can be below count.
    const int attempts = 400 * count;
    for (int attempt = 0; attempt < attempts && made < count; ++attempt) {
        std::optional<GeneratedLevel> level;
        if (mode == Mode::Copy || !from.empty()) {
            const Picture& picture = pictures[static_cast<std::size_t>(rng.Below(static_cast<int>(pictures.size())))];
            Segments figure;
            for (const auto& stroke : picture.strokes)
                for (std::size_t i = 0; i + 1 < stroke.size(); ++i) figure.push_back({stroke[i], stroke[i + 1]});
            // Without a longestChain, a bends of 4 draws maxChain from 1 to 6; a bends of 0 counts
            // as 6 and reaches the ceiling of 8.
            const int maxChain = 1 + rng.Below(longestChain > 0 ? longestChain : std::min(8, (bends > 0 ? bends : 6) + 2));
            level = LevelFromFigure(figure, mode, maxChain, rng, limits);
            if (level) level->name = picture.name;
        } else {
            const bool symmetric = rng.Chance(mode == Mode::Normal ? 60 : 40);
            // Half are cut afresh from the grown figure, so the start need not share its mirror.
            level = rng.Chance(50) ? LevelFromGrownFigure(mode, bends + rng.Below(3), symmetric, rng, limits)
                                   : LevelByGrowing(mode, bends + rng.Below(3), symmetric, rng, limits);
        }
        // Tested before the keys are stored, so a level with the wrong bend count does not block a
        // later one.
        if (!level || (bends > 0 && level->result.leastBends != bends)) continue;
        if (!puzzles.insert(PuzzleKey(level->file, mode == Mode::Double)).second) continue;
        if (mode != Mode::Copy && !figures.insert(GoalKey(level->file.goal_line)).second) continue;
        // Measured only for levels that are kept, and before found sees them.
        level->depth = MeasureDepth(level->file);
        found(*level);
        ++made;
    }
    return made;
}

}  // namespace levels
