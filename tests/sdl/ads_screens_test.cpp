// The consent popup, a house interstitial, a toast and a rewarded card drawn by the SDL backend offscreen:
// each shows where the player expects it. Set DOTBEND_SHOTS=DIR to keep the frames as PNGs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "ads/AdManager.h"
#include "flow/GameManager.h"
#include "platform/ads/AdNetwork.h"
#include "platform/android/Activity.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/PointerInjection.h"
#include "platform/prefs/SettingsStore.h"
#include "AdsGame.h"

namespace {

struct Rgb {
    int r, g, b;
};
Rgb At(const FrameImage& f, int x, int y) {
    const uint32_t p = f.At(x, y);
    return {int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
}
// A point of the 1080 × 1920 canvas, in the pixels of a 540 × 960 window.
int PxX(float canvasX) { return int(270 + canvasX * 0.5f); }
int PxY(float canvasY) { return int(480 - canvasY * 0.5f); }

class AdsScreensTest : public AdsGame {
protected:
    void SetUp() override { Open(540, 960); }
    void TearDown() override { Close(); }
    void Tap(float canvasX, float canvasY) { PointerInjection::Tap(*engine, {canvasX / 100, canvasY / 100}); }
};

TEST_F(AdsScreensTest, ConsentCardThenInterstitialThenToast) {
    engine->Boot(1);
    Frames(3);
    FrameImage consent = Shot("consent");
    ASSERT_EQ(consent.width, 540);
    const Rgb card = At(consent, PxX(-400), PxY(-500));  // a plain corner of the card
    EXPECT_GT(card.r, 230);
    EXPECT_GT(card.b, 240);
    const Rgb accept = At(consent, PxX(-300), PxY(-175));  // the violet Accept pill
    EXPECT_LT(accept.g, 110);
    EXPECT_GT(accept.b, 140);

    Tap(0, -175);  // Accept
    Frames(15);
    ASSERT_TRUE(AdManager::Instance->AdInterstitial && AdManager::Instance->AdInterstitial->IsLoaded());
    AdManager::Instance->ShowInterstitialAd();
    Frames(2);
    FrameImage interstitial = Shot("interstitial");
    const Rgb face = At(interstitial, PxX(-400), PxY(0));  // the card's gradient, a mode's colours
    EXPECT_GT(face.r + face.g + face.b, 150);
    EXPECT_LT(face.r + face.g + face.b, 600);
    const Rgb close = At(interstitial, PxX(370 - 45), PxY(610));  // the white close disc
    EXPECT_GT(close.r, 200);
    EXPECT_GT(close.g, 200);
    const Rgb banner = At(interstitial, PxX(100), PxY(-930));  // under the dark layer
    EXPECT_LT(banner.r, 80);

    Tap(370, 610);  // CloseAd
    AdManager::Instance->ShowToast("Reward based video ad is not ready yet");
    Frames(2);
    FrameImage toast = Shot("toast");
    const Rgb pill = At(toast, PxX(-250), PxY(-745));
    EXPECT_LT(pill.r, 90);
    const Rgb strip = At(toast, PxX(100), PxY(-930));  // the banner strip, white
    EXPECT_GT(strip.r, 230);

    ASSERT_TRUE(AdManager::Instance->IsRewardAdLoaded());
    AdManager::Instance->ShowRewardAd();
    Frames(30);
    FrameImage rewarded = Shot("rewarded");
    const Rgb countdown = At(rewarded, PxX(-150), PxY(612));  // the light countdown pill on the card
    EXPECT_GT(countdown.r + countdown.g + countdown.b, face.r + face.g + face.b);
}

TEST_F(AdsScreensTest, TheBannerSitsInItsStripUnderTheBoard) {
    engine->prefs().SetInt("npa", 0);
    engine->Boot(1);
    GameManager::currentLevel = 2;
    GameManager::gameState(GameState::Playing);
    Frames(200);
    FrameImage board = Shot("board_banner");
    const Rgb strip = At(board, PxX(100), PxY(-930));
    EXPECT_GT(strip.r, 230);
    EXPECT_GT(strip.g, 230);
    const Rgb above = At(board, PxX(0), PxY(-790));  // the background between the bar and the strip
    EXPECT_LT(above.r, 200);
}

}  // namespace
