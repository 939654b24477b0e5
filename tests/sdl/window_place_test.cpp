// Where the window reopens, and F11 through SDL's own event queue on the offscreen driver.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/WindowPlacement.h"

namespace {
// Compares field by field, as SDL_Rect is a plain C struct with no == of its own.
bool Same(SDL_Rect a, SDL_Rect b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
}  // namespace

TEST(WindowPlacement, KeepsAGrippablePlaceAndBringsTheRestBack) {
    // Two screens side by side: the second starts at x 1920, where the first ends, and is 56
    // pixels shorter.
    const std::vector<SDL_Rect> screens = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    struct Case {
        const char* what;
        SDL_Rect wanted, placed;
    };
    // A place is kept when enough of it shows on some screen. At x 1900 just 20 pixels are on the
    // first screen, but 520 are on the second, so it stays. A lost window is centred on the first
    // screen: (1920 - 540) / 2 = 690 and (1080 - 960) / 2 = 60.
    const Case cases[] = {
        {"on the first screen", {100, 50, 540, 960}, {100, 50, 540, 960}},
        {"on the second screen", {2000, 10, 540, 960}, {2000, 10, 540, 960}},
        {"half off the right edge, still grippable", {1800, 100, 540, 960}, {1800, 100, 540, 960}},
        {"far off every screen", {9000, -7000, 540, 960}, {690, 60, 540, 960}},
        {"a sliver under the grip showing", {1900, 100, 540, 960}, {1900, 100, 540, 960}},
        {"only 30 pixels showing at the bottom", {100, 1050, 540, 960}, {690, 60, 540, 960}},
        {"left of the first screen", {-600, 100, 540, 960}, {690, 60, 540, 960}},
        {"taller than its screen: cut and moved onto it", {100, 500, 540, 1500}, {100, 0, 540, 1080}},
    };
    for (const Case& c : cases) EXPECT_TRUE(Same(PlaceOnScreen(c.wanted, screens), c.placed)) << c.what;
}

struct WindowTest : ::testing::Test {
    // Takes the config by value, so forcing a hidden window and the software renderer leaves the
    // caller's copy alone. A failed creation is reported here but still returns null, so callers
    // assert on the result before using it.
    std::unique_ptr<SdlBackend> Open(SdlWindowConfig config) {
        config.hidden = true;
        config.softwareRenderer = true;
        std::string error;
        auto backend = SdlBackend::Create(config, &error);
        EXPECT_TRUE(backend) << error;
        return backend;
    }
    // Only queues the event; nothing reacts until the test calls PumpEvents.
    static void PushKey(SDL_Keycode key, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.repeat = repeat ? 1 : 0;
        SDL_PushEvent(&e);
    }
};

TEST_F(WindowTest, FElevenSwitchesFullScreenAndKeepsTheWindowedPlace) {
    SdlWindowConfig config;
    config.positioned = true;
    config.x = 40, config.y = 30, config.width = 400, config.height = 700;
    auto window = Open(config);
    ASSERT_TRUE(window);
    Engine engine(window.get());
    EXPECT_FALSE(window->place().fullscreen);

    PushKey(SDLK_F11);
    window->PumpEvents(engine);
    EXPECT_TRUE(SDL_GetWindowFlags(window->window()) & SDL_WINDOW_FULLSCREEN);
    // Taken while full screen is on: the flag says so, but the size and position must still be the
    // windowed ones.
    const WindowPlace full = window->place();
    EXPECT_TRUE(full.fullscreen);
    EXPECT_EQ(full.width, 400) << "the next run's window out of full screen is the one the player had";
    EXPECT_EQ(full.height, 700);
    EXPECT_EQ(full.x, 40);

    PushKey(SDLK_F11, true);  // a held key does not flicker
    window->PumpEvents(engine);
    EXPECT_TRUE(window->place().fullscreen);
    PushKey(SDLK_F11);
    window->PumpEvents(engine);
    EXPECT_FALSE(window->place().fullscreen);
    EXPECT_FALSE(engine.input().GetKeyDown(Key::Escape));
}

TEST_F(WindowTest, AWindowLeftOffEveryScreenOpensOnOne) {
    SdlWindowConfig config;
    config.positioned = true;
    config.x = 50000, config.y = -40000;
    auto window = Open(config);
    ASSERT_TRUE(window);
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window->window(), &x, &y);
    SDL_GetWindowSize(window->window(), &w, &h);
    const SDL_Rect placed{x, y, w, h};
    bool onAScreen = false;
    // Checks against the bounds the driver reports, not fixed coordinates. One screen with a
    // grip's width and height of overlap is enough.
    for (const SDL_Rect& screen : DisplayBounds()) {
        SDL_Rect overlap;
        // The overlap is read only after SDL_IntersectRect has returned true and filled it.
        onAScreen |= SDL_IntersectRect(&placed, &screen, &overlap) && overlap.w >= kWindowGrip && overlap.h >= kWindowGrip;
    }
    EXPECT_TRUE(onAScreen) << x << "," << y;
}
