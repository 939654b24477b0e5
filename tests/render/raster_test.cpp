// The CPU rasteriser and the shape meshes: exact coverage, no seams between triangles,
// feathered edges, and the draw items the renderers make.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Raster.h"
#include "platform/render/ShapeMesh.h"
#include "platform/render/SpriteRenderer.h"

namespace {

Mesh Quad(float x0, float y0, float x1, float y1, Color c) {
    Mesh m;
    const int a = m.Add({x0, y0}, c), b = m.Add({x1, y0}, c), d = m.Add({x1, y1}, c), e = m.Add({x0, y1}, c);
    m.Quad(a, b, d, e);
    return m;
}

TEST(Raster, TrianglesSharingAnEdgeCoverEachPixelOnce) {
    // A translucent quad split along its diagonal: a seam would show as a darker line.
    RasterPatch patch(0, 0, 20, 20);
    patch.Fill(Quad(2.3f, 1.7f, 17.6f, 18.2f, {1, 0, 0, 0.5f}));
    for (int y = 2; y < 18; ++y)
        for (int x = 3; x < 17; ++x) ASSERT_FLOAT_EQ(patch.At(x, y)[3], 0.5f) << x << "," << y;
    EXPECT_EQ(patch.At(1, 10)[3], 0.0f);
    EXPECT_EQ(patch.At(18, 10)[3], 0.0f);
}

TEST(Raster, PixelCentresDecideCoverageAndPositionsKeepTheirFraction) {
    // Edges at x = 4.4 and 4.6: only the second covers the centre 4.5 of column 4.
    RasterPatch a(0, 0, 10, 4), b(0, 0, 10, 4);
    a.Fill(Quad(4.6f, 0, 9, 4, {1, 1, 1, 1}));
    b.Fill(Quad(4.4f, 0, 9, 4, {1, 1, 1, 1}));
    EXPECT_EQ(a.At(4, 1)[3], 0.0f);
    EXPECT_EQ(b.At(4, 1)[3], 1.0f);
}

TEST(Raster, StraightAlphaOutputUndoesPremultiplying) {
    RasterPatch patch(10, 10, 4, 4);
    patch.Fill(Quad(10, 10, 14, 14, {0.2f, 0.4f, 1.0f, 0.5f}));
    const std::vector<uint32_t> argb = patch.ToArgb();
    EXPECT_EQ(argb[5], (128u << 24) | (51u << 16) | (102u << 8) | 255u);
    EXPECT_EQ(patch.ToArgb(0.5f)[5] >> 24, 64u) << "faded as a whole";
}

class ShapeMeshes : public ::testing::Test {
protected:
    Log::Sink log;
    Engine engine;
    Camera camera;  // 1080 × 1920, 100 pixels per unit
};

TEST_F(ShapeMeshes, DiscEdgeCoverageFollowsTheDistanceToTheEdge) {
    // A disc of radius 50 px whose left edge lies at x = 490.5, the centre of pixel 490.
    DrawItem item;
    item.sprite.shape = ShapeKind::Disc;
    item.size = {1, 1};
    item.transform.tx = 0.005f;
    Mesh mesh;
    BuildSpriteMesh(item, camera, mesh);
    RasterPatch patch(480, 950, 120, 20);
    patch.Fill(mesh);
    const int row = 960 - 950;
    EXPECT_NEAR(patch.At(540 - 480, row)[3], 1.0f, 1e-4f);
    EXPECT_NEAR(patch.At(490 - 480, row)[3], 0.5f, 0.1f) << "a pixel centred on the edge is half covered";
    EXPECT_NEAR(patch.At(491 - 480, row)[3], 1.0f, 0.1f);
    EXPECT_NEAR(patch.At(489 - 480, row)[3], 0.0f, 0.1f);
}

TEST_F(ShapeMeshes, FillCutsTheShapeAtItsFraction) {
    DrawItem item;
    item.sprite.shape = ShapeKind::Rect;
    item.size = {2, 1};
    item.fillAmount = 0.3f;  // x from −1 to −0.4
    Mesh mesh;
    BuildSpriteMesh(item, camera, mesh);
    float maxX = -1e9f;
    for (const MeshVertex& v : mesh.vertices) maxX = std::max(maxX, v.position.x);
    EXPECT_NEAR(maxX, 540 - 40, 0.01f);
}

// The pixels where two ARGB images of the same size differ, as "x,y" (at most a few).
std::string Differences(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int width) {
    std::string out;
    int shown = 0;
    for (std::size_t i = 0; i < a.size() && shown < 5; ++i)
        if (a[i] != b[i]) out += std::to_string(int(i) % width) + "," + std::to_string(int(i) / width) + " ", ++shown;
    return out;
}

TEST_F(ShapeMeshes, OneFillShapesRunByRunMatchTheExactRaster) {
    // Upright gradients as the screens use them (the whole screen, edges just inside and
    // outside it; a card with its edges inside the patch; one fading out downwards), and the
    // other one-outline shapes: rounded, round, turned (colour changing along the rows), soft,
    // cut by a fill amount, faded as a whole; a glow's rings round its centre; rings thin,
    // thick and small; the tutorial's shade, its soft hole a ring of quads among fans.
    const Color top{0.17f, 0.19f, 0.42f, 1}, bottom{0.36f, 0.25f, 0.66f, 1};
    const struct {
        const char* name;
        ShapeKind shape;
        Vector2 size;
        int x0, y0, w, h;
        Color second;
        float corner = 0, softness = 0, turn = 0, fill = 1, fade = 1, thickness = 0;
        Vector2 at{};
    } cases[] = {
        {"screen", ShapeKind::Gradient, {10.8f, 19.2f}, 0, 0, 1080, 1920, bottom},
        {"past the screen", ShapeKind::Gradient, {11.2f, 19.6f}, 0, 0, 1080, 1920, bottom},
        {"card", ShapeKind::Gradient, {4.0f, 3.0f}, 330, 800, 420, 320, bottom},
        {"fading out", ShapeKind::Gradient, {4.0f, 3.0f}, 330, 800, 420, 320, bottom.WithAlpha(0)},
        {"rounded", ShapeKind::RoundedRect, {4.0f, 3.0f}, 330, 800, 420, 320, bottom, 0.4f},
        {"disc", ShapeKind::Disc, {1.3f, 1.3f}, 470, 890, 140, 140, bottom},
        {"turned", ShapeKind::Gradient, {3.0f, 2.0f}, 340, 760, 400, 400, bottom, 0, 0, 0.5f},
        {"soft", ShapeKind::Bar, {3.0f, 0.6f}, 370, 900, 340, 120, bottom, 0, 0.1f},
        {"cut", ShapeKind::Gradient, {4.0f, 3.0f}, 330, 800, 420, 320, bottom, 0, 0, 0, 0.37f},
        {"faded", ShapeKind::Rect, {4.0f, 3.0f}, 330, 800, 420, 320, bottom, 0, 0, 0, 1, 0.45f},
        {"glow", ShapeKind::Glow, {3.0f, 3.0f}, 380, 800, 320, 320, bottom},
        {"ring", ShapeKind::Ring, {1.8f, 1.8f}, 440, 860, 200, 200, bottom, 0, 0, 0, 1, 1, 0.12f},
        {"thick ring", ShapeKind::Ring, {1.8f, 1.8f}, 440, 860, 200, 200, bottom, 0, 0, 0, 1, 1, 0.6f},
        {"small ring", ShapeKind::Ring, {0.3f, 0.3f}, 520, 940, 40, 40, bottom, 0, 0, 0, 1, 1, 0.3f},
        {"spotlight", ShapeKind::Spotlight, {42, 42}, 0, 0, 1080, 1920, bottom, 2.15f, 0.9f, 0, 1, 0.62f},
        {"spotlight's edge", ShapeKind::Spotlight, {42, 42}, 150, 700, 700, 500, bottom, 2.15f, 0.9f, 0, 1, 0.62f, 0, {-0.373f, 1.181f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DrawItem item;
        item.sprite.shape = c.shape;
        item.color = top;
        item.sprite.secondColor = c.second;
        item.sprite.cornerRadius = c.corner;
        item.sprite.softness = c.softness;
        item.sprite.thickness = c.thickness;
        item.fillAmount = c.fill;
        item.size = c.size;
        item.transform.a = item.transform.d = std::cos(c.turn);
        item.transform.b = std::sin(c.turn), item.transform.c = -std::sin(c.turn);
        item.transform.tx = c.at.x, item.transform.ty = c.at.y;
        Mesh mesh;
        BuildSpriteMesh(item, camera, mesh);
        const auto exact = RasterArgb(mesh, c.x0, c.y0, c.w, c.h, c.fade);
        const auto runs = RasterArgbRuns(mesh, c.x0, c.y0, c.w, c.h, c.fade);
        ASSERT_EQ(runs.size(), exact.size());
        EXPECT_TRUE(runs == exact) << "they differ at " << Differences(runs, exact, c.w);
    }
}

// A mask's coverage, as the board's dots and segments make it (discs and turned bars that
// overlap), is the alpha of the exact raster, pixel for pixel, across bands of rows.
TEST_F(ShapeMeshes, MaskCoverageIsTheExactRastersAlpha) {
    Mesh mesh;
    const auto add = [&](ShapeKind shape, Vector2 at, Vector2 size, float turn) {
        DrawItem item;
        item.kind = DrawItem::Kind::Mask;
        item.sprite.shape = shape;
        item.size = size;
        item.transform = {std::cos(turn), -std::sin(turn), std::sin(turn), std::cos(turn), at.x, at.y};
        BuildSpriteMesh(item, camera, mesh);
    };
    for (int i = 0; i < 3; ++i) {
        const Vector2 a{-1.6f + 1.6f * float(i), 0.8f}, b{-0.8f + 1.6f * float(i), -0.83f};
        add(ShapeKind::Disc, a, {0.4f, 0.4f}, 0);
        const Vector2 d = b - a;
        add(ShapeKind::Rect, (a + b) * 0.5f, {d.magnitude(), 0.2f}, std::atan2(d.y, d.x));
    }
    add(ShapeKind::Disc, {0.013f, 0.007f}, {0.9f, 0.9f}, 0);
    const int x0 = 540 - 230, y0 = 960 - 110, w = 460, h = 220;
    const std::vector<uint32_t> argb = RasterArgb(mesh, x0, y0, w, h);
    const std::vector<uint8_t> alpha = RasterAlpha(mesh, x0, y0, w, h);
    ASSERT_EQ(alpha.size(), argb.size());
    int wrong = 0, covered = 0;
    for (std::size_t i = 0; i < alpha.size(); ++i) wrong += alpha[i] != uint8_t(argb[i] >> 24), covered += alpha[i] > 0;
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(covered, w * h / 10) << "the shapes lie in the patch";
}

TEST_F(ShapeMeshes, RenderersMakeTheirItems) {
    GameObject* o = engine.CreateObject("line");
    o->transform().position({1, 2});
    auto* line = o->AddComponent<LineRenderer>();
    line->positionCount(2);
    line->SetPosition(1, {3, 0});
    line->SetPosition(5, {9, 9});  // ignored with a warning
    line->useWorldSpace(false);
    line->sortingOrder(9);
    auto* sprite = engine.CreateObject("dot")->AddComponent<SpriteRenderer>();
    sprite->sortingOrder(2);
    DrawList list = CollectDrawList(engine);
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.items[0].kind, DrawItem::Kind::Sprite) << "sorted by order";
    const DrawItem& l = list.items[1];
    ASSERT_EQ(l.points.size(), 2u);
    EXPECT_EQ(l.points[0], (Vector3{1, 2, 0})) << "local positions are moved with the object";
    EXPECT_EQ(l.points[1], (Vector3{4, 2, 0}));
    EXPECT_TRUE(log.Contains("LineRenderer.SetPosition: index 5 outside 0..1"));
}

}  // namespace
