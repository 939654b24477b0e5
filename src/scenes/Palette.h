// The game's colours: the line palette (strong, colour-blind-safe colours that read on the
// light cards), the cards and backgrounds of each mode, and the text colours.
#pragma once

#include <array>

#include "platform/core/Math.h"

namespace Palette {
// Orange, sky blue, bluish green, blue, vermillion, reddish purple.
inline const std::array<Color, 6> kLineColors = {Color::Hex("#E69F00"), Color::Hex("#56B4E9"),
                                                 Color::Hex("#009E73"), Color::Hex("#0072B2"),
                                                 Color::Hex("#D55E00"), Color::Hex("#CC79A7")};
// Per mode (Normal, Copy, Double): background gradient top and bottom, and the card tint.
inline const std::array<Color, 3> kBackgroundTop = {Color::Hex("#2B2D6E"), Color::Hex("#0F5E6E"), Color::Hex("#7A2E5A")};
inline const std::array<Color, 3> kBackgroundBottom = {Color::Hex("#5B3FA8"), Color::Hex("#1F9CA8"), Color::Hex("#D2555B")};
inline const std::array<Color, 3> kCard = {Color::Hex("#F4F1FF"), Color::Hex("#EEFBFA"), Color::Hex("#FFF3F1")};
inline const Color kTextDark = Color::Hex("#1E1E2E");
inline const Color kTextLight{1, 1, 1, 1};
inline const Color kDim{0, 0, 0, 0.6f};
}  // namespace Palette
