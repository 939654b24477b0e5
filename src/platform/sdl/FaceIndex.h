// The index of the faces the browser fetches only when a text needs one: for each face file,
// the characters it has, so the game knows which face to fetch for a character before it has
// the face. A line per face: its file name, then ranges of code points in hex ("3042 4e00-4e8c").
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

using CharRanges = std::vector<std::pair<char32_t, char32_t>>;  // sorted, inclusive

// The faces listed in `file`, by file name; none when it is not there or a line is not as
// above (that line is skipped, said once in the log).
std::map<std::string, CharRanges> ReadFaceIndex(const std::string& file);

bool Covers(const CharRanges& ranges, char32_t c);
