// The hint shop over the board: one hint for 100 coins, or one for a watched rewarded video;
// either returns to play, as does closing it.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Button;
class Text;

class ShopControl : public Component {
public:
    Button* bBuyBy100Coin = nullptr;  // its image is tinted by affordability
    Button* bWatchVideo = nullptr;
    Text* tDescription = nullptr;
    Text* tPrice = nullptr;  // the purchase button's label: the price in coins

    void BuyByCoin();
    void ShowVideo();
    void Close();
    // The board's coin counter, and C on the keyboard: the shop, from a level in play.
    static void OpenShop();

protected:
    // Takes the purchase button's own colour, which the tint multiplies as it would a picture's.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Color fullCol{1, 1, 1, 1};
    Color midCol{1, 1, 1, 0.5f};
    int32_t buy3HintPrice = 100;  // one purchase gives one hint
    std::function<void()> rewardAction_;
    Color buyFace_{1, 1, 1, 1};  // made on first use, shared by every video
};
