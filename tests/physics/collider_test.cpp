// Presses reach the component of the topmost collider under them.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/input/PointerInjection.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ColliderWorld.h"
#include "platform/render/Drawable.h"

namespace {
// Taps points in the world and counts which components hear of it, to pin down the shapes of the
// colliders and which object wins where they overlap. Objects carry a collider and one or more
// PressCounters; Press sends a tap through the engine, and the counters are compared afterwards.
// Counts add up over a test, so later expectations include earlier taps.
struct PressCounter : Component {
    int presses = 0;
    void OnMouseDown() override { ++presses; }
};

// A renderer stand-in that only reports its sorting order.
struct SortedRenderer : Drawable {
    int order = 0;
    // The order is handed on only through the item put into the list, so an object without such a
    // renderer reports none.
    void Draw(DrawList& list) const override {
        DrawItem item;
        item.sortingOrder = order;
        list.items.push_back(item);
    }
};

// The test framework builds a new fixture for each test, so every one starts with an engine of its
// own and no colliders from another.
struct ColliderTest : ::testing::Test {
    Engine engine;
    void Press(Vector2 world) {
        PointerInjection::Tap(engine, world);
    }
    // Collider and counter sit on the same object, which is how a hit on one reaches the other.
    // Pass out when the test needs the collider itself, to compare or disable it.
    PressCounter* Edge(std::vector<Vector2> points, float radius, EdgeCollider2D** out = nullptr) {
        GameObject* o = engine.CreateObject("edge");
        auto* col = o->AddComponent<EdgeCollider2D>();
        col->points = std::move(points);
        col->edgeRadius = radius;
        if (out) *out = col;
        return o->AddComponent<PressCounter>();
    }
};
}  // namespace

TEST_F(ColliderTest, EdgeColliderCatchesPressesWithinItsRadius) {
    struct Case {
        const char* name;
        Vector2 at;
        int presses;
    } cases[] = {
        {"on the edge", {0.5f, 0}, 1},
        {"within the radius", {1, 0.45f}, 1},
        {"past the end, within the radius", {2.4f, 0}, 1},
        {"beside it, beyond the radius", {1, 0.6f}, 0},
        {"past the end, beyond the radius", {2.6f, 0}, 0},
    };
    // The edge runs from x = -2 to 2 and the radius rounds its ends: x = 2.4 is 0.4 past the end
    // and hits, x = 2.6 is 0.6 past it and misses.
    EdgeCollider2D* col = nullptr;
    PressCounter* counter = Edge({{-2, 0}, {2, 0}}, 0.5f, &col);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter is never reset between cases, so each one looks at the difference.
        const int before = counter->presses;
        Press(c.at);
        EXPECT_EQ(counter->presses - before, c.presses);
        EXPECT_EQ(engine.colliders().HitTest(engine, c.at) == col, c.presses == 1);
    }
}

TEST_F(ColliderTest, DisabledOrHiddenCollidersAreNotHit) {
    EdgeCollider2D* col = nullptr;
    PressCounter* counter = Edge({{0, 0}, {1, 0}}, 0.3f, &col);
    col->enabled(false);
    Press({0.5f, 0});
    EXPECT_EQ(counter->presses, 0);
    // Enabled again before the object is hidden, so that the next press is stopped by the inactive
    // object alone.
    col->enabled(true);
    col->gameObject()->SetActive(false);
    Press({0.5f, 0});
    EXPECT_EQ(counter->presses, 0);
    col->gameObject()->SetActive(true);
    // The same point is hit once both switches are back, which shows that the zeros before came
    // from them and not from the place.
    Press({0.5f, 0});
    EXPECT_EQ(counter->presses, 1);
}

TEST_F(ColliderTest, PressGoesToEveryComponentOfTheTopmostObjectOnly) {
    PressCounter* first = Edge({{-1, 0}, {1, 0}}, 0.3f);
    PressCounter* second = Edge({{0, -1}, {0, 1}}, 0.3f);
    // A second counter on the same object: one press must reach both, not just the first component
    // found.
    auto* alsoSecond = second->gameObject()->AddComponent<PressCounter>();
    Press({0, 0});
    EXPECT_EQ(first->presses, 0) << "the later created lies on top";
    EXPECT_EQ(second->presses, 1);
    EXPECT_EQ(alsoSecond->presses, 1);

    // Only the first object gets a renderer. Its order of 5 now lifts it above the object created
    // later, whose count stays at 1.
    first->gameObject()->AddComponent<SortedRenderer>()->order = 5;
    Press({0, 0});
    EXPECT_EQ(first->presses, 1) << "a higher sorting order wins over creation";
    EXPECT_EQ(second->presses, 1);
}

TEST_F(ColliderTest, BoxAndCircleFollowTheirTransform) {
    GameObject* box = engine.CreateObject("box");
    box->transform().position({3, 3, 0});
    box->transform().localRotation(90);
    auto* b = box->AddComponent<BoxCollider2D>();
    // Turned by 90 degrees, the box reaches 1 up and down but only 0.25 to each side.
    b->size = {2, 0.5f};
    auto* boxPresses = box->AddComponent<PressCounter>();

    GameObject* circle = engine.CreateObject("circle");
    circle->transform().position({-3, -3, 0});
    circle->transform().localScale({2, 2, 1});
    // The radius of 0.5 is doubled by the scale, so a point 0.9 from the centre hits and one 1.1
    // away misses.
    circle->AddComponent<CircleCollider2D>()->radius = 0.5f;
    auto* circlePresses = circle->AddComponent<PressCounter>();

    Press({3, 3.9f});   // inside the box turned upright
    Press({3.9f, 3});   // outside it
    Press({-3.9f, -3}); // inside the circle, scaled to radius 1
    Press({-4.1f, -3});
    EXPECT_EQ(boxPresses->presses, 1);
    EXPECT_EQ(circlePresses->presses, 1);
}
