// The tutorial's shade: a rectangle with a soft round hole, tiled by its triangles exactly
// once (no gaps, no overlaps) and clear inside the hole.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/render/Camera.h"
#include "platform/render/ShapeMesh.h"

namespace {

float SignedArea(Vector2 a, Vector2 b, Vector2 c) { return 0.5f * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)); }

TEST(SpotlightMeshTest, TilesTheRectangleAroundASoftHoleOnce) {
    Camera camera;  // 100 px per world unit
    const struct {
        Vector2 size;
        float hole, soft;
        Vector3 at;
    } cases[] = {{{8, 12}, 1.5f, 0.5f, {0, 0, 0}}, {{20, 6}, 2.0f, 0.25f, {1.6f, -3.5f, 0}}, {{5, 5}, 0.0f, 1.0f, {0, 0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size.x);
        DrawItem item;
        item.sprite.shape = ShapeKind::Spotlight;
        item.sprite.cornerRadius = c.hole;
        item.sprite.softness = c.soft;
        item.size = c.size;
        item.color = Color(0, 0, 0, 0.6f);
        item.transform.tx = c.at.x;
        item.transform.ty = c.at.y;
        Mesh mesh;
        BuildSpriteMesh(item, camera, mesh);
        ASSERT_FALSE(mesh.empty());

        // Unsigned areas add up to the rectangle less the hole: any overlap or gap would show.
        double area = 0;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const Vector2 a = mesh.vertices[size_t(mesh.indices[i])].position;
            const Vector2 b = mesh.vertices[size_t(mesh.indices[i + 1])].position;
            const Vector2 d = mesh.vertices[size_t(mesh.indices[i + 2])].position;
            area += std::abs(SignedArea(a, b, d));
        }
        const double expected = (c.size.x * c.size.y - std::numbers::pi * c.hole * c.hole) * 100 * 100;
        EXPECT_NEAR(area, expected, expected * 1e-3);

        // Clear inside the hole, full beyond the soft edge.
        const Vector2 centre = camera.WorldToScreenPoint(c.at);
        for (const MeshVertex& v : mesh.vertices) {
            const float r = (v.position - centre).magnitude() / 100;
            if (r < c.hole + 1e-3f) {
                EXPECT_FLOAT_EQ(v.color.a, 0.0f);
            } else if (r > c.hole + c.soft + 1e-3f) {
                EXPECT_FLOAT_EQ(v.color.a, 0.6f);
            }
        }
    }
}

}  // namespace
