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

// Largest difference of one channel between two ARGB images of the same size.
int LargestDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    int most = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (int shift = 0; shift < 32; shift += 8)
            most = std::max(most, std::abs(int((a[i] >> shift) & 255) - int((b[i] >> shift) & 255)));
    return most;
}

TEST_F(ShapeMeshes, CoarseGradientsMatchTheExactRasterToALevel) {
    // The whole screen (edges just inside and outside it), a card with its edges inside the
    // patch, and one too small to take the coarse path.
    const struct {
        const char* name;
        Vector2 size;
        int x0, y0, w, h;
    } cases[] = {
        {"screen", {10.8f, 19.2f}, 0, 0, 1080, 1920},
        {"past the screen", {11.2f, 19.6f}, 0, 0, 1080, 1920},
        {"card", {4.0f, 3.0f}, 330, 800, 420, 320},
        {"small", {0.2f, 0.2f}, 520, 940, 40, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DrawItem item;
        item.sprite.shape = ShapeKind::Gradient;
        item.color = {0.17f, 0.19f, 0.42f, 1};
        item.sprite.secondColor = {0.36f, 0.25f, 0.66f, 1};
        item.size = c.size;
        Mesh mesh;
        BuildSpriteMesh(item, camera, mesh);
        const auto exact = RasterArgb(mesh, c.x0, c.y0, c.w, c.h);
        const auto smooth = RasterArgbSmooth(mesh, c.x0, c.y0, c.w, c.h, 1, 8);
        ASSERT_EQ(smooth.size(), exact.size());
        EXPECT_LE(LargestDifference(smooth, exact), 1);
        EXPECT_EQ(smooth.front(), exact.front()) << "the edges are exact";
        EXPECT_EQ(smooth.back(), exact.back());
    }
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
