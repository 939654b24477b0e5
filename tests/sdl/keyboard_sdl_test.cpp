// Keyboard play through SDL's own event queue on the offscreen driver: the focus ring is
// drawn around the control it is on, and Enter presses it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "flow/KeyboardFocus.h"
#include "platform/ui/ButtonReach.h"

#include "SdlMainScene.h"

namespace {

class KeyboardSdlTest : public SdlMainScene {
protected:
    // Frames as the game's loop runs them: SDL's events first, then the step.
    void PumpedFrames(int n) {
        for (int i = 0; i < n; ++i) {
            backend->PumpEvents(*engine);
            engine->Step(1.0f / 60);
        }
    }
    void Key(SDL_Keycode code) {
        for (Uint32 type : {Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP)}) {
            SDL_Event e{};
            e.type = type;
            e.key.keysym.sym = code;
            ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
            PumpedFrames(1);
        }
    }
    KeyboardFocus& Focus() {
        for (const auto& object : engine->objects())
            if (auto* f = object->GetComponent<KeyboardFocus>()) return *f;
        throw std::runtime_error("no focus ring");
    }
};

bool Dark(uint32_t argb) { return (argb >> 16 & 255) < 70 && (argb >> 8 & 255) < 70 && (argb & 255) < 90; }

}  // namespace

TEST_F(KeyboardSdlTest, TheRingIsDrawnAroundTheFocusedControlAndEnterPressesIt) {
    Frames(30);
    const FrameImage before = backend->Capture(*engine);
    Key(SDLK_TAB);
    PumpedFrames(2);
    ASSERT_NE(Focus().focused(), nullptr);
    const WorldRect r = WorldRectOf(*Focus().focused());
    // The ring's dark line runs just outside the top edge, where the background was before.
    const Vector2 onTheRing{r.center().x, r.max.y + 0.12f};
    const FrameImage after = backend->Capture(*engine);
    EXPECT_FALSE(Dark(PixelAt(before, onTheRing)));
    EXPECT_TRUE(Dark(PixelAt(after, onTheRing))) << std::hex << PixelAt(after, onTheRing);

    Key(SDLK_RETURN);
    PumpedFrames(90);
    EXPECT_EQ(GameManager::gameState(), GameState::SelectLevel);
}
