// How deep a JSON text nests, found without parsing it: copying or writing a parsed value
// recurses once a level, so values nested deeper than kMaxKeptNesting are never kept.
#pragma once

#include <cstddef>
#include <string_view>

// Far beyond anything the game writes, and far below what the stack of a copy can take.
constexpr size_t kMaxKeptNesting = 64;

// The deepest nesting of arrays and objects in `text`; brackets inside strings do not count.
inline size_t JsonNesting(std::string_view text) {
    size_t depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}
