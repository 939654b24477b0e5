// A phone of 19.5 : 9 with a notch above and the home bar below: the portrait picture keeps
// its size inside the safe area, the backgrounds and the dims reach the screen's top and
// bottom edges (no bands), the banner sits on the safe area's foot with its white down to the
// edge and takes presses there, and every control a player can see lies inside the safe area. DOTBEND_SHOTS=DIR keeps
// the frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "flow/GameManager.h"
#include "platform/prefs/SettingsStore.h"
#include "platform/resources/ResourceStore.h"
#include "platform/ui/RectTransform.h"
#include "scenes/HandlerTag.h"
#include "scenes/Palette.h"
#include "AdsGame.h"
#include "TapControl.h"

namespace {

constexpr int kWidth = 720, kHeight = 1560;
constexpr ScreenInsets kSafe{96, 0, 72, 0};

int Brightness(const FrameImage& f, int x, int y) {
    const uint32_t p = f.At(x, y);
    return int((p >> 16) & 0xFF) + int((p >> 8) & 0xFF) + int(p & 0xFF);
}

class TallScreen : public AdsGame {
protected:
    void SetUp() override {
        GameManager::currentGameMode = GameMode::Normal;
        GameManager::currentLevel = 1;
        Open(kWidth, kHeight, kSafe);
        engine->UseResources(std::make_unique<ResourceStore>(TestWindow().assetsDir));
        engine->prefs().SetString("Data", R"({"normalLevelMax":2,"copyLevelMax":1,"doubleLevelMax":1,)"
                                          R"("coinCount":0,"hintCount":3,"isSoundOn":true,"isMusicOn":true})");
        engine->prefs().SetInt("First", 1);
    }
    void TearDown() override {
        Close();
        GameManager::LevelDataDict.clear();
        GameManager::dataSave = DataSaveModule{};
    }
    // Pixels of the top and bottom rows, across the picture, that show the bars' colour.
    int BandPixels(const FrameImage& f) const {
        const Color bar = Palette::kBars[size_t(GameManager::currentGameMode)];
        const int shade = int(std::lround((bar.r + bar.g + bar.b) * 255));
        int bands = 0;
        for (int y : {0, 1, f.height - 2, f.height - 1})
            for (int x = 2; x < f.width - 2; x += 7) bands += std::abs(Brightness(f, x, y) - shade) <= 3;
        return bands;
    }
    // Where a shown UI control's rectangle lands on the screen, in pixels (y down).
    struct Box {
        float left, top, right, bottom;
    };
    Box OnScreen(const GameObject& object) const {
        const RectTransform* rt = object.GetComponent<RectTransform>();
        const Rect r = rt->rect();
        const Affine m = object.transform().localToWorld();
        const Vector2 a = engine->camera().WorldToScreenPoint(m.Apply({r.min.x, r.min.y, 0}));
        const Vector2 b = engine->camera().WorldToScreenPoint(m.Apply({r.max.x, r.max.y, 0}));
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }
    // Every control a player could press now (shown, its centre on the screen) that is not
    // wholly inside the safe area.
    std::vector<std::string> ControlsOutsideTheSafeArea() const {
        std::vector<std::string> out;
        for (const auto& object : engine->objects()) {
            const auto* tag = object->GetComponent<HandlerTag>();
            if (!tag || !object->activeInHierarchy() || !object->GetComponent<RectTransform>()) continue;
            const Box box = OnScreen(*object);
            const float cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
            if (cx < 0 || cx > kWidth || cy < 0 || cy > kHeight) continue;  // parked beside the picture
            if (box.left < -0.5f || box.right > kWidth + 0.5f || box.top < kSafe.top - 0.5f ||
                box.bottom > kHeight - kSafe.bottom + 0.5f)
                out.push_back(tag->handler + " " + tag->argument);
        }
        return out;
    }

};

TEST_F(TallScreen, TheBackgroundsReachTheEdgesAndTheControlsStayInTheSafeArea) {
    engine->Boot(1);
    Frames(3);
    // The consent question's dim covers the whole screen, the bands too.
    const FrameImage asked = Shot("tall-consent");
    EXPECT_EQ(BandPixels(asked), 0);
    EXPECT_TRUE(ControlsOutsideTheSafeArea().empty()) << ControlsOutsideTheSafeArea().front();
    ASSERT_TRUE(TapControl(*engine, "Accept"));
    Frames(120);

    const FrameImage menu = Shot("tall-menu");
    EXPECT_EQ(BandPixels(menu), 0) << "bands of the bars' colour above or below the picture";
    EXPECT_GT(Brightness(menu, kWidth / 2, 0), Brightness(asked, kWidth / 2, 0)) << "the dim stayed in the band";
    // The picture at its full width, inside the safe area.
    EXPECT_NEAR(engine->camera().pixelsPerUnit(), kWidth / 10.8f, 0.01f);
    EXPECT_TRUE(ControlsOutsideTheSafeArea().empty()) << ControlsOutsideTheSafeArea().front();

    // The banner: on the safe area's foot, its white down to the screen's edge under it.
    GameObject* banner = engine->FindObject("HouseBanner");
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(banner->activeInHierarchy());
    EXPECT_NEAR(OnScreen(*banner).bottom, kHeight - kSafe.bottom, 1.0f);
    EXPECT_GT(Brightness(menu, kWidth / 4, kHeight - 3), 700) << "the strip under the banner is not its white";
    // Its Play button takes a press where it is drawn, below the picture: the promoted mode's
    // levels open.
    ASSERT_LT(banner->transform().position().y, -Camera::kHalfHeight);
    ASSERT_TRUE(TapControl(*engine, "PlayBannerAd"));
    Frames(120);
    ASSERT_EQ(GameManager::gameState(), GameState::SelectLevel);
    EXPECT_EQ(GameManager::currentGameMode, GameMode::Copy);

    // On the board, every control too.
    ASSERT_TRUE(TapControl(*engine, "OnClick", "1"));
    Frames(200);
    ASSERT_EQ(GameManager::gameState(), GameState::Playing);
    const FrameImage board = Shot("tall-board");
    EXPECT_EQ(BandPixels(board), 0);
    EXPECT_TRUE(ControlsOutsideTheSafeArea().empty()) << ControlsOutsideTheSafeArea().front();
}

}  // namespace
