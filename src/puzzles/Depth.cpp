// Depth: replays of the hint's bends in other orders, and random plays of obvious bends.
#include "puzzles/Depth.h"

#include <algorithm>
#include <cmath>

#include "puzzles/Rng.h"

namespace puzzles {

namespace {

using rules::Board;
using rules::Move;

bool Won(const Board& board, const std::vector<Segment>& goal) {
    return rules::IsWon(board, goal) && rules::IsExactDrawing(board, goal);
}

bool Legal(const Board& board, const Move& move) { return rules::CheckBend(board, move) == rules::Refusal::None; }

// Random orders of the hint's bends that respect what each bend needs (its segment must exist):
// the share of them in which every bend is legal and the drawing is made. Below 1 only when one
// bend must wait for another to get out of its way.
double OrderShare(const Puzzle& level, Rng& rng) {
    std::vector<Move> moves;
    for (const Step& s : level.tips) moves.push_back(MoveOf(0, s));
    for (const Step& s : level.tips_2.value_or(std::vector<Step>{})) moves.push_back(MoveOf(1, s));
    const int plays = 300;
    int worked = 0;
    for (int play = 0; play < plays; ++play) {
        Board board = StartBoard(level);
        std::vector<Move> left = moves;
        bool legal = true;
        while (legal && !left.empty()) {
            std::vector<std::size_t> ready;
            for (std::size_t i = 0; i < left.size(); ++i)
                if (rules::FindSegment(board.sets[left[i].set], left[i].segment.pc1, left[i].segment.pc2) >= 0) ready.push_back(i);
            if (ready.empty()) break;
            const std::size_t pick = ready[static_cast<std::size_t>(rng.Below(static_cast<int>(ready.size())))];
            const Move m = left[pick];
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
            legal = Legal(board, m);
            if (legal) board = rules::Bend(board, m);
        }
        worked += legal && left.empty() && Won(board, level.goal_line) ? 1 : 0;
    }
    return static_cast<double>(worked) / plays;
}

// A bend is obvious when both its new legs are strokes of the figure: related to a goal segment
// and drawing only goal pieces.
double ObviousShare(const Puzzle& level, Rng& rng) {
    const std::vector<int> goalPieces = rules::FigureKey(level.goal_line);
    // Asked of every leg of every bend of every play: answered once per pair of dots.
    std::vector<bool> strokes(rules::kDotCount * rules::kDotCount, false);
    for (int a = 0; a < rules::kDotCount; ++a) {
        for (int b = a + 1; b < rules::kDotCount; ++b) {
            bool related = false;
            for (const Segment& g : level.goal_line) related = related || rules::IsRelated({a, b}, g);
            if (!related) continue;
            const std::vector<int> mine = rules::FigureKey({{a, b}});
            strokes[a * rules::kDotCount + b] = strokes[b * rules::kDotCount + a] =
                std::includes(goalPieces.begin(), goalPieces.end(), mine.begin(), mine.end());
        }
    }
    auto onFigure = [&](Segment s) { return bool(strokes[s.pc1 * rules::kDotCount + s.pc2]); };
    const int least = static_cast<int>(level.tips.size() + level.tips_2.value_or(std::vector<Step>{}).size());
    const int plays = 300;
    int wins = 0;
    for (int play = 0; play < plays; ++play) {
        Board board = StartBoard(level);
        for (int bend = 0; bend < least; ++bend) {
            std::vector<Move> obvious;
            for (int s = 0; s < rules::kSetCount; ++s)
                for (const Segment seg : board.sets[static_cast<std::size_t>(s)])
                    for (int c = 0; c < rules::kDotCount; ++c) {
                        if (c == seg.pc1 || c == seg.pc2 || !onFigure({seg.pc1, c}) || !onFigure({seg.pc2, c})) continue;
                        if (Legal(board, {s, seg, c})) obvious.push_back({s, seg, c});
                    }
            if (obvious.empty()) break;
            const Move m = obvious[static_cast<std::size_t>(rng.Below(static_cast<int>(obvious.size())))];
            board = rules::Bend(board, m);
            if (Won(board, level.goal_line)) {
                ++wins;
                break;
            }
        }
    }
    return static_cast<double>(wins) / plays;
}

}  // namespace

Depth MeasureDepth(const Puzzle& level, std::uint64_t seed) {
    Rng rng(seed);
    Depth d;
    d.orderShare = OrderShare(level, rng);
    d.obviousShare = ObviousShare(level, rng);
    d.score = static_cast<int>(std::lround(100 * (1 - (d.orderShare + d.obviousShare) / 2)));
    return d;
}

}  // namespace puzzles
