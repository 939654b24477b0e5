#include "platform/ui/TextWidthGuess.h"

#include "platform/core/Utf8.h"

namespace {
// Hangul, CJK, kana and full-width forms: the blocks drawn an em wide.
bool Wide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6);
}
}  // namespace

float GuessEms(std::string_view utf8) {
    float ems = 0;
    for (size_t at = 0, length = 0; at < utf8.size(); at += length) ems += Wide(DecodeUtf8(utf8, at, length)) ? 1.0f : 0.5f;
    return ems;
}
