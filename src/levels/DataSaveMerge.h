// Saved progress from two copies of the game at once (two windows, two browser tabs): what
// each earned since it last read the record is kept, whichever saves first.
#pragma once

#include <string>

// The record to save, from the record as this copy last read it (`base`, empty when there was
// none), this copy's own (`mine`) and the one saved meanwhile by another (`theirs`).
// Frontiers only grow, so the higher one stands; coins and hints move by this copy's own
// gains and spendings since `base`, on top of the other's balance, and the count of hints used
// adds this copy's uses to the other's; a switch this copy changed is this copy's; the lists of
// share codes are joined, a star earned in either copy stays, and the days of daily puzzles
// solved are joined, their streaks worked out anew. Members the record does not know are kept
// from `theirs`.
std::string MergeDataSave(const std::string& base, const std::string& mine, const std::string& theirs);
