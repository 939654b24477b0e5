// Colours from "#RRGGBB" or "#RRGGBBAA" text.
#include "platform/core/Math.h"

#include <cstring>

namespace {
// Reads colour text two hex digits per channel; HexDigit's -1 marks a bad character, on which Hex
// drops the whole text and returns the default colour.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

Color Color::Hex(const char* text) {
    if (!text || text[0] != '#') return {};
    const size_t n = std::strlen(text + 1);
    if (n != 6 && n != 8) return {};
    float ch[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < n / 2; ++i) {
        const int hi = HexDigit(text[1 + 2 * i]), lo = HexDigit(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) return {};
        // "80" gives 8 * 16 + 0 = 128, about 0.502.
        ch[i] = float(hi * 16 + lo) / 255.0f;
    }
    return {ch[0], ch[1], ch[2], ch[3]};
}
