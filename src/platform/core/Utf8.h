// Reading UTF-8 text one code point at a time.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The code point that starts at byte `at` of `s`; `length` receives its length in bytes (a
// stray continuation byte counts as one code point of its own).
inline char32_t DecodeUtf8(std::string_view s, std::size_t at, std::size_t& length) {
    const auto lead = uint8_t(s[at]);
    length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    length = std::min(length, s.size() - at);
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (uint8_t(s[at + k]) & 0x3F);
    return c;
}
