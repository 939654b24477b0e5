// The UI toolkit as a player meets it: clicks on buttons, layers that block them, faded
// groups, the pressed look, and presses that reach colliders under controls.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/PointerInjection.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Drawable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// Each test gets a fresh engine with one canvas and one button, injects pointer events in world
// units, steps frames and then reads the click count or the collected draw list. The members are
// initialised in the order written: the engine must come before the canvas and button built in it,
// and the canvas before the button that takes it as parent. At 100 canvas units per world unit the
// button covers x 0 to 2 and y 1.5 to 2.5.
struct UiTest : ::testing::Test {
    Engine engine;
    Canvas* canvas = CreateCanvas(engine, "Canvas", 0);
    int clicks = 0;
    // A 200 × 100 canvas-unit button centred on world (1, 2).
    Button* button = MakeButton(canvas->transform(), {100, 200});

    Button* MakeButton(Transform& parent, Vector2 anchored) {
        RectTransform* rt = CreateRect(engine, "Button", parent, anchored, {200, 100});
        rt->gameObject()->AddComponent<Image>();
        auto* b = rt->gameObject()->AddComponent<Button>();
        // Buttons made here share one counter, so in a test with several of them the count alone
        // does not tell which was clicked. The listener captures the fixture, which owns the
        // engine and so outlives the button.
        b->onClick.AddListener([this] { ++clicks; });
        return b;
    }
    // The zero size does not matter once the rectangle is stretched: it then fills its parent.
    // Added last, the layer lies over the siblings already there.
    Image* Layer(Transform& parent) {
        RectTransform* rt = CreateRect(engine, "Layer", parent, {0, 0}, {0, 0});
        rt->Stretch();
        return rt->gameObject()->AddComponent<Image>();
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }
    // The result points into the list passed in, so the caller has to keep that list in a variable
    // while using it. Items are told apart by their drawn colour alone, and the first match wins,
    // so a test gives its drawables distinct colours.
    const DrawItem* ItemOf(const DrawList& list, Color color) {
        for (const DrawItem& i : list.items)
            if (i.color == color) return &i;
        return nullptr;
    }
};
}  // namespace

TEST_F(UiTest, ClickNeedsPressAndReleaseOverTheSameButton) {
    struct Case {
        const char* name;
        Vector2 down, up;
        int clicks;
    } cases[] = {
        {"press and release on it", {1, 2}, {1.5f, 2.2f}, 1},
        {"slides off before release", {1, 2}, {3, 2}, 0},
        {"pressed elsewhere, released on it", {3, 2}, {1, 2}, 0},
        {"beside it", {2.2f, 2}, {2.2f, 2}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases run in one fixture, so the count from the case before has to be cleared.
        clicks = 0;
        // Press, move and release get a frame apiece, so the button sees the pointer arrive at its
        // new place before it is let go. In the second case the release at x = 3 is one unit past
        // the right edge at x = 2.
        PointerInjection::Down(engine, c.down);
        Frames();
        PointerInjection::Move(engine, c.up);
        Frames();
        PointerInjection::Up(engine, c.up);
        Frames();
        EXPECT_EQ(clicks, c.clicks);
    }
}

// Both events are injected before the single step, so a quick tap must not be lost for want of a
// frame between them.
TEST_F(UiTest, PressAndReleaseInOneFrameClicks) {
    PointerInjection::Down(engine, {1, 2});
    PointerInjection::Up(engine, {1, 2});
    Frames();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, ListenersAreReplacedAndMayRebindDuringAClick) {
    int other = 0;
    button->onClick.RemoveAllListeners();
    // The listener empties the list it is being called from. The first tap raises the count to 1
    // and the second finds nothing to call, so it stays 1.
    button->onClick.AddListener([&] {
        ++other;
        button->onClick.RemoveAllListeners();
    });
    PointerInjection::Tap(engine, {1, 2});
    PointerInjection::Tap(engine, {1, 2});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(other, 1);
}

TEST_F(UiTest, PressOverAButtonCountsAsOverTheUi) {
    PointerInjection::Down(engine, {1, 2});
    Frames();
    // Asked while the press is still held, because the touch whose finger id is read next has to
    // exist.
    EXPECT_TRUE(engine.eventSystem().IsPointerOverUI(engine));
    EXPECT_TRUE(engine.eventSystem().IsPointerOverUI(engine, engine.input().touches()[0].fingerId));
    PointerInjection::Up(engine, {1, 2});
    Frames();
    // This point is inside the canvas, which reaches 5.4 units sideways and 9.6 up and down, but
    // no image lies there: a bare canvas does not count as UI.
    PointerInjection::Down(engine, {-3, -3});
    Frames();
    EXPECT_FALSE(engine.eventSystem().IsPointerOverUI(engine));
    EXPECT_FALSE(engine.eventSystem().IsPointerOverUI(engine, 0));
    EXPECT_FALSE(engine.eventSystem().IsPointerOverUI(engine, 5)) << "no such touch";
}

TEST_F(UiTest, DimmingLayerBlocksTheButtonUnderIt) {
    Image* dim = Layer(canvas->transform());
    dim->color = Color(0, 0, 0, 0.6f);
    PointerInjection::Tap(engine, {1, 2});
    EXPECT_EQ(clicks, 0);

    dim->raycastTarget = false;
    PointerInjection::Tap(engine, {1, 2});
    EXPECT_EQ(clicks, 1) << "a layer that does not catch clicks lets them through";

    // Catching clicks is switched back on first, so the next tap gets through only because the
    // layer is inactive.
    dim->raycastTarget = true;
    dim->gameObject()->SetActive(false);
    PointerInjection::Tap(engine, {1, 2});
    EXPECT_EQ(clicks, 2) << "a hidden layer blocks nothing";
}

TEST_F(UiTest, HigherCanvasLiesOverLowerOne) {
    Canvas* popup = CreateCanvas(engine, "Popup", 5);
    Layer(popup->transform());
    // The lower canvas is made later, yet its button stays under the popup.
    Canvas* low = CreateCanvas(engine, "Low", -1);
    MakeButton(low->transform(), {-200, -300});
    // The first tap lands on the fixture's button (order 0), the second on the low canvas's button
    // (order -1) at -200/100, -300/100. Both add to the same count, so zero proves that the popup
    // stopped both.
    PointerInjection::Tap(engine, {1, 2});
    PointerInjection::Tap(engine, {-2, -3});
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiTest, CanvasGroupsMultiplyAlphaAndCanStopClicks) {
    RectTransform* outer = CreateRect(engine, "Outer", canvas->transform(), {0, 0}, {1080, 1920});
    RectTransform* inner = CreateRect(engine, "Inner", outer->transform(), {0, 0}, {1080, 1920});
    auto* outerGroup = outer->gameObject()->AddComponent<CanvasGroup>();
    auto* innerGroup = inner->gameObject()->AddComponent<CanvasGroup>();
    outerGroup->alpha = 0.5f;
    innerGroup->alpha = 0.4f;
    // The group alphas multiply with the colour's own: 0.8 × 0.5 × 0.4 = 0.16 for the image and 1
    // × 0.5 × 0.4 = 0.2 for the text. The colours looked up below hold these products, so finding
    // an item is itself the alpha check.
    auto* img = CreateRect(engine, "Img", inner->transform(), {0, 0}, {50, 50})->gameObject()->AddComponent<Image>();
    img->color = Color(0.2f, 0.4f, 0.6f, 0.8f);
    auto* label = CreateRect(engine, "Label", inner->transform(), {0, 0}, {50, 50})->gameObject()->AddComponent<Text>();
    label->text = "12/60";
    label->color = Color(1, 1, 1, 1);

    const DrawList list = CollectDrawList(engine);
    const DrawItem* drawnImage = ItemOf(list, Color(0.2f, 0.4f, 0.6f, 0.8f * 0.5f * 0.4f));
    const DrawItem* drawnText = ItemOf(list, Color(1, 1, 1, 0.5f * 0.4f));
    ASSERT_NE(drawnImage, nullptr);
    ASSERT_NE(drawnText, nullptr);
    EXPECT_EQ(drawnText->kind, DrawItem::Kind::Text);

    // A group that lets clicks through, then one that is not interactable.
    Button* inside = MakeButton(inner->transform(), {-300, -500});
    // Set on the outer group only, yet the button sits in the inner one: the setting has to reach
    // down through nested groups.
    outerGroup->blocksRaycasts = false;
    PointerInjection::Tap(engine, {1, 2});
    EXPECT_EQ(clicks, 1) << "the button outside the group still clicks";
    PointerInjection::Tap(engine, {-3, -5});
    EXPECT_EQ(clicks, 1) << "a group without raycasts hides its buttons from clicks";
    // Raycasts are restored before interactable is cleared, so the refused click that follows is
    // due to the inner group's interactable flag alone.
    outerGroup->blocksRaycasts = true;
    innerGroup->interactable = false;
    EXPECT_FALSE(inside->IsInteractable());
    PointerInjection::Tap(engine, {-3, -5});
    EXPECT_EQ(clicks, 1);
    innerGroup->interactable = true;
    PointerInjection::Tap(engine, {-3, -5});
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiTest, HeldButtonLooksPressedWhilePointerIsOverIt) {
    auto* image = button->gameObject()->GetComponent<Image>();
    image->color = Color(1, 1, 1, 1);
    // Gives the drawn width in world units and the red channel, from a list collected anew on each
    // call. Taking both edges through the item's transform counts a scale held there as well as
    // one in the size. The button's image is the only drawable, so it is the front item.
    auto size = [&] {
        const DrawList list = CollectDrawList(engine);
        const DrawItem& item = list.items.front();
        const Vector3 right = item.transform.Apply({item.size.x / 2, 0, 0});
        const Vector3 left = item.transform.Apply({-item.size.x / 2, 0, 0});
        return std::pair{right.x - left.x, item.color.r};
    };
    EXPECT_NEAR(size().first, 2.0f, 1e-4);
    PointerInjection::Down(engine, {1, 2});
    Frames();
    EXPECT_NEAR(size().first, 2.0f * Button::kPressedScale, 1e-4);
    EXPECT_LT(size().second, 1.0f);
    // The pointer is still held here; only its place has changed, so the pressed look depends on
    // position as well as on the press.
    PointerInjection::Move(engine, {4, 2});
    Frames();
    EXPECT_NEAR(size().first, 2.0f, 1e-4) << "off the button it looks normal";
    PointerInjection::Up(engine, {4, 2});
    Frames();
    EXPECT_FLOAT_EQ(size().second, 1.0f);
}

namespace {
struct PressCounter : Component {
    int presses = 0;
    void OnMouseDown() override { ++presses; }
};
}  // namespace

TEST_F(UiTest, ColliderUnderAButtonStillGetsThePress) {
    GameObject* segment = engine.CreateObject("segment");
    auto* col = segment->AddComponent<EdgeCollider2D>();
    // The edge runs through the tapped point (1, 2), under the button's centre. One tap must count
    // once on both: the button does not use up the press.
    col->points = {{0, 2}, {2, 2}};
    col->edgeRadius = 0.3f;
    auto* counter = segment->AddComponent<PressCounter>();
    PointerInjection::Tap(engine, {1, 2});
    EXPECT_EQ(counter->presses, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, AnchoredPositionIsLocalPositionForCentreAnchors) {
    RectTransform* rt = button->gameObject()->GetComponent<RectTransform>();
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{100, 200}));
    rt->transform().localPosition({0, -1000, 0});  // a tween of the local position
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{0, -1000}));
    EXPECT_NEAR(rt->transform().position().y, -10, 1e-4) << "100 canvas units per world unit";

    // Corner anchors measure from the corner; stretched anchors fill the parent.
    RectTransform* corner = CreateRect(engine, "Corner", canvas->transform(), {0, 0}, {100, 100});
    // The anchors are set before the position, which is measured from them. Anchor (0, 1) is the
    // top left corner, at world (-5.4, 9.6) for a 1080 × 1920 canvas, and (60, -60) moves 0.6
    // right and 0.6 down from it.
    corner->anchorMin = corner->anchorMax = {0, 1};
    corner->anchoredPosition({60, -60});
    EXPECT_NEAR(corner->transform().position().x, -5.4f + 0.6f, 1e-4);
    EXPECT_NEAR(corner->transform().position().y, 9.6f - 0.6f, 1e-4);
    Image* full = Layer(canvas->transform());
    const Rect r = full->rectTransform()->rect();
    EXPECT_EQ(r.size(), (Vector2{1080, 1920}));
}

TEST_F(UiTest, DrawItemsAreOnTheCanvasLayerInTreeOrder) {
    canvas->sortingOrder = 3;
    auto* label = CreateRect(engine, "Label", button->transform(), {0, 0}, {200, 100})->gameObject()->AddComponent<Text>();
    label->text = "Next";
    label->fontSize = 52;
    auto* fill = button->gameObject()->GetComponent<Image>();
    fill->fillAmount = 0.25f;
    // An image on a plain object gets a rectangle of its own.
    GameObject* bare = engine.CreateObject("Bare", &canvas->transform());
    bare->AddComponent<Image>()->color = Color(0, 1, 0, 1);
    const DrawList list = CollectDrawList(engine);
    // The button's image, its label, then the bare image: a child comes straight after its parent
    // and before the parent's next sibling.
    ASSERT_EQ(list.items.size(), 3u);
    const DrawItem* plain = ItemOf(list, Color(0, 1, 0, 1));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->size, (Vector2{100, 100}));
    EXPECT_EQ(list.items[0].kind, DrawItem::Kind::Sprite);
    EXPECT_FLOAT_EQ(list.items[0].fillAmount, 0.25f);
    EXPECT_EQ(list.items[1].kind, DrawItem::Kind::Text) << "a child draws above its parent";
    EXPECT_EQ(list.items[1].layer, 1003);
    // Font size is scaled like lengths, 52 / 100 = 0.52 world units.
    EXPECT_NEAR(list.items[1].fontSize, 0.52f, 1e-5);
    // The label is centred in the button, so its origin must land on the button's centre, (1, 2).
    const Vector3 centre = list.items[1].transform.Apply({0, 0, 0});
    EXPECT_NEAR(centre.x, 1, 1e-4);
    EXPECT_NEAR(centre.y, 2, 1e-4);
}
