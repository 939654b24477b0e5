// The tutorial hand with its rim: at every size the rim stands out from the hand by the same
// width on every side, so it never looks shifted.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/ShapeMesh.h"

namespace {

struct Box {
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    void Add(Vector2 p) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
};

TEST(HandMeshTest, TheRimIsEvenAroundTheHandAtEverySize) {
    const Color ink{0.1f, 0.1f, 0.2f, 1}, rim{1, 1, 1, 1};
    for (float size : {0.6f, 1.5f, 3.0f}) {  // world units: small, the game's, and a large window's
        SCOPED_TRACE(size);
        Camera camera;  // 100 px per world unit
        DrawItem item;
        item.sprite.shape = ShapeKind::Hand;
        item.sprite.outline = 0.045f;
        item.sprite.secondColor = rim;
        item.size = {size, size};
        item.color = ink;
        item.transform.tx = 0.37f, item.transform.ty = -1.21f;  // off the pixel grid
        Mesh mesh;
        BuildSpriteMesh(item, camera, mesh);
        Box fill, outline;
        for (const MeshVertex& v : mesh.vertices) {
            if (v.color.a <= 0) continue;  // the feather's outer edge
            (v.color.r > 0.5f ? outline : fill).Add(v.position);
        }
        const float want = 0.045f * size * 100;  // pixels
        for (float margin : {fill.left - outline.left, outline.right - fill.right, fill.top - outline.top,
                             outline.bottom - fill.bottom})
            EXPECT_NEAR(margin, want, 0.35f + 0.05f * want);
    }
}

}  // namespace
