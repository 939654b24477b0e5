// A guess of a text's width before it is laid out, for boxes sized to their text: half an
// em for a letter, a whole em for a wide (East Asian) character. The label still fits the
// text to the box it gets; the guess only keeps the box near the text's size.
#pragma once

#include <string_view>

float GuessEms(std::string_view utf8);
