// The hint shop: a card with a hint badge, the description, the "100 coins" purchase (half
// transparent when the player cannot pay), watch-a-video, and a close button.
#include "flow/ShopControl.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/HandlerTag.h"
#include "scenes/Palette.h"
#include "scenes/SceneKit.h"
#include "scenes/ScreenKit.h"
#include "scenes/Screens.h"
#include "scenes/TableText.h"

// The ShopControl goes on the root before any button is made, because the button handlers capture
// its pointer. Everything after the card hangs from the card, so positions count from the card's
// centre.
GameObject* BuildShopPopup(Engine& engine, Transform& canvas) {
    GameObject* root = SceneKit::ScreenRoot(engine, canvas, "Shop");
    auto* shop = root->AddComponent<ShopControl>();
    Transform& at = root->transform();

    Image* card = ScreenKit::Card(engine, at, "ShopCard", {0, 0}, {860, 900}, Palette::kPopup, 64);
    Transform& c = card->transform();
    // Centred on the card's top edge: the card is 900 high, so its edge is at y = 450 and half of
    // the 210 disc stands out above it.
    Image* badge = ScreenKit::Icon(engine, c, "ShopBadge", {0, 450}, 210, ShapeKind::Disc, Palette::kCoin);
    ScreenKit::Icon(engine, badge->transform(), "ShopBadgeIcon", {0, 0}, 120, ShapeKind::IconHint, Palette::kTextLight);
    FillFromTable(*SceneKit::Label(engine, c, "ShopTitle", {0, 270}, {700, 110}, "Hints", 84, Palette::kTextDark, true),
                  LanguageKey::hints_title);
    Text* description = SceneKit::Label(engine, c, "tDescription", {0, 125}, {700, 170}, "", 44, Palette::kTextMuted);

    // PillButton hands back each button's label through these pointers. The video label is then
    // filled from the text table, while the price label goes to the shop as tPrice and gets no
    // table key here.
    Text* buyLabel = nullptr;
    Text* videoLabel = nullptr;
    Button* buy = ScreenKit::PillButton(engine, c, "BuyByCoin", {0, -80}, {640, 150}, "100 coins", 58,
                                        Color::Hex("#E69F00"), Palette::kTextLight, ShapeKind::Coin,
                                        [shop] { shop->BuyByCoin(); }, &buyLabel);
    Button* video = ScreenKit::PillButton(engine, c, "ShowVideo", {0, -265}, {640, 150}, "Watch a video", 54,
                                          Color::Hex("#0072B2"), Palette::kTextLight, ShapeKind::IconVideo,
                                          [shop] { shop->ShowVideo(); }, &videoLabel);
    FillFromTable(*videoLabel, LanguageKey::watch_video);
    // The button covers x 285 to 395 and y 305 to 415, which leaves 35 units to the card's right
    // edge (430) and to its top edge (450).
    Button* close = ScreenKit::RoundButton(engine, c, "Close", {340, 360}, 110, ShapeKind::IconClose, Palette::kTrack,
                                           Palette::kTextDark, [shop] { shop->Close(); });
    // Set before the scene wakes: the shop takes the purchase button's colour at creation.
    shop->bBuyBy100Coin = buy;
    shop->bWatchVideo = video;
    shop->tDescription = description;
    shop->tPrice = buyLabel;
    buy->gameObject()->AddComponent<HandlerTag>("BuyByCoin");
    video->gameObject()->AddComponent<HandlerTag>("ShowVideo");
    close->gameObject()->AddComponent<HandlerTag>("Close");
    return root;
}
