// The full-screen house ad the desktop network shows in place of a real one: an
// interstitial card with a close control, or a rewarded card whose countdown earns the
// reward at its end. Plain state for drawing and dumps; the network reports the events.
#pragma once

#include <string>

class HouseAds {
public:
    enum class Card { None, Interstitial, Rewarded };

    struct View {
        Card card = Card::None;
        std::string adUnitId;
        float countdown = 0;        // seconds left before the reward (rewarded card only)
        bool rewardEarned = false;  // the countdown has run out
    };

    // False when a card is already up: only one full-screen ad shows at a time.
    bool Open(Card card, std::string adUnitId, float countdownSeconds);
    // Advances the countdown by `dt` seconds of real time; true in the one call in which the
    // rewarded card's countdown runs out.
    bool Tick(float dt);
    // The close control: takes the card down and says which one it was (None if no card).
    Card Close();

    const View& view() const { return view_; }
    bool showing() const { return view_.card != Card::None; }

private:
    View view_;
};

const char* HouseAdCardName(HouseAds::Card card);
