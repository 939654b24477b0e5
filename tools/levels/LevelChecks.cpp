// Per-level checks on the board's rules, without a scene.
#include "levels/LevelChecks.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "board/LinePick.h"

namespace levels {

namespace {

std::string Text(const Step& step) {
    return "[" + std::to_string(step.a) + ", " + std::to_string(step.b) + ", " + std::to_string(step.c) + "]";
}

bool SameSegments(std::vector<Segment> a, std::vector<Segment> b) {
    auto norm = [](std::vector<Segment>& v) {
        for (Segment& s : v)
            if (s.pc1 > s.pc2) std::swap(s.pc1, s.pc2);
        std::sort(v.begin(), v.end(), [](Segment x, Segment y) {
            return x.pc1 != y.pc1 ? x.pc1 < y.pc1 : x.pc2 < y.pc2;
        });
    };
    norm(a);
    norm(b);
    return a == b;
}

}  // namespace

std::string CardText(Vector3 card) {
    char text[64];
    std::snprintf(text, sizeof text, "card (%g, %g)", static_cast<double>(card.x), static_cast<double>(card.y));
    return text;
}

std::string ReplayHints(const LevelFile& level, Vector3 card) {
    rules::Board board = StartBoard(level);
    const std::vector<Step> scripts[rules::kSetCount] = {level.tips, level.tips_2.value_or(std::vector<Step>{})};
    const std::string at = " at " + CardText(card);
    for (int s = 0; s < rules::kSetCount; ++s) {
        const std::vector<Segment>& set = board.sets[static_cast<std::size_t>(s)];
        for (std::size_t i = 0; i < scripts[s].size(); ++i) {
            const Step& step = scripts[s][i];
            const rules::Move move = MoveOf(s, step);
            const std::string name = std::string(s == 0 ? "tips" : "tips_2") + " step " + std::to_string(i + 1) + " " + Text(step);
            const rules::Refusal refusal = rules::CheckBend(board, move);
            if (refusal == rules::Refusal::NoSuchSegment) {
                return name + ": no segment " + std::to_string(step.a) + "-" + std::to_string(step.b) + " in " +
                       (s == 0 ? "init_line" : "init_line_2") + " at that moment" + at;
            }
            const auto index = static_cast<std::size_t>(rules::FindSegment(set, step.a, step.b));
            const int picked = LinePick::PickAtMiddle(set, index, card);
            if (picked != static_cast<int>(index)) {
                std::string other = "nothing";
                if (picked >= 0) {
                    const Segment o = set[static_cast<std::size_t>(picked)];
                    other = std::to_string(o.pc1) + "-" + std::to_string(o.pc2);
                }
                return name + ": a press at the middle of " + std::to_string(step.a) + "-" + std::to_string(step.b) +
                       " picks " + other + at;
            }
            if (refusal != rules::Refusal::None) return name + " is not a legal bend" + at;
            board = rules::Bend(board, move);
        }
    }
    if (!rules::IsWon(board, level.goal_line)) return "the hint scripts do not end in a win" + at;
    if (!rules::IsExactDrawing(board, level.goal_line)) return "the hint scripts win without drawing the goal figure" + at;
    return {};
}

std::vector<std::string> CheckLevel(Mode mode, int number, const LevelFile& level) {
    std::vector<std::string> problems;
    auto ends = [&](const std::vector<Segment>& list, const char* name) {
        for (const Segment& s : list) {
            if (s.pc1 == s.pc2) problems.push_back(std::string(name) + " has a segment with equal ends " + std::to_string(s.pc1));
        }
    };
    ends(level.goal_line, "goal_line");
    ends(level.init_line, "init_line");
    if (level.init_line_2) ends(*level.init_line_2, "init_line_2");
    if (level.goal_line.empty()) problems.push_back("goal_line is empty");
    if (level.init_line.empty()) problems.push_back("init_line is empty");

    const bool twoSets = mode == Mode::Double;
    const bool hasSecond = level.init_line_2 && !level.init_line_2->empty();
    const bool hasSecondTips = level.tips_2 && !level.tips_2->empty();
    if (twoSets && (!hasSecond || !hasSecondTips)) problems.push_back("a Double level needs init_line_2 and tips_2");
    if (!twoSets && (hasSecond || hasSecondTips)) problems.push_back("only Double levels have a second set");

    if (rules::IsWon(StartBoard(level), level.goal_line)) problems.push_back("the start board is already won");
    for (const Vector3 card : kCardPositions) {
        if (const std::string replay = ReplayHints(level, card); !replay.empty()) problems.push_back(replay);
    }

    // The tutorials of level 1 script these exact boards and moves.
    if (number == 1 && mode == Mode::Normal) {
        if (!SameSegments(level.init_line, {{6, 8}, {8, 18}, {16, 18}, {6, 16}}))
            problems.push_back("Normal level 1 must start with the square 6-8-18-16 of the tutorial");
        if (level.tips != std::vector<Step>{{6, 8, 2}, {18, 8, 14}, {16, 18, 22}, {6, 16, 10}})
            problems.push_back("Normal level 1 must hint the tutorial's moves");
    }
    if (number == 1 && mode == Mode::Double) {
        if (!SameSegments(level.init_line, {{6, 8}}) || !SameSegments(level.init_line_2.value_or(std::vector<Segment>{}), {{16, 18}}))
            problems.push_back("Double level 1 must hold 6-8 in the first set and 16-18 in the second");
        if (level.tips != std::vector<Step>{{6, 8, 12}} || level.tips_2 != std::vector<Step>{{16, 18, 12}})
            problems.push_back("Double level 1 must hint the tutorial's moves");
    }
    return problems;
}

std::vector<Segment> MergeCollinear(const std::vector<Segment>& segments) {
    // Group unit pieces by line, then emit each maximal run of touching pieces as one segment.
    const std::vector<int> key = rules::FigureKey(segments);
    const std::set<int> pieces(key.begin(), key.end());
    std::vector<Segment> merged;
    std::set<int> used;
    for (int piece : pieces) {
        if (used.count(piece)) continue;
        int a = piece / 25, b = piece % 25;
        const int step = b - a;  // the same unit step all along the run (a < b)
        used.insert(piece);
        auto has = [&](int x, int y) { return x >= 0 && y < 25 && pieces.count(std::min(x, y) * 25 + std::max(x, y)); };
        const int dc = b % 5 - a % 5;
        auto inGrid = [&](int from, int to) { return to >= 0 && to < 25 && (to % 5 - from % 5) == dc; };
        while (inGrid(a - step, a) && has(a - step, a)) {
            used.insert((a - step) * 25 + a);
            a -= step;
        }
        while (inGrid(b, b + step) && has(b, b + step)) {
            used.insert(b * 25 + b + step);
            b += step;
        }
        merged.push_back({a, b});
    }
    return merged;
}

}  // namespace levels
