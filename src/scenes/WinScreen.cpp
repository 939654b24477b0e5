// The win popup: a card that pops up over the darkened board with the won level, the
// completion line, the bends against the par, "+10" with a coin on a first win, Next (large)
// and Share (small). The badge's star is bright for a perfect win.
#include "flow/WinPopupControl.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/HandlerTag.h"
#include "scenes/ModeLook.h"
#include "scenes/TableText.h"
#include "scenes/WinCardLayout.h"
#include "scenes/Palette.h"
#include "scenes/SceneKit.h"
#include "scenes/ScreenKit.h"
#include "scenes/Screens.h"

namespace {
// The score line sits between the completion line and the band; the parts below move down
// by its room and the card grows by it, downwards.
constexpr float kScoreRoom = 60;
constexpr float kBandY = -68 - kScoreRoom, kBandHeight = 150;
// 150 of band and 20 of space.
constexpr float kBandRoom = 170;  // the band and the space below it
}  // namespace

GameObject* BuildWinPopup(Engine& engine, Transform& canvas) {
    // Made before the popup, so it lies under the popup's buttons and over the board's bars.
    Image* blocker = SceneKit::Panel(engine, canvas, "WinTouchBlocker", {0, 0}, {1080, 1920}, Color(0, 0, 0, 0), 0);
    blocker->rectTransform()->Stretch();
    blocker->gameObject()->SetActive(false);

    GameObject* root = SceneKit::ScreenRoot(engine, canvas, "Win");
    auto* popup = root->AddComponent<WinPopupControl>();
    popup->touchBlocker = blocker->gameObject();
    auto* look = root->AddComponent<ModeLook>();
    Transform& at = root->transform();

    Image* shadow = nullptr;
    Image* card = ScreenKit::Card(engine, at, "WinCard", {0, -kScoreRoom / 2}, {860, 1040 + kScoreRoom},
                                  Palette::kPopup, 64, &shadow);
    Transform& c = card->transform();
    const float top = kScoreRoom / 2;  // the card's parts stand where they stood before the score line
    Image* badge = ScreenKit::Icon(engine, c, "WinBadge", {0, 520 + top}, 220, ShapeKind::Disc, Palette::kAccent[0]);
    look->accents.push_back(badge);
    popup->starEarned =
        ScreenKit::Icon(engine, badge->transform(), "WinStar", {0, 4}, 130, ShapeKind::Star, Palette::kCoin)->gameObject();
    popup->starMissed = ScreenKit::Icon(engine, badge->transform(), "WinStarMissed", {0, 4}, 130, ShapeKind::Star,
                                        Palette::kTextLight.WithAlpha(0.35f))
                            ->gameObject();

    Text* caption =
        SceneKit::Label(engine, c, "WinCaption", {0, 330 + top}, {600, 70}, "Level", 48, Palette::kTextMuted, true);
    popup->tCaption = caption;  // "Level" or the daily puzzle's name, as the popup opens
    popup->tLevel = SceneKit::Label(engine, c, "tLevel", {0, 220 + top}, {600, 160}, "", 150, Palette::kTextDark, true);
    popup->tCompleted =
        SceneKit::Label(engine, c, "tCompleted", {0, 95 + top}, {760, 90}, "", 60, Palette::kTextDark, true);
    popup->tScore = SceneKit::Label(engine, c, "tScore", {0, 20 + top}, {700, 60}, "", 44, Palette::kTextMuted, true);
    const float low = top - kScoreRoom;  // below the score line

    // The first-win reward: a soft coin-coloured band with the line, the coin and the amount.
    Image* band = SceneKit::Panel(engine, c, "CoinBand", {0, kBandY + top}, {660, kBandHeight}, Color::Hex("#FFF4D6"), 50);
    band->raycastTarget = false;
    popup->tFirstTimeCoins = SceneKit::Label(engine, c, "tFirstTimeCoins", {0, -35 + low}, {620, 60}, "", 40,
                                             Palette::kTextMuted, true);
    popup->iCoinIcon = ScreenKit::Icon(engine, c, "iCoinIcon", {-60, -98 + low}, 70, ShapeKind::Coin, Palette::kCoin);
    popup->tCoinAddValue = SceneKit::Label(engine, c, "tCoinAddValue", {40, -98 + low}, {160, 80}, "+10", 60,
                                           Color::Hex("#C98A00"), true);

    Text* nextLabel = nullptr;
    Text* shareLabel = nullptr;
    Button* next = ScreenKit::PillButton(engine, c, "Next", {0, -265 + low}, {600, 160}, "Next", 64, Palette::kAccent[0],
                                         Palette::kTextLight, ShapeKind::IconArrowRight, [popup] { popup->Next(); },
                                         &nextLabel, true);
    FillFromTable(*nextLabel, LanguageKey::next);
    next->gameObject()->AddComponent<HandlerTag>("Next");
    look->accents.push_back(next->gameObject()->GetComponent<Image>());

    Button* share = ScreenKit::PillButton(engine, c, "Share", {0, -415 + low}, {340, 100}, "Share", 44, Palette::kTrack,
                                          Palette::kTextDark, ShapeKind::IconShare, [popup] { popup->Share(); }, &shareLabel);
    FillFromTable(*shareLabel, LanguageKey::share);
    share->gameObject()->AddComponent<HandlerTag>("Share");

    auto* layout = root->AddComponent<WinCardLayout>();
    layout->coinAmount = popup->tCoinAddValue;
    layout->band = band;
    layout->card = {card, shadow};
    layout->bandRoom = kBandRoom;
    const float bandTop = kBandY + top + kBandHeight * 0.5f, bandBottom = kBandY + top - kBandHeight * 0.5f;
    for (Transform* part : c.children()) {
        const float y = part->localPosition().y;
        if (y > bandTop) layout->above.push_back(part);
        if (y < bandBottom) layout->below.push_back(part);
    }
    return root;
}
