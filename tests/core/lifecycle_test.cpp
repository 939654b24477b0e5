// Components' handlers in the documented order, objects shown later, hiding, handles that
// read as none, and deferred and delayed destruction.
#include <gtest/gtest.h>

#include "Journal.h"
#include "platform/core/Engine.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// The engine is given no backend, so the journal holds handler calls and no drawing. Members are
// destroyed in reverse order of declaration, so journal must stay above engine.
struct Lifecycle : ::testing::Test {
    Journal journal;  // outlives the engine, whose teardown still writes to it
    Engine engine;
};

TEST_F(Lifecycle, SceneBuildWakesAllThenShowsAllThenStartsBeforeTheFirstUpdate) {
    engine.RegisterScene(0, "Test", [this](Engine& e) {
        e.CreateObject("b")->AddComponent<Recorder>(journal, "B");  // made first, so runs first
        GameObject* a = e.CreateObject("a");
        a->AddComponent<Recorder>(journal, "A");
        e.CreateObject("a child", &a->transform())->AddComponent<Recorder>(journal, "C");
    });
    engine.Boot(0);
    // All three wake before the first is enabled, so an OnEnable can count on the scene's other
    // visible objects being awake.
    EXPECT_EQ(journal.Take(), (Lines{"B Awake", "A Awake", "C Awake", "B OnEnable", "A OnEnable", "C OnEnable"}));
    engine.Step(kFrame);
    EXPECT_EQ(journal.Take(), (Lines{"B Start", "A Start", "C Start", "B Update", "A Update", "C Update"}));
    engine.Step(kFrame);
    EXPECT_EQ(journal.Take(), (Lines{"B Update", "A Update", "C Update"}));
}

TEST_F(Lifecycle, AnObjectShownLaterWakesAndStartsBeforeItsFirstFrame) {
    GameObject* later = nullptr;
    engine.RegisterScene(0, "Test", [&](Engine& e) {
        e.CreateObject("shown")->AddComponent<Recorder>(journal, "S");
        later = e.CreateObject("later");
        // Hidden before the build ends, so Boot neither wakes nor shows it and the first journal
        // has no L lines.
        later->SetActive(false);
        later->AddComponent<Recorder>(journal, "L");
    });
    engine.Boot(0);
    engine.Step(kFrame);
    engine.Step(kFrame);
    EXPECT_EQ(journal.Take(), (Lines{"S Awake", "S OnEnable", "S Start", "S Update", "S Update"}));

    later->SetActive(true);
    // Awake and OnEnable ran inside SetActive, with no Step between; Start waits for the next one.
    EXPECT_EQ(journal.Take(), (Lines{"L Awake", "L OnEnable"}));
    engine.Step(kFrame);
    // L Start comes before S Update although S was made first: a frame runs its pending starts
    // ahead of its updates.
    EXPECT_EQ(journal.Take(), (Lines{"L Start", "S Update", "L Update"}));

    // Hidden and shown again: no second Awake or Start.
    later->SetActive(false);
    later->SetActive(true);
    engine.Step(kFrame);
    EXPECT_EQ(journal.Take(), (Lines{"L OnDisable", "L OnEnable", "S Update", "L Update"}));
}

// Shows another object from its Update: the shown one starts next frame, before its Update.
class Shower : public Component {
public:
    // Takes a reference to the caller's pointer, since the target does not exist yet when the
    // scene builder makes this component. The pointer is read in Update, so the variable must
    // outlive the steps.
    explicit Shower(GameObject*& target) : target_(target) {}
    bool go = false;

protected:
    void Update() override {
        if (std::exchange(go, false)) target_->SetActive(true);
    }

private:
    GameObject*& target_;
};

TEST_F(Lifecycle, AnObjectShownDuringAFrameStartsBeforeItsFirstUpdate) {
    GameObject* later = nullptr;
    Shower* shower = nullptr;
    engine.RegisterScene(0, "Test", [&](Engine& e) {
        shower = e.CreateObject("shower")->AddComponent<Shower>(later);
        later = e.CreateObject("later");
        later->SetActive(false);
        later->AddComponent<Recorder>(journal, "L");
    });
    engine.Boot(0);
    engine.Step(kFrame);
    shower->go = true;
    engine.Step(kFrame);
    // This frame's starts were over when Update showed L, so L is left out of the frame's updates
    // too; both come in the next step.
    EXPECT_EQ(journal.Take(), (Lines{"L Awake", "L OnEnable"}));
    engine.Step(kFrame);
    EXPECT_EQ(journal.Take(), (Lines{"L Start", "L Update"}));
}

TEST_F(Lifecycle, TemplateCopiesWakeTogetherAndStartBeforeTheirFirstFrame) {
    engine.RegisterScene(0, "Test", [](Engine&) {});
    engine.RegisterTemplate("pair", [this](Engine& e) {
        GameObject* root = e.CreateObject("pair");
        root->AddComponent<Recorder>(journal, "P");
        e.CreateObject("part", &root->transform())->AddComponent<Recorder>(journal, "Q");
        return root;
    });
    engine.Boot(0);
    // Called outside a Step, this still wakes and enables the root and its part before it returns.
    GameObject* copy = engine.Instantiate("pair", {1, 2, 0});
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().position(), Vector3(1, 2, 0));
    EXPECT_EQ(journal.Take(), (Lines{"P Awake", "Q Awake", "P OnEnable", "Q OnEnable"}));
    engine.Step(kFrame);
    EXPECT_EQ(journal.Take(), (Lines{"P Start", "Q Start", "P Update", "Q Update"}));
}

class Counter : public Component {
public:
    int ticks = 0;
    RoutineHandle handle;
    Routine Tick() {
        for (;;) {
            // Counted before the wait, so the frame that starts the routine gives the first tick
            // and five frames give five.
            ++ticks;
            co_await NextFrame{};
        }
    }

protected:
    // Start runs once in a component's life, so hiding the object and showing it again starts no
    // second routine.
    void Start() override { handle = StartCoroutine(Tick()); }
};

TEST_F(Lifecycle, HidingAnObjectStopsItsRoutinesAndTheirChildren) {
    Counter* parentCounter = nullptr;
    Counter* childCounter = nullptr;
    GameObject* parent = nullptr;
    engine.RegisterScene(0, "Test", [&](Engine& e) {
        parent = e.CreateObject("parent");
        parentCounter = parent->AddComponent<Counter>();
        childCounter = e.CreateObject("child", &parent->transform())->AddComponent<Counter>();
    });
    engine.Boot(0);
    for (int i = 0; i < 5; ++i) engine.Step(kFrame);
    EXPECT_EQ(parentCounter->ticks, 5);
    EXPECT_EQ(childCounter->ticks, 5);
    parent->SetActive(false);
    // Checked without a Step between: SetActive stops the routines at once, and hiding the parent
    // reaches the child's as well.
    EXPECT_FALSE(parentCounter->handle.running());
    EXPECT_FALSE(childCounter->handle.running());
    for (int i = 0; i < 5; ++i) engine.Step(kFrame);
    parent->SetActive(true);  // showing again does not bring the routines back
    for (int i = 0; i < 5; ++i) engine.Step(kFrame);
    EXPECT_EQ(parentCounter->ticks, 5);
    EXPECT_EQ(childCounter->ticks, 5);
    EXPECT_EQ(engine.routines().count(), 0u);
}

TEST_F(Lifecycle, AHiddenObjectStartsNoRoutine) {
    GameObject* obj = nullptr;
    Counter* counter = nullptr;
    engine.RegisterScene(0, "Test", [&](Engine& e) {
        obj = e.CreateObject("obj");
        counter = obj->AddComponent<Counter>();
    });
    engine.Boot(0);
    // No Step has run, so Start has not begun a routine of its own; the call below is the first
    // attempt.
    obj->SetActive(false);
    EXPECT_FALSE(counter->StartCoroutine(counter->Tick()).running());
    // Not even the part before the first wait has run, or ticks would be 1.
    EXPECT_EQ(counter->ticks, 0);
}

// Destroys its victim in its Update, so the rest of the frame still sees it.
class Destroyer : public Component {
public:
    // Pairs the pointer with the victim's life, so victim_ reads as none after the destruction.
    // The victim is dereferenced here and must not be null.
    Destroyer(Journal& j, GameObject* victim) : journal_(j), victim_(victim, victim->life()) {}
    bool go = false;

protected:
    void Update() override {
        if (!std::exchange(go, false)) return;
        engine().Destroy(victim_.get());
        // Asks the handle right after the Destroy call, in the same update, to show that the
        // victim is still there.
        journal_.Add(victim_ ? "victim still here" : "victim gone");
    }

private:
    Journal& journal_;
    Ref<GameObject> victim_;
};

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrameAndHandlesThenReadAsNone) {
    GameObject* victim = nullptr;
    GameObject* child = nullptr;
    Destroyer* destroyer = nullptr;
    Recorder* childRecorder = nullptr;
    engine.RegisterScene(0, "Test", [&](Engine& e) {
        victim = e.CreateObject("victim");
        victim->AddComponent<Recorder>(journal, "V");
        child = e.CreateObject("child", &victim->transform());
        childRecorder = child->AddComponent<Recorder>(journal, "C");
        destroyer = e.CreateObject("destroyer")->AddComponent<Destroyer>(journal, victim);
    });
    engine.Boot(0);
    engine.Step(kFrame);
    journal.Take();
    // Taken while the objects live: after the destroying step victim, child and childRecorder
    // dangle, and only these handles may be asked.
    const Ref<GameObject> victimRef(victim, victim->life());
    const Ref<GameObject> childRef(child, child->life());
    const Ref<Recorder> recorderRef = RefTo(childRecorder);

    destroyer->go = true;
    engine.Step(kFrame);
    // The destroyer updates last, having been made last. Then the victim and its child are both
    // disabled before the first OnDestroy, parent ahead of child.
    EXPECT_EQ(journal.Take(), (Lines{"V Update", "C Update", "victim still here", "V OnDisable", "C OnDisable",
                                     "V OnDestroy", "C OnDestroy"}));
    EXPECT_EQ(victimRef, nullptr);
    EXPECT_EQ(childRef, nullptr);
    EXPECT_FALSE(recorderRef);
    EXPECT_EQ(engine.FindObject("victim"), nullptr);
    EXPECT_EQ(engine.FindObject("child"), nullptr);
    EXPECT_NE(engine.FindObject("destroyer"), nullptr);
    engine.Step(kFrame);
    EXPECT_EQ(journal.Take(), Lines{});
}

TEST_F(Lifecycle, DelayedDestructionRunsOnGameTime) {
    GameObject* segment = nullptr;
    engine.RegisterScene(0, "Test", [&](Engine& e) {
        segment = e.CreateObject("segment");
        segment->AddComponent<Recorder>(journal, "S");
    });
    engine.Boot(0);
    const Ref<GameObject> ref(segment, segment->life());
    engine.Destroy(segment, 0.04f);  // as a dragged segment goes after its bend
    engine.Step(0.02f);
    EXPECT_TRUE(ref);
    engine.time().timeScale(0);
    // Ten steps of 0.02 would run well past the 0.04 delay, but at time scale 0 game time stays at
    // 0.02.
    for (int i = 0; i < 10; ++i) engine.Step(0.02f);
    EXPECT_TRUE(ref);
    engine.time().timeScale(1);
    // Game time is now 0.03, still short of 0.04; the step after it makes 0.045 and the segment
    // goes.
    engine.Step(0.01f);
    EXPECT_TRUE(ref);
    engine.Step(0.015f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(journal.lines.back(), "S OnDestroy");
}

}  // namespace
