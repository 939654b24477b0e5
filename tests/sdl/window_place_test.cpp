// Where the window reopens, and F11 through SDL's own event queue on the offscreen driver.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/WindowPlacement.h"

namespace {
// SDL_Rect is a plain C struct with no == of its own, so the four fields are compared one by one.
bool Same(SDL_Rect a, SDL_Rect b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
}  // namespace

// Rectangles are the window's drawing area without its frame, which is why a window pushed to the
// top of the first screen lands at y 30, not 0.
TEST(WindowPlacement, OpensWhollyOnAScreenFrameAndAll) {
    const std::vector<SDL_Rect> screens = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    // The first number is the title bar's height and the other three edges are 2 thick, leaving
    // 1080 - 30 - 2 = 1048 of the first screen's height for the window itself.
    const WindowFrame frame{30, 2, 2, 2};
    // With `positioned` false only the size in `wanted` counts: the last case asks for 0, 0 and is
    // centred.
    struct Case {
        const char* what;
        SDL_Rect wanted;
        bool positioned;
        SDL_Rect placed;
    };
    // Off the right edge, 120 columns lie on the first screen and 420 on the second, so the second
    // takes it: x is 1920 + 2, y is 1024 - 2 - 960 = 62. Centring gives x (1920 - 540) / 2 = 690
    // and y 30 + (1048 - 960) / 2 = 74. The tall window is cut to 1048, its width to 540 * 1048 /
    // 1500 = 377.
    const Case cases[] = {
        {"on the first screen", {100, 50, 540, 960}, true, {100, 50, 540, 960}},
        {"on the second screen", {2000, 40, 540, 960}, true, {2000, 40, 540, 960}},
        {"half off the right edge: onto the screen holding most of it", {1800, 100, 540, 960}, true, {1922, 62, 540, 960}},
        {"its title bar above the screen", {100, 10, 540, 960}, true, {100, 30, 540, 960}},
        {"far off every screen: centred on the first", {9000, -7000, 540, 960}, true, {690, 74, 540, 960}},
        {"only 30 pixels showing at the bottom", {100, 1050, 540, 960}, true, {100, 118, 540, 960}},
        {"left of the first screen", {-600, 100, 540, 960}, true, {690, 74, 540, 960}},
        {"taller than its screen: shrunk, keeping its shape", {100, 500, 540, 1500}, true, {100, 30, 377, 1048}},
        {"a first run on a small screen", {0, 0, 540, 960}, false, {690, 74, 540, 960}},
    };
    for (const Case& c : cases) {
        const SDL_Rect r = PlaceOnScreen(c.wanted, c.positioned, screens, frame);
        EXPECT_TRUE(Same(r, c.placed)) << c.what << ": " << r.x << "," << r.y << " " << r.w << "x" << r.h;
    }

    // A small screen: the default window shrinks to fit under its title bar.
    const SDL_Rect small = PlaceOnScreen({0, 0, 540, 960}, false, {{0, 0, 1024, 768}}, frame);
    // Height 768 - 32 = 736, width 540 * 736 / 960 = 414, x (1024 - 414) / 2 = 305.
    EXPECT_TRUE(Same(small, {305, 30, 414, 736})) << small.x << "," << small.y << " " << small.w << "x" << small.h;
}

// Each run reopens where the last one closed: placing a window that was placed before moves
// it no more, however often it is done.
TEST(WindowPlacement, APlaceOnceMadeStaysRunAfterRun) {
    const std::vector<SDL_Rect> screens = {{0, 0, 1024, 768}, {1024, 0, 1280, 1024}};
    // The first start is taller than the 768 screen it overlaps, so a shrink repeated on each run
    // would show here; the other two straddle both screens.
    for (SDL_Rect start : {SDL_Rect{-300, -200, 540, 960}, SDL_Rect{900, 700, 540, 960}, SDL_Rect{1000, 5, 300, 500}}) {
        const SDL_Rect first = PlaceOnScreen(start, true, screens, kGuessedFrame);
        SDL_Rect again = first;
        for (int run = 0; run < 5; ++run) again = PlaceOnScreen(again, true, screens, kGuessedFrame);
        EXPECT_TRUE(Same(again, first)) << start.x << "," << start.y;
    }
}

struct WindowTest : ::testing::Test {
    // The config is a copy, so the caller's stays as it was. A failed creation is only recorded
    // here and null returned, so each test asserts the window before using it.
    std::unique_ptr<SdlBackend> Open(SdlWindowConfig config, bool hidden = true) {
        config.hidden = hidden;
        config.softwareRenderer = true;
        std::string error;
        auto backend = SdlBackend::Create(config, &error);
        EXPECT_TRUE(backend) << error;
        return backend;
    }
    // Only queues the event, which SDL copies; nothing reacts until PumpEvents runs.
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
    // Declared after the window, so it is destroyed first and its raw pointer to the backend never
    // dangles.
    Engine engine(window.get());
    EXPECT_FALSE(window->place().fullscreen);

    PushKey(SDLK_F11);
    window->PumpEvents(engine);
    // SDL's desktop full screen flag includes this bit, so either kind of full screen passes.
    EXPECT_TRUE(SDL_GetWindowFlags(window->window()) & SDL_WINDOW_FULLSCREEN);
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

TEST_F(WindowTest, AWindowLeftOffEveryScreenOpensWhollyOnOne) {
    SdlWindowConfig config;
    config.positioned = true;
    config.x = 50000, config.y = -40000;
    auto window = Open(config, false);  // shown: a hidden window is on no screen
    ASSERT_TRUE(window);
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window->window(), &x, &y);
    SDL_GetWindowSize(window->window(), &w, &h);
    // SDL reports position and size without the frame, so the title bar's height is added above;
    // the side and bottom borders are not checked.
    const SDL_Rect placed{x, y - kGuessedFrame.top, w, h + kGuessedFrame.top};
    bool onAScreen = false;
    for (const SDL_Rect& screen : DisplayBounds()) {
        SDL_Rect overlap;
        // The overlap must be as large as the window, so one split between two screens fails on
        // both.
        onAScreen |= SDL_IntersectRect(&placed, &screen, &overlap) && overlap.w == placed.w && overlap.h == placed.h;
    }
    EXPECT_TRUE(onAScreen) << x << "," << y << " " << w << "x" << h;
}
