// Real SDL events through the event queue into the engine: clicks on an edge collider and
// beside it, double and triple clicks, a press over a button, touches, and the mouse events
// SDL makes up from touches.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/sdl/SdlEvents.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {
// At this scale the window covers 10.8 by 19.2 world units, with world (0, 0) at pixel (270, 480).
constexpr int kWidth = 540, kHeight = 960;  // 50 pixels per world unit

// Sits on the same object as a collider and counts the presses the engine delivers there, so a
// test can tell one press from none or from two.
struct PressCounter : Component {
    int presses = 0;
    void OnMouseDown() override { ++presses; }
};

struct SdlEventsTest : ::testing::Test {
    SDL_Window* window = nullptr;
    Engine engine;
    // Set from AddComponent in SetUp and never deleted here; use it only while the engine's object
    // exists.
    PressCounter* segment = nullptr;
    int clicks = 0;

    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        window = SDL_CreateWindow("events", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        // Drops whatever start-up and window creation queued, so the first Frame feeds the engine
        // only what the test pushed.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        engine.camera().SetScreenSize(kWidth, kHeight);

        GameObject* o = engine.CreateObject("segment");
        auto* col = o->AddComponent<EdgeCollider2D>();
        // The segment runs along y = 0 from x = 0 to 2. With the radius below, a point over its
        // middle hits it up to 0.5 units above or below.
        col->points = {{0, 0}, {2, 0}};
        col->edgeRadius = 0.5f;
        segment = o->AddComponent<PressCounter>();

        Canvas* canvas = CreateCanvas(engine, "Canvas", 0);
        RectTransform* rt = CreateRect(engine, "Button", canvas->transform(), {0, 400}, {200, 100});
        rt->gameObject()->AddComponent<Image>();
        rt->gameObject()->AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
    }
    // Runs even when an ASSERT in SetUp has failed, so the window may still be null. The engine is
    // a member and is destroyed only after SDL has quit.
    void TearDown() override {
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    // Pixel of a world point in this window.
    static SDL_Point Pixel(Vector2 world) { return {int(kWidth / 2 + world.x * 50), int(kHeight / 2 - world.y * 50)}; }

    // Positions are in window pixels: world (1, 0.3) becomes (320, 465), since y grows downwards
    // on the screen. A failed ASSERT here leaves only this helper, and the calling test goes on.
    void PushButton(Uint32 type, Vector2 world, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = SDL_GetWindowID(window);
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        // Stays 1 even for the second and third quick press, so a higher tap count cannot come
        // from this field.
        e.button.clicks = 1;
        const SDL_Point p = Pixel(world);
        e.button.x = p.x;
        e.button.y = p.y;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // Finger positions are fractions of the window from 0 to 1, not pixels as for the mouse.
    void PushFinger(Uint32 type, float nx, float ny) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        // Any id other than 0 will do: the touch test expects the engine to report this finger as
        // 0.
        e.tfinger.fingerId = 42;
        e.tfinger.x = nx;
        e.tfinger.y = ny;
        e.tfinger.windowID = SDL_GetWindowID(window);
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // Drains SDL's queue into the engine and runs one frame.
    void Frame() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) FeedSdlEvent(e, engine.input(), {1, 1});
        // Everything pushed since the last Frame lands in this one step, so a press and its
        // release need a Frame each to be seen apart.
        engine.Step(1.0f / 60.0f);
    }
    void Click(Vector2 world) {
        PushButton(SDL_MOUSEBUTTONDOWN, world);
        Frame();
        PushButton(SDL_MOUSEBUTTONUP, world);
        Frame();
    }
};
}  // namespace

TEST_F(SdlEventsTest, ClickOnAnEdgeColliderReachesItsComponentAndBesideItDoesNot) {
    Click({1, 0.3f});
    EXPECT_EQ(segment->presses, 1);
    EXPECT_TRUE(engine.input().usingMouse());
    // Lands on pixel (320, 515), 0.7 units below the segment, so the count must stay at 1.
    Click({1, -0.7f});  // beyond the radius of 0.5
    EXPECT_EQ(segment->presses, 1);
}

TEST_F(SdlEventsTest, DoubleAndTripleClickCountTaps) {
    int counts[3] = {};
    for (int& count : counts) {
        // Pixel (420, 630) is clear of both the segment and the button. Presses follow each other
        // two frames apart, about 33 ms of engine time.
        PushButton(SDL_MOUSEBUTTONDOWN, {3, -3});
        Frame();
        // Stops the test before touches()[0] could read an empty list.
        ASSERT_EQ(engine.input().touchCount(), 1);
        count = engine.input().touches()[0].tapCount;
        PushButton(SDL_MOUSEBUTTONUP, {3, -3});
        Frame();
    }
    EXPECT_EQ(counts[0], 1);
    EXPECT_EQ(counts[1], 2);
    EXPECT_EQ(counts[2], 3);
}

TEST_F(SdlEventsTest, PressOverAButtonIsOverTheUiAndClicksIt) {
    PushButton(SDL_MOUSEBUTTONDOWN, {0, 4});
    Frame();
    // Asked while the button is still held; the click itself is checked only after the release has
    // had its own frame.
    EXPECT_TRUE(engine.eventSystem().IsPointerOverUI(engine, 0));
    PushButton(SDL_MOUSEBUTTONUP, {0, 4});
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(SdlEventsTest, TouchActsAsThePrimaryFingerAndItsMouseEchoIsIgnored) {
    // The middle of the window is world (0, 0), on the segment's end.
    PushFinger(SDL_FINGERDOWN, 0.5f, 0.5f);
    // Queued before the same Frame as the finger, at the same pixel (270, 480). If the echo were
    // taken as a press too, the segment would count 2.
    PushButton(SDL_MOUSEBUTTONDOWN, {0, 0}, SDL_TOUCH_MOUSEID);
    Frame();
    EXPECT_EQ(segment->presses, 1);
    EXPECT_FALSE(engine.input().usingMouse()) << "a finger, though SDL also made a mouse press of it";
    ASSERT_EQ(engine.input().touchCount(), 1) << "the made-up mouse press adds no second finger";
    EXPECT_EQ(engine.input().touches()[0].fingerId, 0);
    EXPECT_NEAR(engine.input().mousePosition().x, kWidth / 2.0f, 0.5f);
    EXPECT_NEAR(engine.input().mousePosition().y, kHeight / 2.0f, 0.5f);
    PushFinger(SDL_FINGERUP, 0.5f, 0.5f);
    PushButton(SDL_MOUSEBUTTONUP, {0, 0}, SDL_TOUCH_MOUSEID);
    Frame();
    // The lifted finger also reads as the mouse button's release, so code that asks only about the
    // mouse works with touch.
    EXPECT_TRUE(engine.input().GetMouseButtonUp());
}

TEST_F(SdlEventsTest, KeysOfKeyboardPlayArriveAndShiftTabIsTabsOtherWay) {
    auto key = [](Uint32 type, SDL_Keycode code, Uint16 mod = KMOD_NONE, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = code;
        // Pushing an event does not change SDL's own modifier state, so Shift and Ctrl have to
        // travel inside the event.
        e.key.keysym.mod = mod;
        e.key.repeat = repeat ? 1 : 0;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    };
    const std::pair<SDL_Keycode, Key> keys[] = {{SDLK_TAB, Key::Tab},   {SDLK_SPACE, Key::Space}, {SDLK_UP, Key::Up},
                                                {SDLK_DOWN, Key::Down}, {SDLK_LEFT, Key::Left},   {SDLK_RIGHT, Key::Right},
                                                {SDLK_u, Key::U},       {SDLK_h, Key::H},         {SDLK_r, Key::R},
                                                {SDLK_s, Key::S},       {SDLK_KP_ENTER, Key::Return}, {SDLK_y, Key::Y}};
    for (const auto& [code, expected] : keys) {
        key(SDL_KEYDOWN, code);
        Frame();
        EXPECT_TRUE(engine.input().GetKeyDown(expected)) << SDL_GetKeyName(code);
        // Released before the next key, so each pass starts with nothing held.
        key(SDL_KEYUP, code);
        Frame();
    }

    // Shift let go before Tab: the next Shift+Tab is a new press all the same.
    for (int round = 0; round < 2; ++round) {
        key(SDL_KEYDOWN, SDLK_TAB, KMOD_LSHIFT);
        Frame();
        EXPECT_TRUE(engine.input().GetKeyDown(Key::BackTab)) << round;
        EXPECT_FALSE(engine.input().GetKeyDown(Key::Tab)) << round;
        key(SDL_KEYDOWN, SDLK_TAB, KMOD_LSHIFT, true);  // held: no second press
        Frame();
        EXPECT_FALSE(engine.input().GetKeyDown(Key::BackTab)) << round;
        // Released without the Shift flag, as a plain Tab. If that left BackTab held, the first
        // check of the second round would fail.
        key(SDL_KEYUP, SDLK_TAB);
        Frame();
    }

    // Z undoes, also with Ctrl; with Ctrl and Shift it is the redo chord, and Ctrl let go
    // before Z still lifts it.
    const std::pair<Uint16, Key> chords[] = {{KMOD_NONE, Key::Z}, {KMOD_LCTRL, Key::Z},
                                             {KMOD_LCTRL | KMOD_LSHIFT, Key::CtrlShiftZ}, {KMOD_RCTRL | KMOD_RSHIFT, Key::CtrlShiftZ}};
    // The second round presses each chord again after its release came without modifiers; a chord
    // still held from the first round would not count as newly pressed.
    for (int round = 0; round < 2; ++round)
        for (const auto& [mod, expected] : chords) {
            key(SDL_KEYDOWN, SDLK_z, mod);
            Frame();
            EXPECT_TRUE(engine.input().GetKeyDown(expected)) << mod << " round " << round;
            // The other of the two keys must stay quiet, so one press can never both undo and
            // redo.
            EXPECT_FALSE(engine.input().GetKeyDown(expected == Key::Z ? Key::CtrlShiftZ : Key::Z)) << mod;
            key(SDL_KEYUP, SDLK_z);
            Frame();
        }
}
