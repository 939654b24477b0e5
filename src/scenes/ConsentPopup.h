// The consent popup template "CanvasGDPR": a card over a dimmed screen that asks whether ads
// may be personalised, with Accept, Cancle (decline) and ShowPP (privacy policy) buttons, and
// the card of the game's own privacy policy that ShowPP opens when no address is set.
#pragma once

class Engine;

inline constexpr int kConsentCanvasOrder = 900;  // above every screen, under the ads

void RegisterConsentPopup(Engine& engine);
