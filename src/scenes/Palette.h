// The game's colours: the line palette (strong, colour-blind-safe colours that read on the
// light cards), the cards, backgrounds and accents of each mode, and the text colours.
#pragma once

#include <array>
#include <utility>

#include "platform/core/Math.h"

namespace Palette {
// Orange, sky blue, blue and vermillion of the Okabe–Ito set, its bluish green turned a little
// towards teal (so that it too has colours it stays apart from), and a deeper reddish purple
// than its own, which a tritanope sees too close to the orange.
inline const std::array<Color, 6> kLineColors = {Color::Hex("#E69F00"), Color::Hex("#56B4E9"),
                                                 Color::Hex("#04998D"), Color::Hex("#0072B2"),
                                                 Color::Hex("#D55E00"), Color::Hex("#A0306E")};
// The pairs (indices into kLineColors) that may share a board, as Double mode's two sets:
// at least CIEDE2000 20 apart for everyone (the palette test). The first two, which Double
// level 1 takes, are one of them.
inline constexpr std::array<std::pair<int, int>, 8> kLinePairs = {
    {{0, 1}, {0, 2}, {0, 3}, {0, 5}, {1, 4}, {1, 5}, {2, 4}, {3, 4}}};
// Per mode (Normal, Copy, Double): background gradient top and bottom, and the card tint.
inline const std::array<Color, 3> kBackgroundTop = {Color::Hex("#2B2D6E"), Color::Hex("#0F5E6E"), Color::Hex("#7A2E5A")};
inline const std::array<Color, 3> kBackgroundBottom = {Color::Hex("#5B3FA8"), Color::Hex("#1F9CA8"), Color::Hex("#D2555B")};
// Per mode: the bars beside the picture in windows of another shape, a deep shade of the
// gradient's top.
inline const std::array<Color, 3> kBars = {Color::Hex("#1E2052"), Color::Hex("#0A4550"), Color::Hex("#5A2143")};
inline const std::array<Color, 3> kCard = {Color::Hex("#F4F1FF"), Color::Hex("#EEFBFA"), Color::Hex("#FFF3F1")};
// Per mode: the colour of buttons, badges and bars on the light cards.
inline const std::array<Color, 3> kAccent = {Color::Hex("#6A4BD6"), Color::Hex("#168C99"), Color::Hex("#D2555B")};
inline const Color kTextDark = Color::Hex("#1E1E2E");
inline const Color kTextMuted = Color::Hex("#1E1E2E").WithAlpha(0.6f);
inline const Color kTextLight{1, 1, 1, 1};
inline const Color kTextLightMuted{1, 1, 1, 0.6f};
inline const Color kDim{0, 0, 0, 0.6f};
inline const Color kCoin = Color::Hex("#F5B82E");
inline const Color kTrack = Color::Hex("#E4E0F0");  // empty progress bars, off switches
inline const Color kPopup = Color::Hex("#FFFFFF");
}  // namespace Palette
