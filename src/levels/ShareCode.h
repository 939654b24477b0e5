// Share codes: a level (its mode, goal figure and start, both colour sets in Double) as a short
// text of at most 24 letters and digits that players send each other, and back. The format is
// documented in docs/share-codes.md; a code that cannot be read changes nothing and says why.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/GameMode.h"
#include "data/LevelModule.h"
#include "rules/Board.h"

// A level as a code carries it: segments with their lower dot first, each list sorted.
struct SharedLevel {
    GameMode mode = GameMode::Normal;
    std::vector<rules::Segment> goal;
    rules::Board start;  // set 1 is used in Double only
    friend bool operator==(const SharedLevel&, const SharedLevel&) = default;
};

inline constexpr std::size_t kShareCodeMaxLength = 24;
inline constexpr std::size_t kShareCodeMinLength = 8;
// At most this many segments per list (goal, each start set): a list's count takes 4 bits.
inline constexpr std::size_t kShareCodeMaxSegments = 15;

// Why a text is no playable code, in the order the reader finds out.
enum class ShareCodeError {
    None,
    Empty,         // nothing but spaces and dashes
    BadCharacter,  // a sign outside the code's alphabet
    BadLength,     // fewer than 8 or more than 24 signs
    Damaged,       // the checksum does not match, or the bits do not end where the length says
    OtherVersion,  // made by a format this game does not know
    Impossible,    // reads, but the level cannot be played
};

struct ShareCodeRead {
    std::optional<SharedLevel> level;
    ShareCodeError error = ShareCodeError::None;
    std::string badCharacter;  // for BadCharacter: the first sign that is not in the alphabet
    std::string reason;  // for Impossible: what is wrong with the board, in English
};

// The level in the form a code carries (ends ordered, lists sorted, repeats dropped), from the
// lists of a level record.
SharedLevel ToSharedLevel(GameMode mode, const LevelModule& level);
// The level record the board builds from a shared level (no hint steps).
LevelModule ToLevelModule(const SharedLevel& level);

// What makes the level unplayable, in English, or empty when it can be played: a segment on one
// dot or off the grid, a repeated one, a set the mode does not have or lacks, goal segments that
// overlap, a start that wins already. (Start segments may cross: the shipped levels' do.)
std::string ImpossibleReason(const SharedLevel& level);

// Signs the level's code takes, or 0 when it does not fit in 24 (too big to share); the level
// is taken in its normal form (ToSharedLevel's).
std::size_t ShareCodeLength(const SharedLevel& level);
// The code of a playable level that fits; none otherwise.
std::optional<std::string> MakeShareCode(const SharedLevel& level);

// Reads a code as a player types or pastes it: lower case is upper case, O reads as 0 and I or L
// as 1, spaces and dashes are ignored.
ShareCodeRead ReadShareCode(std::string_view text);

// One line for the log and the command line, in English: why the code cannot be played.
std::string ShareCodeProblem(const ShareCodeRead& read);
