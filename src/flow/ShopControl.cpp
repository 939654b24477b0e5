/*
 * Sells one hint for coins or for a watched video, then sets the game state back to Playing.
 * Showing the shop refreshes its texts, dims the board and tints the purchase button; hiding it
 * lifts the dimming. Both ways of paying change the shared saved record and then save it.
 */
#include "flow/ShopControl.h"

#include "ads/AdManager.h"
#include "audio/AudioManager.h"
#include "flow/GameManager.h"
#include "looks/GameCanvas.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "texts/LanguageManager.h"

namespace {
Color Tinted(Color face, Color tint) { return {face.r * tint.r, face.g * tint.g, face.b * tint.b, face.a * tint.a}; }

Image* FaceOf(Button* button) { return button ? button->gameObject()->GetComponent<Image>() : nullptr; }

void ShowDimming(bool on) {
    if (GameCanvas::instance && GameCanvas::instance->blackLayer)
        GameCanvas::instance->blackLayer->gameObject()->SetActive(on);
}
}  // namespace

void ShopControl::Awake() {
    // Kept untinted, since OnEnable multiplies from it: half alpha stays 0.5 on each opening
    // instead of sinking to 0.25.
    if (Image* face = FaceOf(bBuyBy100Coin)) buyFace_ = face->color;
}

void ShopControl::OnEnable() {
    if (tDescription) tDescription->text = LanguageManager::GetText(LanguageKey::hint_label);
    if (tPrice) tPrice->text = LanguageManager::GetPlural(LanguageKey::coin_price, buy3HintPrice);
    ShowDimming(true);
    // Only a signal: the button stays pressable.
    if (Image* face = FaceOf(bBuyBy100Coin))
        face->color = Tinted(buyFace_, GameManager::dataSave.coinCount < buy3HintPrice ? midCol : fullCol);
}

void ShopControl::OnDisable() { ShowDimming(false); }

void ShopControl::BuyByCoin() {
    AudioManager::PlaySound(AudioClipType::AC_BUTTON);
    DataSaveModule& record = GameManager::dataSave;
    // Exactly 100 coins are enough; with 99 the press only clicks and the shop stays open.
    if (record.coinCount < buy3HintPrice) return;
    record.coinCount -= buy3HintPrice;
    record.hintCount = AddSaturating(record.hintCount, 1);
    GameManager::gameState(GameState::Playing);
    // Saved after both changes, so the coins spent and the hint gained are written together.
    GameManager::SaveData();
}

void ShopControl::ShowVideo() {
    AudioManager::PlaySound(AudioClipType::AC_BUTTON);
    AdManager* ads = AdManager::Instance;
    if (!ads || !ads->IsRewardAdLoaded()) return;
    // The callback captures nothing, so it does not depend on this component still existing when
    // the reward comes.
    if (!rewardAction_)
        rewardAction_ = [] {
            GameManager::dataSave.hintCount = AddSaturating(GameManager::dataSave.hintCount, 1);
            GameManager::gameState(GameState::Playing);
            GameManager::SaveData();
        };
    // Set before the video starts, so the reward finds its callback in place.
    ads->RewardAction = rewardAction_;
    ads->ShowRewardAd();
}

void ShopControl::Close() { GameManager::gameState(GameState::Playing); }

void ShopControl::OpenShop() {
    // Checked before the sound, so a refused press is silent.
    if (!GameManager::CanPause()) return;
    AudioManager::PlaySound(AudioClipType::AC_BUTTON);
    GameManager::gameState(GameState::Shopping);
}
