// The game's colours: the line palette (strong, colour-blind-safe colours that read on the
// light cards), the cards, backgrounds and accents of each mode, and the text colours.
#pragma once

#include <array>

#include "platform/core/Math.h"

namespace Palette {
// Orange, sky blue, bluish green, blue and vermillion of the Okabe–Ito set, and a deeper
// reddish purple than its own, which a tritanope sees too close to the orange. Any two stay
// at least CIEDE2000 12 apart under protanopia, deuteranopia and tritanopia (the palette test).
inline const std::array<Color, 6> kLineColors = {Color::Hex("#E69F00"), Color::Hex("#56B4E9"),
                                                 Color::Hex("#009E73"), Color::Hex("#0072B2"),
                                                 Color::Hex("#D55E00"), Color::Hex("#A0306E")};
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
