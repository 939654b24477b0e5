// The SDL backend on the offscreen driver: a small scene of every shape kind, lines, a
// masked light and text is drawn, and pixels are checked where each should (not) be.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Raster.h"
#include "platform/render/ShapeMesh.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlDrawer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

int R(uint32_t p) { return int((p >> 16) & 255); }
int G(uint32_t p) { return int((p >> 8) & 255); }
int B(uint32_t p) { return int(p & 255); }
bool Near(uint32_t p, Color c, int tolerance = 12) {
    return std::abs(R(p) - int(c.r * 255)) <= tolerance && std::abs(G(p) - int(c.g * 255)) <= tolerance &&
           std::abs(B(p) - int(c.b * 255)) <= tolerance;
}

// A bare text item, as the UI's labels make them.
class Label : public Drawable {
public:
    Label(std::string text, TextAlign align, bool bold, Vector2 box) : text_(std::move(text)), align_(align), bold_(bold), box_(box) {}
    void Draw(DrawList& list) const override {
        DrawItem item;
        item.kind = DrawItem::Kind::Text;
        item.layer = 1000;
        item.sequence = sequence();
        item.transform = transform().localToWorld();
        item.text = text_;
        item.fontSize = 0.5f;
        item.align = align_;
        item.bold = bold_;
        item.size = box_;
        list.items.push_back(item);
    }

private:
    std::string text_;
    TextAlign align_;
    bool bold_;
    Vector2 box_;
};

class SdlRender : public ::testing::Test {
protected:
    void SetUp() override { Open(540, 960); }

    void Open(int w, int h, bool keepFrame = false) {
        engine.reset();
        backend.reset();
        SdlWindowConfig config;
        config.width = w, config.height = h;
        config.keepFrame = keepFrame;
        config.hidden = true;
        config.assetsDir = DOTBEND_BINARY_DIR "/assets";
        std::string error;
        backend = SdlBackend::Create(config, &error);
        ASSERT_TRUE(backend) << error;
        engine = std::make_unique<Engine>(backend.get());
        engine->RegisterScene(0, "Empty", [](Engine&) {});
        engine->Boot(0);
    }

    SpriteRenderer* Shape(ShapeKind kind, Vector3 at, Vector2 size, Color color, int order = 0) {
        GameObject* o = engine->CreateObject("shape");
        o->transform().position(at);
        Sprite s;
        s.shape = kind;
        auto* r = o->AddComponent<SpriteRenderer>(s, color, size);
        r->sortingOrder(order);
        return r;
    }
    LineRenderer* Line(std::vector<Vector3> points, Color color, float width) {
        auto* l = engine->CreateObject("line")->AddComponent<LineRenderer>();
        l->SetPositions(std::move(points));
        l->startColor(color);
        l->endColor(color);
        l->widthMultiplier(width);
        return l;
    }
    uint32_t Pixel(const FrameImage& f, Vector3 world) {
        const Vector2 p = engine->camera().WorldToScreenPoint(world);
        return f.At(int(p.x), int(p.y));
    }
    // Pixels of the colour inside the world rectangle centred at `at`.
    int Count(const FrameImage& f, Vector3 at, Vector2 size, Color c) {
        const Vector2 a = engine->camera().WorldToScreenPoint({at.x - size.x / 2, at.y + size.y / 2});
        const Vector2 b = engine->camera().WorldToScreenPoint({at.x + size.x / 2, at.y - size.y / 2});
        int n = 0;
        for (int y = int(a.y); y < int(b.y); ++y)
            for (int x = int(a.x); x < int(b.x); ++x) n += Near(f.At(x, y), c, 40);
        return n;
    }

    // The exact raster of the scene's one item over the whole frame (empty unless it has one).
    std::vector<uint32_t> ExactImage(const FrameImage& frame) {
        const DrawList list = CollectDrawList(*engine);
        if (list.items.size() != 1) return {};
        Mesh mesh;
        BuildSpriteMesh(list.items[0], engine->camera(), mesh);
        return RasterArgb(mesh, 0, 0, frame.width, frame.height, 1);
    }

    Log::Sink log;
    std::unique_ptr<SdlBackend> backend;
    std::unique_ptr<Engine> engine;
};

const Color kBackground = DrawList{}.clearColor;
const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kWhite{1, 1, 1, 1};

TEST_F(SdlRender, EveryShapeKindDrawsInsideItsCellAndNowhereElse) {
    const ShapeKind kinds[] = {ShapeKind::Rect, ShapeKind::RoundedRect, ShapeKind::Disc, ShapeKind::Ring, ShapeKind::Bar,
                               ShapeKind::ArrowHead, ShapeKind::Hand, ShapeKind::Lock, ShapeKind::Coin, ShapeKind::Star,
                               ShapeKind::Gradient, ShapeKind::Glow, ShapeKind::IconUndo, ShapeKind::IconRedo, ShapeKind::IconRestart,
                               ShapeKind::IconHint, ShapeKind::IconPause, ShapeKind::IconPlay, ShapeKind::IconGear,
                               ShapeKind::IconSound, ShapeKind::IconSoundOff, ShapeKind::IconMusic, ShapeKind::IconMusicOff,
                               ShapeKind::IconArrowLeft, ShapeKind::IconArrowRight, ShapeKind::IconBack, ShapeKind::IconClose,
                               ShapeKind::IconShare, ShapeKind::IconVideo, ShapeKind::IconCheck};
    std::vector<Vector3> cells;
    for (int i = 0; i < int(std::size(kinds)); ++i) {
        cells.push_back({-4.0f + 2.0f * float(i % 5), 8.0f - 2.5f * float(i / 5)});
        SpriteRenderer* r = Shape(kinds[i], cells.back(), {1.2f, 1.2f}, kGreen);
        Sprite s = r->sprite();
        s.secondColor = kGreen;
        s.cornerRadius = 0.3f;
        r->sprite(s);
    }
    const FrameImage frame = backend->Capture(*engine);
    ASSERT_EQ(frame.width, 540);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE("shape " + std::to_string(i));
        const int inside = Count(frame, cells[i], {1.2f, 1.2f}, kGreen);
        // A glow fades out, so fewer of its pixels are near full colour.
        EXPECT_GT(inside, kinds[i] == ShapeKind::Glow ? 60 * 60 / 20 : 60 * 60 / 12) << "too little of the shape is drawn";
        // The ring around the cell, beyond the shape's rectangle, stays background.
        const int around = Count(frame, cells[i], {1.9f, 1.9f}, kGreen) - Count(frame, cells[i], {1.3f, 1.3f}, kGreen);
        EXPECT_EQ(around, 0) << "the shape spills out of its rectangle";
    }
}

TEST_F(SdlRender, DiscEdgesAreAntiAliased) {
    Shape(ShapeKind::Disc, {0, 0}, {4, 4}, kWhite);
    const FrameImage frame = backend->Capture(*engine);
    EXPECT_TRUE(Near(Pixel(frame, {0, 0}), kWhite));
    EXPECT_TRUE(Near(Pixel(frame, {1.9f, 1.9f}), kBackground, 40)) << "the corner of the disc's square is outside it";
    // Along the edge, at every angle, some pixel is part-covered: a smooth edge, not steps.
    int partial = 0;
    const Vector2 c = engine->camera().WorldToScreenPoint({0, 0});
    const float r = 2 * engine->camera().pixelsPerUnit();
    for (int y = int(c.y - r) + 1; y < int(c.y + r); ++y) {
        for (int x = int(c.x); x < int(c.x + r) + 2; ++x) {
            const int v = B(frame.At(x, y));
            if (v > kBackground.b * 255 + 20 && v < 235) {
                ++partial;
                break;
            }
        }
    }
    EXPECT_GT(partial, int(2 * r * 0.6f));
}

TEST_F(SdlRender, HigherSortingOrderDrawsOnTopAndTiesGoByCreation) {
    Shape(ShapeKind::Rect, {-2, 0}, {2, 2}, kRed, 5);
    Shape(ShapeKind::Rect, {-2, 0}, {1, 1}, kBlue, 4);  // made later but below
    Shape(ShapeKind::Rect, {2, 0}, {2, 2}, kRed, 3);
    Shape(ShapeKind::Rect, {2, 0}, {1, 1}, kBlue, 3);   // same order, made later: above
    Shape(ShapeKind::Rect, {0, 4}, {1, 1}, kGreen)->enabled(false);
    SpriteRenderer* hidden = Shape(ShapeKind::Rect, {0, -4}, {1, 1}, kGreen);
    hidden->gameObject()->SetActive(false);
    const FrameImage frame = backend->Capture(*engine);
    EXPECT_TRUE(Near(Pixel(frame, {-2, 0}), kRed));
    EXPECT_TRUE(Near(Pixel(frame, {2, 0}), kBlue));
    EXPECT_TRUE(Near(Pixel(frame, {0, 4}), kBackground));
    EXPECT_TRUE(Near(Pixel(frame, {0, -4}), kBackground));
}

TEST_F(SdlRender, SpriteFollowsScaleRotationAndOpacity) {
    SpriteRenderer* bar = Shape(ShapeKind::Rect, {0, 0}, {1, 1}, {1, 0, 0, 0.5f});
    bar->transform().localScale({4, 0.4f, 1});
    bar->transform().localRotation(90);
    const FrameImage frame = backend->Capture(*engine);
    const uint32_t onBar = Pixel(frame, {0, 1.5f});
    EXPECT_NEAR(R(onBar), 0.5f * 255 + 0.5f * kBackground.r * 255, 3) << "half-opaque red over the background";
    EXPECT_TRUE(Near(Pixel(frame, {1.5f, 0}), kBackground)) << "rotated a quarter turn, the bar stands upright";
}

// UI images fill horizontally from the left (progress bars).
class FilledBar : public Drawable {
public:
    explicit FilledBar(float fill) : fill_(fill) {}
    void Draw(DrawList& list) const override {
        DrawItem item;
        item.layer = 1000;
        item.sequence = sequence();
        item.transform = transform().localToWorld();
        item.color = Color{1, 0, 0, 1};
        item.sprite.shape = ShapeKind::Bar;
        item.size = {6, 1};
        item.fillAmount = fill_;
        list.items.push_back(item);
    }

private:
    float fill_;
};

TEST_F(SdlRender, HorizontalFillShowsTheLeftPartOnly) {
    engine->CreateObject("bar")->AddComponent<FilledBar>(0.25f);
    GameObject* empty = engine->CreateObject("empty");
    empty->transform().position({0, 3});
    empty->AddComponent<FilledBar>(0.0f);
    const FrameImage frame = backend->Capture(*engine);
    EXPECT_TRUE(Near(Pixel(frame, {-2, 0}), kRed));
    EXPECT_TRUE(Near(Pixel(frame, {-1.6f, 0}), kRed)) << "just left of the fill line at x = -1.5";
    EXPECT_TRUE(Near(Pixel(frame, {-1.4f, 0}), kBackground)) << "just right of it";
    EXPECT_TRUE(Near(Pixel(frame, {2, 0}), kBackground));
    EXPECT_TRUE(Near(Pixel(frame, {-2, 3}), kBackground)) << "an empty fill draws nothing";
}

TEST_F(SdlRender, LinesHaveRoundJoinsAndCapsAndFadeAsAWhole) {
    const float w = 0.4f;
    Line({{-3, 2}, {0, 2}, {0, -1}}, kRed, w);
    Line({{-3, -4}, {0, -4}, {-3, -4.6f}}, {0, 1, 0, 0.5f}, w);
    const FrameImage frame = backend->Capture(*engine);
    EXPECT_TRUE(Near(Pixel(frame, {-1.5f, 2}), kRed));
    EXPECT_TRUE(Near(Pixel(frame, {0, 0.5f}), kRed));
    EXPECT_TRUE(Near(Pixel(frame, {0.12f, 2.12f}), kRed)) << "the join is round, not bevelled";
    EXPECT_TRUE(Near(Pixel(frame, {0.19f, 2.19f}), kBackground)) << "the join is round, not mitred";
    EXPECT_TRUE(Near(Pixel(frame, {-3 - w * 0.35f, 2}), kRed)) << "a round cap reaches past the end";
    EXPECT_TRUE(Near(Pixel(frame, {-3 - w * 0.8f, 2}), kBackground));
    EXPECT_TRUE(Near(Pixel(frame, {-3, 2 + w * 0.8f}), kBackground));
    // The translucent line's sharp join overlaps itself; it still has one even shade.
    const uint32_t leg = Pixel(frame, {-1.5f, -4});
    const uint32_t join = Pixel(frame, {-0.2f, -4.05f});
    EXPECT_NEAR(G(leg), 0.5f * 255 + 0.5f * kBackground.g * 255, 3);
    EXPECT_EQ(G(join), G(leg));
}

TEST_F(SdlRender, MaskedLightShowsOnlyInsideTheMasks) {
    GameObject* m = engine->CreateObject("mask");
    m->transform().position({-2, 0});
    Sprite disc;
    disc.shape = ShapeKind::Disc;
    m->AddComponent<SpriteMask>(disc, Vector2{1.6f, 1.6f});
    SpriteRenderer* light = Shape(ShapeKind::Rect, {0, 0}, {8, 3}, kWhite, 20);
    light->maskInteraction(MaskInteraction::VisibleInsideMask);
    FrameImage frame = backend->Capture(*engine);
    EXPECT_TRUE(Near(Pixel(frame, {-2, 0}), kWhite)) << "inside the mask";
    EXPECT_TRUE(Near(Pixel(frame, {-2, 1.2f}), kBackground)) << "beside the mask, inside the light";
    EXPECT_TRUE(Near(Pixel(frame, {2, 0}), kBackground)) << "no mask there";
    // Without any mask the masked light is not seen at all.
    m->SetActive(false);
    frame = backend->Capture(*engine);
    EXPECT_TRUE(Near(Pixel(frame, {-2, 0}), kBackground));
}

TEST_F(SdlRender, TextIsDrawnAlignedInItsBox) {
    auto label = [&](Vector3 at, TextAlign align, bool bold) {
        GameObject* o = engine->CreateObject("label");
        o->transform().position(at);
        o->AddComponent<Label>("Level", align, bold, Vector2{8, 1});
    };
    label({0, 4}, TextAlign::Left, false);
    label({0, 0}, TextAlign::Right, false);
    label({0, -4}, TextAlign::Center, true);
    const FrameImage frame = backend->Capture(*engine);
    auto inkSpan = [&](float y) {
        const Vector2 a = engine->camera().WorldToScreenPoint({-5.4f, y + 0.5f});
        const Vector2 b = engine->camera().WorldToScreenPoint({5.4f, y - 0.5f});
        int first = 9999, last = -1, ink = 0;
        for (int py = int(a.y); py < int(b.y); ++py)
            for (int px = int(a.x); px < int(b.x); ++px)
                if (R(frame.At(px, py)) > 160) first = std::min(first, px), last = std::max(last, px), ++ink;
        return std::make_tuple(first, last, ink);
    };
    const auto [l0, l1, lInk] = inkSpan(4);
    const auto [r0, r1, rInk] = inkSpan(0);
    const auto [c0, c1, cInk] = inkSpan(-4);
    const float ppu = engine->camera().pixelsPerUnit();
    EXPECT_GT(lInk, 100);
    EXPECT_NEAR(l0, 270 - 4 * ppu, 6) << "left aligned: starts at the box's left edge";
    EXPECT_NEAR(r1, 270 + 4 * ppu, 6) << "right aligned: ends at the box's right edge";
    EXPECT_NEAR((c0 + c1) / 2.0, 270, 4) << "centred";
    EXPECT_GT(cInk, lInk) << "bold letters have more ink";
}

TEST_F(SdlRender, LetterboxKeepsTheWholeReferenceAreaVisible) {
    Open(960, 540);  // landscape: pillarboxed
    Shape(ShapeKind::Rect, {0, 9.4f}, {10.8f, 0.4f}, kRed);
    Shape(ShapeKind::Rect, {-5.2f, 0}, {0.4f, 19.2f}, kBlue);
    backend->Render(*engine);
    const Camera& cam = engine->camera();
    EXPECT_NEAR(cam.pixelsPerUnit(), 540 / 19.2f, 0.01f);
    const FrameImage frame = backend->Capture(*engine);
    EXPECT_TRUE(Near(Pixel(frame, {0, 9.4f}), kRed)) << "the top of the reference area";
    EXPECT_TRUE(Near(Pixel(frame, {-5.2f, 0}), kBlue)) << "the left edge of the reference area";
    const Vector3 back = cam.ScreenToWorldPoint(cam.WorldToScreenPoint({-5.2f, 9.4f}));
    EXPECT_NEAR(back.x, -5.2f, 1e-3f);
    EXPECT_NEAR(back.y, 9.4f, 1e-3f);
}

TEST_F(SdlRender, ResizingChangesOnlyTheMappingToPixels) {
    SpriteRenderer* dot = Shape(ShapeKind::Disc, {2, 4}, {1, 1}, kRed);
    backend->Render(*engine);
    SDL_SetWindowSize(backend->window(), 960, 540);
    ASSERT_TRUE(backend->PumpEvents(*engine));
    backend->Render(*engine);
    const FrameImage frame = backend->Capture(*engine);
    EXPECT_EQ(frame.width, 960);
    EXPECT_EQ(dot->transform().position(), (Vector3{2, 4, 0})) << "world positions stay";
    EXPECT_TRUE(Near(Pixel(frame, {2, 4}), kRed));
    EXPECT_TRUE(Near(Pixel(frame, {-2, 4}), kBackground));
    const Vector2 p = engine->camera().WorldToScreenPoint({2, 4});
    EXPECT_NEAR(p.x, 480 + 2 * 540 / 19.2f, 0.5f);
}

TEST_F(SdlRender, UnchangedFramesAreNotDrawnAgain) {
    SpriteRenderer* dot = Shape(ShapeKind::Disc, {0, 0}, {1, 1}, kRed);
    backend->Render(*engine);
    backend->Render(*engine);
    EXPECT_EQ(backend->framesDrawn(), 1u);
    // Every change is drawn, a change back to an earlier picture too, and a frame after it is not.
    const struct {
        const char* what;
        std::function<void()> change;
        Color seen;
    } steps[] = {
        {"recoloured", [&] { dot->color(kBlue); }, kBlue},
        {"recoloured back", [&] { dot->color(kRed); }, kRed},
        {"hidden", [&] { dot->gameObject()->SetActive(false); }, kBackground},
        {"shown", [&] { dot->gameObject()->SetActive(true); }, kRed},
        {"disabled", [&] { dot->enabled(false); }, kBackground},
        {"enabled", [&] { dot->enabled(true); }, kRed},
    };
    uint64_t drawn = backend->framesDrawn();
    for (const auto& step : steps) {
        step.change();
        backend->Render(*engine);
        EXPECT_EQ(backend->framesDrawn(), ++drawn) << step.what;
        backend->Render(*engine);
        EXPECT_EQ(backend->framesDrawn(), drawn) << step.what << ", then nothing changed";
        EXPECT_TRUE(Near(Pixel(backend->Capture(*engine), {0, 0}), step.seen)) << step.what;
    }
}

// In the window itself (software) and in a kept frame (as on a GPU).
TEST_F(SdlRender, OnlyChangedPixelsAreDrawnAgainAndNothingIsLeftBehind) {
    for (const bool keepFrame : {false, true}) {
        SCOPED_TRACE(keepFrame ? "kept frame" : "in the window");
        Open(540, 960, keepFrame);
        Shape(ShapeKind::Rect, {0, 0}, {10, 4}, kBlue);
        SpriteRenderer* dot = Shape(ShapeKind::Disc, {-3, 0}, {1, 1}, kRed, 1);
        backend->Capture(*engine);
        dot->transform().position({3, 0});
        const FrameImage frame = backend->Capture(*engine);
        EXPECT_TRUE(Near(Pixel(frame, {-3, 0}), kBlue)) << "the old place shows what lies below again";
        EXPECT_TRUE(Near(Pixel(frame, {3, 0}), kRed));
        EXPECT_TRUE(Near(Pixel(frame, {0, 0}), kBlue));
        EXPECT_TRUE(Near(Pixel(frame, {0, 5}), kBackground));
        const float ppu = engine->camera().pixelsPerUnit();
        const PixelRect damage = backend->lastDamage();
        EXPECT_LT(damage.w, int(7.5f * ppu)) << "from the old place to the new, not the whole frame";
        EXPECT_LT(damage.h, int(1.5f * ppu));
    }
}

TEST_F(SdlRender, ScreenshotWritesThePngOfTheFrame) {
    Shape(ShapeKind::Rect, {0, 0}, {4, 4}, kRed);
    const std::string path = ::testing::TempDir() + "/dotbend_screenshot.png";
    std::string error;
    ASSERT_TRUE(backend->SaveScreenshot(*engine, path, &error)) << error;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, 540);
    EXPECT_EQ(loaded->h, 960);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    const auto* pixels = static_cast<const uint32_t*>(argb->pixels);
    EXPECT_TRUE(Near(pixels[480 * (argb->pitch / 4) + 270], kRed));
    EXPECT_TRUE(Near(pixels[10 * (argb->pitch / 4) + 10], kBackground, 40));
    SDL_FreeSurface(argb);
    SDL_FreeSurface(loaded);
    EXPECT_FALSE(backend->SaveScreenshot(*engine, "/nonexistent-dir/x.png", &error));
    EXPECT_FALSE(error.empty());
}

TEST(SdlNoDisplay, SaysSoInOneLineNamingHeadlessAndXvfb) {
    const std::string driver = std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "";
    const std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    const std::string wayland = std::getenv("WAYLAND_DISPLAY") ? std::getenv("WAYLAND_DISPLAY") : "";
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    std::string error;
    auto backend = SdlBackend::Create(SdlWindowConfig{}, &error);
    if (!driver.empty()) setenv("SDL_VIDEODRIVER", driver.c_str(), 1);
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    if (!wayland.empty()) setenv("WAYLAND_DISPLAY", wayland.c_str(), 1);
    EXPECT_EQ(backend, nullptr);
    EXPECT_NE(error.find("--headless"), std::string::npos) << error;
    EXPECT_NE(error.find("xvfb-run"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

}  // namespace

// A UI label on a canvas (whose transform scales canvas units to world units) keeps its font
// size: 100 canvas units of type are about one world unit of ink high.
TEST_F(SdlRender, UiTextOnACanvasIsDrawnAtItsFontSize) {
    Canvas* canvas = CreateCanvas(*engine, "Canvas", 0);
    RectTransform* rt = CreateRect(*engine, "Label", canvas->transform(), {0, 0}, {1000, 200});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->text = "HHHH";
    text->fontSize = 100;
    text->color = kWhite;
    const FrameImage frame = backend->Capture(*engine);
    int top = 9999, bottom = -1;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            if (R(frame.At(x, y)) > 160) top = std::min(top, y), bottom = std::max(bottom, y);
    const float ppu = engine->camera().pixelsPerUnit();
    ASSERT_GE(bottom, top) << "the label drew no ink";
    // Capital letters fill roughly 0.6–0.8 of the font size.
    EXPECT_GT(bottom - top, 0.5f * ppu);
    EXPECT_LT(bottom - top, 1.0f * ppu);
}

// The shape cache under animation: a slide, a fade and a pop copy the image rasterised once
// instead of making an entry a frame, and a resting shape is drawn exactly again.
TEST_F(SdlRender, MovingFadingAndScalingShapesReuseTheirImageAndRestExact) {
    struct Case {
        const char* what;
        std::function<void(SpriteRenderer&, int)> step;  // frame 1..40 of the animation
        Color color = kRed;
    };
    const std::vector<Case> cases = {
        {"slide by a fraction of a pixel a frame", [](SpriteRenderer& s, int i) { s.transform().position({-2 + 0.0137f * float(i), 1, 0}); }},
        {"a translucent card slides", [](SpriteRenderer& s, int i) { s.transform().position({-2 + 0.09f * float(i), 1, 0}); },
         {1, 0, 0, 0.3f}},
        {"fade out", [](SpriteRenderer& s, int i) { s.color(Color(1, 0, 0, 1 - 0.02f * float(i))); }},
        {"shrink and grow back", [](SpriteRenderer& s, int i) {
             const float k = i <= 20 ? 1 - 0.025f * float(i) : 0.5f + 0.025f * float(i - 20);
             s.transform().localScale({k, k, 1});
         }},
    };
    // The scene drawn from scratch with the card placed and coloured so.
    const auto fromScratch = [this](Affine at, Color color) {
        Open(540, 960);
        Shape(ShapeKind::Rect, {0, 0}, {10, 18}, kBlue);
        SpriteRenderer* fresh = Shape(ShapeKind::RoundedRect, {at.tx, at.ty, 0}, {4, 3}, color, 1);
        fresh->transform().localScale({at.a, at.d, 1});
        return backend->Capture(*engine);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(540, 960);
        Shape(ShapeKind::Rect, {0, 0}, {10, 18}, kBlue);
        SpriteRenderer* card = Shape(ShapeKind::RoundedRect, {-2, 1}, {4, 3}, c.color, 1);
        backend->Capture(*engine);
        const std::size_t before = backend->shapeCache().entries;
        FrameImage halfway;
        Affine halfAt;
        Color halfColor;
        for (int i = 1; i <= 40; ++i) {
            c.step(*card, i);
            const FrameImage frame = backend->Capture(*engine);
            if (i == 20) halfway = frame, halfAt = card->transform().localToWorld(), halfColor = card->color();
        }
        EXPECT_LE(backend->shapeCache().entries, before + 4) << "a new image for every frame";
        const FrameImage rested = backend->Capture(*engine);
        EXPECT_EQ(rested.pixels, fromScratch(card->transform().localToWorld(), card->color()).pixels)
            << "the resting shape is not drawn exactly";

        // Halfway, the copy shows the card's own colour and opacity: faded once, not twice.
        const FrameImage exact = fromScratch(halfAt, halfColor);
        const Vector3 centre{halfAt.tx, halfAt.ty, 0};
        const uint32_t got = Pixel(halfway, centre), want = Pixel(exact, centre);
        for (int shift : {0, 8, 16})
            EXPECT_NEAR(int((got >> shift) & 255), int((want >> shift) & 255), 2) << std::hex << got << " against " << want;
    }
}

// The tutorial's shade jumps its hole from one place to the next. Only the square around
// the hole is rasterised, only where it was and is goes into the damage, and every frame is
// the same as the shade turned by a hair (rasterised whole, nothing taken as known), over a
// scene that shows any mistake in blending; squeezed as the Double tutorial squeezes it, too.
TEST_F(SdlRender, TheShadesHoleJumpsRedrawingOnlyAroundItAndLooksAsIfRasterisedWhole) {
    const Vector3 places[] = {{-2.1f, 1.3f, 0}, {1.87f, -2.4f, 0}, {4.9f, 8.7f, 0}, {0.3f, 0.2f, 0}};
    const auto frames = [&](float turn, std::vector<PixelRect>* damage) {
        Open(540, 960);
        Shape(ShapeKind::Gradient, {0, 0}, {14, 24}, {0.17f, 0.18f, 0.43f, 1});
        for (const Vector3& at : places) Shape(ShapeKind::Disc, at, {0.6f, 0.6f}, kWhite, 1);
        SpriteRenderer* shade = Shape(ShapeKind::Spotlight, {0, 0}, {84, 84}, {0.04f, 0.03f, 0.12f, 0.62f}, 2);
        Sprite s = shade->sprite();
        s.cornerRadius = 2.15f, s.softness = 0.9f;
        shade->sprite(s);
        shade->transform().localRotation(turn);
        std::vector<FrameImage> out;
        for (const Vector3& at : places) {
            shade->transform().position(at);
            out.push_back(backend->Capture(*engine));
            if (damage) damage->push_back(backend->lastDamage());
        }
        shade->transform().localScale({1, 0.7f, 1});
        out.push_back(backend->Capture(*engine));
        return out;
    };
    std::vector<PixelRect> damage;
    const std::vector<FrameImage> fast = frames(0, &damage), whole = frames(1e-7f, nullptr);
    for (std::size_t i = 0; i < fast.size(); ++i) EXPECT_EQ(fast[i].pixels, whole[i].pixels) << "frame " << i;
    // Each jump's damage holds the squares around the old and the new hole, and little more.
    const float ppu = engine->camera().pixelsPerUnit(), side = 2 * (2.15f + 0.9f) * ppu;
    for (std::size_t i = 1; i < damage.size(); ++i) {
        SCOPED_TRACE(i);
        const Vector2 from = engine->camera().WorldToScreenPoint(places[i - 1]), to = engine->camera().WorldToScreenPoint(places[i]);
        EXPECT_LE(damage[i].w, int(std::abs(to.x - from.x) + side) + 130) << "tiles of 64 pixels on either side";
        EXPECT_LE(damage[i].h, int(std::abs(to.y - from.y) + side) + 130);
        EXPECT_GT(damage[i].w, int(std::min(540.0f, std::abs(to.x - from.x) + side) * 0.5f));
    }
}

// A large image kept in tiles (a disc, its inside in tiles of one colour) rises into the
// screen from below, by whole pixels, over a background the drawer keeps composed: the damage
// stays on the screen, and around the disc every frame is the background (a gradient and
// bars) drawn from scratch: a damage reaching past the screen stretched the background's copy.
TEST_F(SdlRender, ALargeImageRisingFromBelowDamagesOnlyTheScreen) {
    const Color top{0.17f, 0.18f, 0.43f, 1}, bottom{0.36f, 0.2f, 0.55f, 1};
    const auto build = [&](float y) {
        Open(540, 960);
        SpriteRenderer* background = Shape(ShapeKind::Gradient, {0, 0}, {14, 24}, top);
        Sprite s = background->sprite();
        s.secondColor = bottom;
        background->sprite(s);
        for (int k = 0; k < 12; ++k) Shape(ShapeKind::Rect, {0, -9.5f + 0.31f * float(k)}, {14, 0.08f}, kGreen);
        return Shape(ShapeKind::Disc, {0, y}, {9, 9}, kRed, 1);
    };
    SpriteRenderer* disc = build(-12);
    backend->Capture(*engine);
    const float ppu = engine->camera().pixelsPerUnit(), step = 45 / ppu;
    std::vector<std::pair<float, FrameImage>> frames;
    for (int i = 1; i <= 6; ++i) {
        const float y = -12 + step * float(i);
        disc->transform().position({0, y, 0});
        frames.emplace_back(y, backend->Capture(*engine));
        const PixelRect d = backend->lastDamage();
        EXPECT_TRUE(d.x >= 0 && d.y >= 0 && d.x + d.w <= 540 && d.y + d.h <= 960)
            << "frame " << i << ": damage " << d.x << "," << d.y << " " << d.w << "x" << d.h;
    }
    for (const auto& [y, frame] : frames) {
        build(y);
        const FrameImage scratch = backend->Capture(*engine);
        const Vector2 centre = engine->camera().WorldToScreenPoint({0, y, 0});
        int wrong = 0;
        for (int py = 0; py < 960; ++py)
            for (int px = 0; px < 540; ++px)
                if (std::hypot(float(px) + 0.5f - centre.x, float(py) + 0.5f - centre.y) > 4.5f * ppu + 2)
                    wrong += frame.At(px, py) != scratch.At(px, py);
        EXPECT_EQ(wrong, 0) << "the disc at " << y;
    }
}

// A page of buttons that pops and comes to rest all at once is drawn exactly again a few
// buttons a frame, so no one frame rasterises them all; it gets there even while something
// else is rasterised anew every frame (a shape whose colour keeps changing).
TEST_F(SdlRender, ShapesComingToRestTogetherAreDrawnExactlyAFewAFrame) {
    for (const bool pulse : {false, true}) {
        SCOPED_TRACE(pulse ? "beside a shape that changes every frame" : "alone");
        SpriteRenderer* pulsing = nullptr;
        std::vector<SpriteRenderer*> page;
        const auto build = [&](float scale) {
            Open(540, 960);
            Shape(ShapeKind::Rect, {0, 0}, {14, 24}, {0.17f, 0.18f, 0.43f, 1});
            pulsing = pulse ? Shape(ShapeKind::Disc, {0, -6}, {9, 9}, kRed) : nullptr;
            page.clear();
            for (int i = 0; i < 24; ++i) {
                page.push_back(Shape(ShapeKind::Disc, {-3.75f + 1.5f * float(i % 6), 5.5f - 1.5f * float(i / 6), 0}, {1.3f, 1.3f}, kWhite, 1));
                page.back()->transform().localScale({scale, scale, 1});
            }
        };
        const auto grid = [](const FrameImage& f) {  // the page, above the pulsing disc
            return std::vector<uint32_t>(f.pixels.begin(), f.pixels.begin() + std::ptrdiff_t(f.width) * 420);
        };
        build(1);
        const std::vector<uint32_t> exact = grid(backend->Capture(*engine));
        build(0.8f);
        int exactAt = -1;
        for (int frame = 0; frame < 60 && exactAt < 0; ++frame) {
            const float k = std::min(1.0f, 0.8f + 0.025f * float(frame));
            for (SpriteRenderer* b : page) b->transform().localScale({k, k, 1});
            if (pulsing) pulsing->color({1, 0.004f * float(frame), 0, 1});
            const FrameImage f = backend->Capture(*engine);
            if (k == 1 && grid(f) == exact) exactAt = frame;
        }
        EXPECT_GE(exactAt, 0) << "the page never comes to rest exactly";
        EXPECT_GT(exactAt, 9) << "every button drawn exactly in the one frame after the page came to rest";
    }
}

// A background (an upright gradient past every side of the window) costs the cache a few
// kilobytes, not a screen of pixels, and draws the very pixels of its whole image.
TEST_F(SdlRender, ABackgroundGradientDrawsItsWholeImageFromAFewKilobytes) {
    for (const auto& [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}, std::pair{333, 701}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        Open(w, h);
        SpriteRenderer* background = Shape(ShapeKind::Gradient, {0, 0}, {14, 24}, {0.17f, 0.18f, 0.43f, 1});
        Sprite s = background->sprite();
        s.secondColor = {0.36f, 0.2f, 0.55f, 1};
        background->sprite(s);
        const FrameImage frame = backend->Capture(*engine);
        const std::vector<uint32_t> whole = ExactImage(frame);
        ASSERT_FALSE(whole.empty());
        int px, py, pw, ph;  // the picture: beside it are the letterbox's bars
        engine->camera().PictureRect(px, py, pw, ph);
        int wrong = 0;
        for (int y = py; y < py + ph; ++y)
            for (int x = px; x < px + pw; ++x)
                wrong += (whole[std::size_t(y) * std::size_t(w) + std::size_t(x)] & 0xffffff) != (frame.At(x, y) & 0xffffff);
        EXPECT_EQ(wrong, 0) << "pixels unlike the whole image";
        EXPECT_LT(backend->shapeCache().bytes, std::size_t(w) * std::size_t(h) * 4 / 10);
    }
}

// Drawn row by row or as one image, a rectangle over the whole screen (a dimmed screen), a
// card, its soft shadow and a pill look the same: the same scene with it turned by a hair
// (which takes the whole-image way) is the reference, over shapes that show any mistake in
// blending.
TEST_F(SdlRender, RowByRowShapesMatchTheirWholeImageWhateverTheirAlpha) {
    struct Case {
        const char* what;
        ShapeKind kind;
        Color color;
        Vector2 size{14, 24};
        float radius = 0, softness = 0;
    };
    const std::vector<Case> cases = {
        {"an opaque rectangle", ShapeKind::Rect, {0.17f, 0.18f, 0.43f, 1}},
        {"a dimmed screen", ShapeKind::Rect, {0, 0, 0, 0.6f}},
        {"a light veil", ShapeKind::Rect, {1, 1, 1, 0.13f}},
        {"a card", ShapeKind::RoundedRect, {0.98f, 0.97f, 1, 1}, {8, 9}, 0.6f},
        {"a card's soft shadow", ShapeKind::RoundedRect, {0.08f, 0.04f, 0.2f, 0.3f}, {8, 9}, 0.6f, 0.35f},
        {"a pill", ShapeKind::Bar, {0.2f, 0.6f, 1, 1}, {6, 1.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::size_t bytes = 0;  // the cover's own share of the cache
        const auto draw = [&](float turn, bool withCover = true) {
            Open(540, 960);
            Shape(ShapeKind::Disc, {0, 2}, {6, 6}, kRed);
            Shape(ShapeKind::Rect, {0, -3}, {4, 3}, kGreen);
            if (withCover) {
                SpriteRenderer* cover = Shape(c.kind, {0, 0}, c.size, c.color, 1);
                Sprite s = cover->sprite();
                s.cornerRadius = c.radius, s.softness = c.softness, s.secondColor = kBlue;
                cover->sprite(s);
                cover->transform().localRotation(turn);
            }
            const FrameImage frame = backend->Capture(*engine);
            bytes = backend->shapeCache().bytes;
            return frame;
        };
        draw(0, false);
        const std::size_t below = bytes;
        const FrameImage whole = draw(1e-7f);
        const FrameImage rows = draw(0);
        EXPECT_EQ(rows.pixels, whole.pixels);
        const float ppu = engine->camera().pixelsPerUnit();
        const std::size_t image = std::size_t(std::min(540.0f, c.size.x * ppu) * std::min(960.0f, c.size.y * ppu)) * 4;
        EXPECT_LT((bytes - below) * 2, image) << "no smaller than its whole image";
    }
}

// The rows of a shadow that opaque cards drawn over it hide are left out, and the picture is
// the same as with the cards drawn as whole images (turned by a hair), which hide nothing:
// at rest, and in every frame of a slide that moves the shadow and the cards by whole pixels.
TEST_F(SdlRender, WhatOpaqueCardsHideIsNotDrawnAndThePictureStaysTheSame) {
    std::vector<SpriteRenderer*> moving;
    const auto build = [&](float turn) {
        Open(540, 960);
        moving.clear();
        Shape(ShapeKind::Rect, {0, 0}, {14, 24}, {0.17f, 0.18f, 0.43f, 1});
        SpriteRenderer* shadow = Shape(ShapeKind::RoundedRect, {0, -0.3f}, {8, 9}, {0.08f, 0.04f, 0.2f, 0.3f}, 1);
        Sprite s = shadow->sprite();
        s.cornerRadius = 0.6f, s.softness = 0.35f;
        shadow->sprite(s);
        moving.push_back(shadow);
        for (const auto& [at, order] : {std::pair{Vector3{0, 0, 0}, 2}, std::pair{Vector3{3, 3.5f, 0}, 3}}) {
            SpriteRenderer* card = Shape(ShapeKind::RoundedRect, at, {8, 9}, {0.98f, 0.97f, 1, 1}, order);
            Sprite c = card->sprite();
            c.cornerRadius = 0.6f;
            card->sprite(c);
            card->transform().localRotation(turn);
            moving.push_back(card);
        }
    };
    const float pixel = 1 / engine->camera().pixelsPerUnit();
    const auto frames = [&](float turn) {
        build(turn);
        std::vector<FrameImage> out;
        for (int i = 0; i <= 6; ++i) {
            for (SpriteRenderer* r : moving) {
                const Vector3 p = r->transform().position();
                r->transform().position({p.x + (i > 0 ? 7 * pixel : 0), p.y, 0});
            }
            out.push_back(backend->Capture(*engine));
        }
        return out;
    };
    const std::vector<FrameImage> rows = frames(0), whole = frames(1e-7f);
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].pixels, whole[i].pixels) << "frame " << i;
}

// A large soft light is kept at a fraction of its pixels, and drawn smoothed up it stays
// within a few levels of its exact image everywhere; a part of it drawn again (where a dot
// passed over it) matches the rest exactly.
TEST_F(SdlRender, ALargeGlowTakesAFractionOfItsImageAndLooksTheSame) {
    Shape(ShapeKind::Glow, {0.3f, 1.1f}, {9, 9}, {0.55f, 0.45f, 1, 0.8f});
    const FrameImage frame = backend->Capture(*engine);
    const std::vector<uint32_t> exact = ExactImage(frame);
    ASSERT_FALSE(exact.empty());
    const auto over = [](uint32_t p, float below, int shift) {
        const float a = float(p >> 24) / 255;
        return float((p >> shift) & 255) * a + below * 255 * (1 - a);
    };
    float worst = 0;
    std::size_t lit = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            const uint32_t e = exact[std::size_t(y) * std::size_t(frame.width) + std::size_t(x)], f = frame.At(x, y);
            lit += (e >> 24) > 0;
            worst = std::max({worst, std::abs(over(e, kBackground.r, 16) - float(R(f))), std::abs(over(e, kBackground.g, 8) - float(G(f))),
                              std::abs(over(e, kBackground.b, 0) - float(B(f)))});
        }
    EXPECT_LE(worst, 4.5f) << "levels off the exact image";
    EXPECT_LT(backend->shapeCache().bytes * 8, lit * 4) << "kept at full resolution";

    SpriteRenderer* dot = Shape(ShapeKind::Disc, {-1.3f, 0.7f}, {0.7f, 0.7f}, kRed, 1);
    for (int i = 0; i < 20; ++i) {
        dot->transform().position({-1.3f + 0.137f * float(i), 0.7f + 0.05f * float(i), 0});
        backend->Capture(*engine);
    }
    dot->gameObject()->SetActive(false);
    EXPECT_EQ(backend->Capture(*engine).pixels, frame.pixels) << "where the dot passed the light is not as it was";
}

// An item's alpha fades a gradient whole, both its ends: a background fading out over another
// one shows the other through it everywhere, and copies one image while it fades.
TEST_F(SdlRender, AFadingGradientFadesWholeFromOneImage) {
    Shape(ShapeKind::Rect, {0, 0}, {14, 24}, kBlue);
    SpriteRenderer* upper = Shape(ShapeKind::Gradient, {0, 0}, {14, 24}, kRed, 1);
    Sprite s = upper->sprite();
    s.secondColor = kGreen;
    upper->sprite(s);
    backend->Capture(*engine);
    std::size_t most = 0;
    for (int i = 1; i <= 30; ++i) {
        upper->color(kRed.WithAlpha(1 - float(i) / 40));
        backend->Capture(*engine);
        most = std::max(most, backend->shapeCache().bytes);
    }
    EXPECT_LT(most, std::size_t(540 * 960 * 4) * 2) << "a new image for every frame of the fade";
    upper->color(kRed.WithAlpha(0.5f));
    const FrameImage f = backend->Capture(*engine);
    EXPECT_NEAR(B(f.At(270, 5)), 128, 3) << "the top end did not fade";
    EXPECT_NEAR(B(f.At(270, 955)), 128, 3) << "the bottom end did not fade";
}

TEST_F(SdlRender, ShapeCacheKeepsToItsBudget) {
    SpriteRenderer* disc = Shape(ShapeKind::Disc, {0, 0}, {8, 8}, kRed);
    std::size_t most = 0;
    for (int i = 0; i < 60; ++i) {
        // A large shape of another colour every frame: each would stay cached for two seconds.
        disc->color(Color(1, float(i) / 60, 0, 1));
        backend->Capture(*engine);
        const auto use = backend->shapeCache();
        EXPECT_LE(use.bytes, use.budget) << "frame " << i;
        most = std::max(most, use.entries);
    }
    EXPECT_LT(most, 20u) << "old images are evicted";
}

// The win's light: while it sweeps it is placed and masked, close to its exact look, and
// where it stops it is exact. A light as large as the win's is kept at a reduced resolution.
TEST_F(SdlRender, ASweepingMaskedLightStaysInsideTheMasksAndRestsExact) {
    struct Case {
        const char* what;
        Vector2 size;
        float turn;
    };
    const std::vector<Case> cases = {{"a small light", {1.5f, 6}, 0}, {"the win's band of light", {4, 24}, -15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto scene = [&](float lightX) {
            Open(540, 960);
            GameObject* m = engine->CreateObject("mask");
            m->transform().position({-1, 0});
            Sprite disc;
            disc.shape = ShapeKind::Disc;
            m->AddComponent<SpriteMask>(disc, Vector2{3, 3});
            SpriteRenderer* light = Shape(ShapeKind::Glow, {lightX, 0, 0}, c.size, kWhite, 20);
            light->maskInteraction(MaskInteraction::VisibleInsideMask);
            light->transform().rotation(c.turn);
            return light;
        };
        const auto at = [](int i) { return -4 + 0.0917f * float(i); };
        SpriteRenderer* light = scene(at(0));
        backend->Capture(*engine);
        std::vector<FrameImage> moving;
        for (int i = 1; i <= 30; ++i) {
            light->transform().position({at(i), 0, 0});
            moving.push_back(backend->Capture(*engine));
            ASSERT_TRUE(Near(Pixel(moving.back(), {-1, 2}), kBackground)) << "the light shows outside the mask, frame " << i;
        }
        const FrameImage rested = backend->Capture(*engine);
        EXPECT_TRUE(Near(Pixel(rested, {-1.25f, 0}), kWhite, 60)) << "the light is where it stopped";

        scene(at(30));
        EXPECT_EQ(backend->Capture(*engine).pixels, rested.pixels) << "the resting light is not drawn exactly";
        scene(at(15));
        const FrameImage exact = backend->Capture(*engine);
        int worst = 0;
        for (std::size_t k = 0; k < exact.pixels.size(); ++k) {
            const uint32_t a = exact.pixels[k], b = moving[14].pixels[k];
            worst = std::max({worst, std::abs(R(a) - R(b)), std::abs(G(a) - G(b)), std::abs(B(a) - B(b))});
        }
        EXPECT_LE(worst, 6) << "levels between the moving light and its exact look";
    }
}
