// The work of one frame in the order Engine::Step documents: starts, input and touch handlers,
// updates, routines, delayed calls, tweens with their completions, destruction, drawing; and
// a scene loaded in a frame drawn first in the next, after its starts.
#include <gtest/gtest.h>

#include <utility>

#include "Journal.h"
#include "platform/core/Engine.h"
#include "platform/tween/Tween.h"

namespace {

// Writes the draw into the same journal as the handlers, so its place among the other phases shows
// in one list. It feeds the engine no input.
class DrawingJournal final : public Backend {
public:
    explicit DrawingJournal(Journal& j) : journal_(j) {}
    bool PumpEvents(Engine&) override { return true; }
    void Render(Engine&) override { journal_.Add("render"); }

private:
    Journal& journal_;
};

class Busy : public Recorder {
public:
    Busy(Journal& j, GameObject* victim) : Recorder(j, "Busy"), victim_(victim) {}
    bool go = false;

    // Suspends before its first entry, so starting it in Start writes nothing; the first "routine"
    // line appears a frame later.
    Routine Loop() {
        for (;;) {
            co_await NextFrame{};
            journal_.Add("routine");
        }
    }

protected:
    void Start() override {
        Recorder::Start();
        StartCoroutine(Loop());
    }
    void Update() override {
        Recorder::Update();
        // The exchange clears the flag as it reads it, so the work below is queued in one update
        // only.
        if (!std::exchange(go, false)) return;
        Invoke("Due", [this] { journal_.Add("delayed call"); }, 0);
        // This tween is over on its first step, which puts both the step and the completion in the
        // frame that created it.
        Tween::To(gameObject(), [] { return 0.0f; }, [this](float) { journal_.Add("tween step"); }, 1, 0)
            .OnComplete([this] { journal_.Add("tween complete"); });
        engine().Destroy(victim_);
    }

private:
    GameObject* victim_;
};

TEST(FrameOrder, OneFrameRunsItsPhasesInTheDocumentedOrder) {
    Journal journal;
    DrawingJournal backend(journal);
    Engine engine(&backend);
    Busy* busy = nullptr;
    engine.RegisterScene(0, "Test", [&](Engine& e) {
        // Made before busy, so its Start and Update come first and its pointer is ready for Busy's
        // constructor.
        GameObject* victim = e.CreateObject("victim");
        victim->AddComponent<Recorder>(journal, "Victim");
        busy = e.CreateObject("busy")->AddComponent<Busy>(journal, victim);
    });
    engine.Boot(0);
    journal.Take();

    busy->go = true;
    engine.Step(1.0f / 60);
    EXPECT_EQ(journal.Take(), (Lines{"Victim Start", "Busy Start", "Victim Update", "Busy Update", "delayed call",
                                     "tween step", "tween complete", "Victim OnDisable", "Victim OnDestroy",
                                     "render"}));
    busy->go = false;
    engine.Step(1.0f / 60);
    // The victim is gone by now, and the routine started a frame ago is resumed after the update.
    EXPECT_EQ(journal.Take(), (Lines{"Busy Update", "routine", "render"}));
}

// Asks for a scene load in its next update.
class Loader : public Recorder {
public:
    using Recorder::Recorder;
    // A negative number means no load is wanted; Update puts -1 back as it asks, so one setting
    // gives one load.
    int scene = -1;

protected:
    void Update() override {
        Recorder::Update();
        if (scene >= 0) engine().LoadScene(std::exchange(scene, -1));
    }
};

TEST(FrameOrder, ASceneLoadedInAFrameIsFirstDrawnInTheNextOnceItsComponentsHaveStarted) {
    Journal journal;
    DrawingJournal backend(journal);
    Engine engine(&backend);
    Loader* loader = nullptr;
    engine.RegisterScene(0, "Old", [&](Engine& e) { loader = e.CreateObject("old")->AddComponent<Loader>(journal, "Old"); });
    engine.RegisterScene(1, "New", [&](Engine& e) { e.CreateObject("new")->AddComponent<Recorder>(journal, "New"); });
    engine.Boot(0);
    engine.Step(1.0f / 60);
    journal.Take();

    // The next step destroys the old scene's objects, loader among them, so the pointer must not
    // be used after it.
    loader->scene = 1;
    engine.Step(1.0f / 60);
    EXPECT_EQ(journal.Take(), (Lines{"Old Update", "Old OnDisable", "Old OnDestroy", "New Awake", "New OnEnable"}))
        << "the old picture stays: the new scene has not started";
    engine.Step(1.0f / 60);
    EXPECT_EQ(journal.Take(), (Lines{"New Start", "New Update", "render"}));
}

}  // namespace
