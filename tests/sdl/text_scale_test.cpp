// Labels while they scale and the cache of rendered text lines: a pop, a shrink or a slide
// that scales draws from a few rendered sizes, looks the size it is in every frame, and ends
// drawn exactly as a label that never moved; the cache keeps to its budget but never drops
// what the frame drew.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Drawable.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlDrawer.h"
#include "platform/sdl/SdlText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "TestWindow.h"

namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
};

// The bounding box of the white ink.
struct Ink {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

class ScalingText : public ::testing::Test {
protected:
    void SetUp() override { Open(); }

    void Open() {
        engine.reset();
        backend.reset();
        std::string error;
        backend = SdlBackend::Create(TestWindow(), &error);
        ASSERT_TRUE(backend) << error;
        engine = std::make_unique<Engine>(backend.get());
        engine->RegisterScene(0, "Empty", [](Engine&) {});
        engine->Boot(0);
        engine->camera().SetScreenSize(540, 960);
        canvas = CreateCanvas(*engine, "Canvas", 0);
        drawer = NewDrawer();
    }
    std::unique_ptr<SdlDrawer> NewDrawer() {
        return std::make_unique<SdlDrawer>(renderer(), TestWindow().assetsDir, false);
    }
    SDL_Renderer* renderer() const { return SDL_GetRenderer(backend->window()); }

    // A bold title as the win card shows it, a 40-pixel font at rest.
    Transform& Title() {
        RectTransform* rt = CreateRect(*engine, "Title", canvas->transform(), {0, 200}, {1000, 200});
        label = rt->gameObject()->AddComponent<Text>();
        label->text = "Level complete!";
        label->fontSize = 80;
        label->bold = true;
        label->color = {1, 1, 1, 1};
        return rt->transform();
    }

    // Draws the scene as it stands with `with` (the game's drawer, or a fresh one) and reads it back.
    Picture Draw(SdlDrawer& with, bool full = false) {
        with.Draw(CollectDrawList(*engine), engine->camera(), full);
        Picture p;
        SDL_GetRendererOutputSize(renderer(), &p.width, &p.height);
        p.pixels.resize(std::size_t(p.width) * std::size_t(p.height));
        SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, p.pixels.data(), p.width * 4);
        return p;
    }
    static Ink InkOf(const Picture& p) {
        Ink ink;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                if (((p.pixels[std::size_t(y) * std::size_t(p.width) + std::size_t(x)] >> 16) & 255) > 128)
                    ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x), ink.top = std::min(ink.top, y),
                    ink.bottom = std::max(ink.bottom, y);
        return ink;
    }

    Log::Sink log;
    std::unique_ptr<SdlBackend> backend;
    std::unique_ptr<Engine> engine;
    Canvas* canvas = nullptr;
    Text* label = nullptr;
    std::unique_ptr<SdlDrawer> drawer;
};

// An elastic pop from nothing: past its size, back under it, resting at 1.
float Elastic(float t) { return t >= 1 ? 1 : 1 - std::exp(-6 * t) * std::cos(14 * t); }

TEST_F(ScalingText, ALabelThatScalesDrawsFromAFewSizesLooksItsSizeAndRestsExact) {
    struct Case {
        const char* what;
        std::function<void(Transform&, float)> at;  // the label at time 0..1 of its animation
    };
    const std::vector<Case> cases = {
        {"pops in with an elastic overshoot", [](Transform& t, float s) { t.localScale({Elastic(s), Elastic(s), 1}); }},
        {"shrinks to a tenth", [](Transform& t, float s) { t.localScale({1 - 0.9f * s, 1 - 0.9f * s, 1}); }},
        {"slides in while it grows", [](Transform& t, float s) {
             t.localPosition({-300 * (1 - s), 200, 0});
             t.localScale({0.5f + 0.5f * s, 0.5f + 0.5f * s, 1});
         }},
        {"pops in turned (drawn as a quad)", [](Transform& t, float s) {
             t.localRotation(8);
             t.localScale({Elastic(s), Elastic(s), 1});
         }},
    };
    constexpr int kFrames = 45;  // three quarters of a second
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        Transform& title = Title();
        // The label as large as it rests, drawn once: its ink scales with the label.
        c.at(title, 1);
        title.localScale({1, 1, 1});
        const Ink unit = InkOf(Draw(*NewDrawer(), true));
        ASSERT_GT(unit.height(), 30) << "the title drew no ink";

        c.at(title, 0.5f / kFrames);
        Draw(*drawer);
        const uint64_t before = drawer->textCache().rendered;
        std::set<int> ownSizes;  // the sizes rendering every frame at its own size would make
        for (int i = 1; i <= kFrames; ++i) {
            c.at(title, float(i) / kFrames);
            ownSizes.insert(int(std::lround(label->fontSize * title.lossyScale().y * engine->camera().pixelsPerUnit())));
            const Ink ink = InkOf(Draw(*drawer));
            const float k = title.localScale().y;
            if (k * float(unit.height()) < 8) continue;  // too small to measure
            ASSERT_NEAR(float(ink.width()), k * float(unit.width()), std::max(3.0f, 0.06f * k * float(unit.width())))
                << "frame " << i;
            ASSERT_NEAR(float(ink.height()), k * float(unit.height()), std::max(3.0f, 0.06f * k * float(unit.height())))
                << "frame " << i;
        }
        const uint64_t rendered = drawer->textCache().rendered - before;
        EXPECT_GE(ownSizes.size(), 12u) << "the animation hardly changes the label's size";
        EXPECT_LE(rendered, 6u) << "of " << ownSizes.size() << " sizes on the way";

        // Resting, it is drawn at its own size: the very pixels of a label that never moved.
        const Picture rested = Draw(*drawer);
        EXPECT_LE(drawer->textCache().rendered - before, rendered + 1);
        EXPECT_EQ(rested.pixels, Draw(*NewDrawer(), true).pixels) << "the resting label is not drawn exactly";
    }
}

// A label that slides, fades or changes its words at one size is drawn at its own size in
// every frame: the pixels of the same frame drawn afresh.
TEST_F(ScalingText, ALabelThatOnlySlidesOrRecoloursIsDrawnAtItsOwnSize) {
    Transform& title = Title();
    Draw(*drawer);
    const std::vector<std::function<void(int)>> changes = {
        [&](int i) { title.localPosition({-200 + 10.0f * float(i), 200, 0}); },
        [&](int i) { label->color = {1, 1, 1, 1 - 0.02f * float(i)}; },
        [&](int i) { label->text = "Level " + std::to_string(i); },
    };
    for (const auto& change : changes) {
        for (int i = 1; i <= 20; ++i) {
            change(i);
            const Picture moving = Draw(*drawer);
            ASSERT_EQ(moving.pixels, Draw(*NewDrawer(), true).pixels) << "frame " << i;
        }
    }
}

// A line that mixes in letters of a fallback face (Noto Sans for Cyrillic, Noto Sans CJK)
// keeps the game face's baseline: its Latin letters stand exactly where they stand alone.
TEST_F(ScalingText, LettersOfAFallbackFaceKeepTheGameFacesBaseline) {
    Title();
    label->text = "HH";
    const Ink alone = InkOf(Draw(*NewDrawer(), true));
    ASSERT_GT(alone.height(), 20) << "the title drew no ink";
    // Marks that lie within the height of an H, so the ink's top and bottom are the H's.
    for (const char* mixed : {"HHж", "HHー", "жHH"}) {
        label->text = mixed;
        const Ink ink = InkOf(Draw(*NewDrawer(), true));
        EXPECT_NEAR(ink.top, alone.top, 1) << mixed;
        EXPECT_NEAR(ink.bottom, alone.bottom, 1) << mixed;
    }
}

// The line cache on its own, on the test window's renderer.
class TextLines : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        backend = SdlBackend::Create(TestWindow(), &error);
        ASSERT_TRUE(backend) << error;
        text = std::make_unique<SdlText>(SDL_GetRenderer(backend->window()), TestWindow().assetsDir + "/fonts");
    }
    // Draws these lines as one frame; returns how many of them had to be rendered.
    uint64_t Frame(const std::vector<std::string>& lines, int pixelSize = 160) {
        const uint64_t before = text->cacheUse().rendered;
        for (const std::string& line : lines) EXPECT_NE(text->Render(line, pixelSize, true).texture, nullptr) << line;
        text->EndFrame();
        return text->cacheUse().rendered - before;
    }

    Log::Sink log;
    std::unique_ptr<SdlBackend> backend;
    std::unique_ptr<SdlText> text;
};

TEST_F(TextLines, TheCacheKeepsToItsBudgetDroppingTheLeastRecentlyDrawnButNeverThisFramesLines) {
    // Each line is about a fifth of the budget of a 540 × 960 window.
    std::vector<std::string> lines;
    for (int i = 0; i < 12; ++i) lines.push_back("Line " + std::to_string(100 + i));
    for (const std::string& line : lines) {
        Frame({line});
        EXPECT_LE(text->cacheUse().bytes, text->cacheUse().budget) << line;
    }
    const std::size_t kept = text->cacheUse().lines;
    ASSERT_GE(kept, 2u);
    ASSERT_LT(kept, lines.size()) << "the lines are too small to fill the budget";
    EXPECT_EQ(Frame({lines.back()}), 0u) << "the latest line was dropped";
    EXPECT_EQ(Frame({lines.front()}), 1u) << "the oldest line was kept";

    // One frame that draws more than the budget keeps every line it drew.
    EXPECT_EQ(Frame(lines), lines.size() - kept);
    EXPECT_GT(text->cacheUse().bytes, text->cacheUse().budget);
    EXPECT_EQ(text->cacheUse().lines, lines.size());
    Frame({lines[3]});
    EXPECT_LE(text->cacheUse().bytes, text->cacheUse().budget) << "a frame later the cache is back within its budget";
    EXPECT_EQ(Frame({lines[3]}), 0u);
}

TEST_F(TextLines, MeasuredWidthsStayBoundedButForThoseOfTheFrame) {
    const auto measure = [&](int from, int count) {
        for (int i = from; i < from + count; ++i) text->Width("word " + std::to_string(i), 30, false);
        text->EndFrame();
    };
    measure(0, 5000);
    EXPECT_EQ(text->cacheUse().widths, 5000u) << "the widths the frame asked for stay";
    measure(5000, 10);
    EXPECT_LT(text->cacheUse().widths, 5000u);
    EXPECT_GE(text->cacheUse().widths, 10u);
    for (int i = 0; i < 200; ++i) measure(10000 + 50 * i, 50);  // a long text scrolling through
    EXPECT_LT(text->cacheUse().widths, 5000u);
}

// Two text caches at once (two drawers on one window): the first to go leaves the other its fonts.
TEST_F(TextLines, ATextCacheThatGoesLeavesTheOthersTheirFonts) {
    auto other = std::make_unique<SdlText>(SDL_GetRenderer(backend->window()), TestWindow().assetsDir + "/fonts");
    EXPECT_NE(other->Render("Level", 40, false).texture, nullptr);
    other.reset();
    EXPECT_NE(text->Render("Level", 40, false).texture, nullptr);
    EXPECT_GT(text->Width("Level", 40, true), 0);
    EXPECT_FALSE(log.Contains("Library not initialized"));
}

// Whatever path a label's size takes, the size it is drawn from is enlarged at most 1.25 × and
// shrunk at most 2 ×, and few sizes are rendered.
TEST_F(TextLines, AScalingLabelIsNeverEnlargedPastSharpnessNorShrunkPastHalf) {
    struct Path {
        const char* what;
        std::function<int(int)> size;  // pixel size in frame 0..59
    };
    const std::vector<Path> paths = {
        {"grows by a pixel a frame", [](int i) { return 20 + i; }},
        {"grows fast", [](int i) { return 4 + 5 * i; }},
        {"shrinks fast", [](int i) { return 300 - 5 * i; }},
        {"swings", [](int i) { return int(60 + 40 * std::sin(float(i) / 3)); }},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.what);
        text = std::make_unique<SdlText>(SDL_GetRenderer(backend->window()), TestWindow().assetsDir + "/fonts");
        std::set<int> drawnFrom, ownSizes;
        for (int i = 0; i < 60; ++i) {
            const int own = path.size(i);
            ownSizes.insert(own);
            const int at = text->LabelSize(7, uint64_t(i), "Level complete!", own, true);
            text->Render("Level complete!", at, true);
            text->EndFrame();
            drawnFrom.insert(at);
            ASSERT_LE(float(own), 1.25f * float(at)) << "frame " << i;
            ASSERT_LE(float(at), 2.0f * float(own)) << "frame " << i;
        }
        // Each size rendered serves the next 1.25 × of the way.
        EXPECT_LE(float(drawnFrom.size()), 1 + std::ceil(std::log(float(*ownSizes.rbegin()) / float(*ownSizes.begin())) / std::log(1.25f)));
        EXPECT_EQ(text->LabelSize(7, 59, "Level complete!", path.size(59), true), path.size(59)) << "at rest: its own size";
    }
}

}  // namespace
