// Wins the level on the board by its hint script, for the SDL scene tests that show a win card:
// as it stands (a win in the par), or short of perfect: with one bend more, where a step's leg
// runs over a dot and can be bent in two, or else after a hint. Normal and Copy levels (one
// colour set).
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "board/GameControl.h"
#include "board/Line.h"
#include "board/PointCell.h"
#include "data/GameData.h"
#include "rules/Board.h"

inline std::vector<rules::Move> HintMoves() {
    std::vector<rules::Move> moves;
    for (const auto& step : gameData.currenLevelModule->tips) moves.push_back({0, {step[0], step[1]}, step[2]});
    return moves;
}

// The moves legal in turn from `board`, ending in a win; false otherwise.
inline bool Wins(rules::Board board, const std::vector<rules::Move>& moves, const std::vector<rules::Segment>& goal) {
    for (const rules::Move& m : moves) {
        if (rules::CheckBend(board, m) != rules::Refusal::None) return false;
        board = rules::Bend(board, m);
    }
    return rules::IsWon(board, goal);
}

// The hint script with one step a–b → c taken in two: a–b onto a dot m inside a–c, then m–b
// onto c, which draws the same figure one bend later.
inline std::optional<std::vector<rules::Move>> DetourMoves() {
    const GameControl& board = *GameControl::instance;
    const std::vector<rules::Move> hints = HintMoves();
    for (std::size_t i = 0; i < hints.size(); ++i) {
        const rules::Move& step = hints[i];
        for (int m = 0; m < rules::kDotCount; ++m) {
            if (m == step.segment.pc1 || m == step.target ||
                !rules::LiesInside({step.segment.pc1, m}, {step.segment.pc1, step.target}))
                continue;
            std::vector<rules::Move> moves(hints.begin(), hints.begin() + static_cast<std::ptrdiff_t>(i));
            moves.push_back({0, step.segment, m});
            moves.push_back({0, {m, step.segment.pc2}, step.target});
            moves.insert(moves.end(), hints.begin() + static_cast<std::ptrdiff_t>(i) + 1, hints.end());
            if (Wins(board.boardModel(), moves, board.goalModel())) return moves;
        }
    }
    return std::nullopt;
}

// Bends the live board's segments as the moves say; false when a segment is not there.
inline bool PlayMoves(const std::vector<rules::Move>& moves) {
    GameControl& board = *GameControl::instance;
    for (const rules::Move& m : moves) {
        Line* line = nullptr;
        for (Line* candidate : board.listLine)
            if (rules::SameDots({candidate->pc1->id, candidate->pc2->id}, m.segment)) line = candidate;
        if (!line) return false;
        line->BendOnto(board.listPointCell[static_cast<std::size_t>(m.target)]);
    }
    return true;
}

// A win that is not perfect: the detour where the level has one, else the hints after a hint.
inline bool WinShortOfPerfect() {
    if (const auto detour = DetourMoves()) return PlayMoves(*detour);
    GameControl::instance->Hint();
    return GameControl::instance->hintUsedOnLevel() && PlayMoves(HintMoves());
}
