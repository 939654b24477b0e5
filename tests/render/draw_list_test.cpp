// The frame's draw list as a player sees it change: renderers added, destroyed, hidden and
// shown, disabled and enabled in the middle of a frame show or go in that frame's picture,
// and the drawing order (layer, sorting order, creation) stays what it was.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/Drawable.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// Gathers the list at the end of every frame into one list kept between frames, as the
// window's backend does.
struct ListBackend : Backend {
    DrawList list;
    bool PumpEvents(Engine&) override { return true; }
    void Render(Engine& engine) override { CollectDrawList(engine, list); }
};

// Runs whatever the test hands it from inside its Update: a change in the middle of a frame.
struct Meddler : Component {
    std::function<void()> next;
    void Update() override {
        if (auto fn = std::exchange(next, nullptr)) fn();
    }
};

struct DrawListTest : ::testing::Test {
    ListBackend backend;
    Engine engine{&backend};
    Meddler* meddler = engine.CreateObject("meddler")->AddComponent<Meddler>();
    std::map<uint64_t, std::string> names;  // renderer creation number → its object's name

    template <class T>
    T* Named(T* drawable) {
        names[drawable->sequence()] = drawable->gameObject()->name();
        return drawable;
    }
    SpriteRenderer* Sprite(const std::string& name, int order, Transform* parent = nullptr) {
        auto* r = Named(engine.CreateObject(name, parent)->AddComponent<SpriteRenderer>());
        r->sortingOrder(order);
        return r;
    }
    Image* UiImage(const std::string& name, Transform& parent) {
        return Named(CreateRect(engine, name, parent, {0, 0}, {100, 100})->gameObject()->AddComponent<Image>());
    }
    // One frame with `change` made during its updates; what it drew, by object name.
    std::vector<std::string> FrameWith(std::function<void()> change = nullptr) {
        meddler->next = std::move(change);
        engine.Step(kFrame);
        std::vector<std::string> drawn;
        for (const DrawItem& item : backend.list.items) drawn.push_back(names.at(item.sequence));
        return drawn;
    }
    const DrawItem* ItemOf(const std::string& name) const {
        for (const DrawItem& item : backend.list.items)
            if (names.at(item.sequence) == name) return &item;
        return nullptr;
    }
};

using Names = std::vector<std::string>;

TEST_F(DrawListTest, ChangesMadeDuringAFrameShowInThatFramesPicture) {
    // Drawn by sorting order, ties by creation: b, c (order 0), then a, k (order 1).
    SpriteRenderer* a = Sprite("a", 1);
    Sprite("b", 0);
    GameObject* parent = engine.CreateObject("parent");
    SpriteRenderer* k = Sprite("k", 1, &parent->transform());
    SpriteRenderer* c = Sprite("c", 0);
    GameObject* hidden = engine.CreateObject("hidden");
    hidden->SetActive(false);
    const Names all{"b", "c", "a", "k"};
    SpriteRenderer* late = nullptr;
    ASSERT_EQ(FrameWith(), all);

    struct Case {
        const char* what;
        std::function<void()> first, second;  // changes in two frames running
        Names drawn;                           // after the second
    } cases[] = {
        {"a renderer added", [&] { Sprite("new", 0); }, nullptr, {"b", "c", "new", "a", "k"}},
        {"an object destroyed", [&] { engine.Destroy(c->gameObject()); }, nullptr, {"b", "a", "k"}},
        {"a parent destroyed takes its child", [&] { engine.Destroy(parent); }, nullptr, {"b", "c", "a"}},
        {"an object hidden", [&] { c->gameObject()->SetActive(false); }, nullptr, {"b", "a", "k"}},
        {"a parent hidden hides its child", [&] { parent->SetActive(false); }, nullptr, {"b", "c", "a"}},
        {"a renderer disabled", [&] { a->enabled(false); }, nullptr, {"b", "c", "k"}},
        {"hidden and shown again, in its old place", [&] { a->gameObject()->SetActive(false); },
         [&] { a->gameObject()->SetActive(true); }, all},
        {"disabled and enabled again, in its old place", [&] { c->enabled(false); }, [&] { c->enabled(true); }, all},
        {"moved under a hidden object", [&] { k->transform().SetParent(&hidden->transform()); }, nullptr,
         {"b", "c", "a"}},
        {"added and destroyed in the same frame",
         [&] { engine.Destroy(Sprite("brief", 0)->gameObject()); }, nullptr, all},
        {"added hidden, then shown", [&] { (late = Sprite("late", 1))->gameObject()->SetActive(false); },
         [&] { late->gameObject()->SetActive(true); }, {"b", "c", "a", "k", "late"}},
    };
    for (const Case& test : cases) {
        // Each case starts from the same scene: put back what the last one changed.
        for (auto& object : engine.objects()) object->SetActive(object.get() != hidden);
        a->enabled(true), c->enabled(true);
        FrameWith(test.first);
        EXPECT_EQ(FrameWith(test.second), test.drawn) << test.what;
        for (const auto& object : engine.objects())
            if (object->name() == "new" || object->name() == "late") engine.Destroy(object.get());
        if (!engine.FindObject("c")) c = Sprite("c", 0);
        if (!engine.FindObject("parent")) {
            parent = engine.CreateObject("parent");
            k = Sprite("k", 1, &parent->transform());
        }
        if (k->transform().parent() != &parent->transform()) k->transform().SetParent(&parent->transform());
        FrameWith();
    }
}

TEST_F(DrawListTest, TheUiDrawsInTreeOrderAsTheTreeChanges) {
    Canvas* canvas = CreateCanvas(engine, "canvas", 0);
    Image* first = UiImage("first", canvas->transform());
    Image* child = UiImage("child", first->transform());
    Image* second = UiImage("second", canvas->transform());
    ASSERT_EQ(FrameWith(), (Names{"first", "child", "second"}));

    EXPECT_EQ(FrameWith([&] { child->transform().SetParent(&second->transform(), false); }),
              (Names{"first", "second", "child"}))
        << "a graphic moved to another parent draws above its new parent";
    EXPECT_EQ(FrameWith([&] { UiImage("added", first->transform()); }), (Names{"first", "added", "second", "child"}))
        << "a graphic made during the frame takes its place in the tree at once";
    EXPECT_EQ(FrameWith([&] { engine.Destroy(first->gameObject()); }), (Names{"second", "child"}));

    // A fade put on a parent after its children were drawn applies from that frame.
    second->color = Color(1, 1, 1, 1);
    FrameWith([&] { second->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f; });
    ASSERT_NE(ItemOf("child"), nullptr);
    EXPECT_FLOAT_EQ(ItemOf("child")->color.a, 0.5f);
    EXPECT_FLOAT_EQ(ItemOf("second")->color.a, 0.5f);
}

}  // namespace
