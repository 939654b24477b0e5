// Scene loads: at the end of the frame, keeping objects marked to survive, with the loaded
// event after every Awake of the new scene and before its Starts.
#include <gtest/gtest.h>

#include "Journal.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace {

// Exercises scene loading by having every recorder write its lifecycle callbacks to one shared
// journal, which each test compares with an exact, ordered list. The fixture registers two
// builders that create fresh objects whenever their scene loads; Boot or LoadScene picks one and
// Step drives it. Discarded Take calls clear earlier lines, so the next comparison covers just the
// frame under test.
constexpr float kFrame = 1.0f / 60;

// Lives across loads and listens for them, as the ads service does.
class Keeper : public Recorder {
public:
    using Recorder::Recorder;
    // Build index to load at the next Update; a negative value means no request.
    int requestScene = -1;

protected:
    void Awake() override {
        Recorder::Awake();
        // Subscribing in Awake is early enough to hear the very load that created this object,
        // hence "loaded 0" after Boot.
        engine().OnSceneLoaded(*this, [this](int index) { journal_.Add("loaded " + std::to_string(index)); });
    }
    void Update() override {
        Recorder::Update();
        // The exchange resets the request as it is read. This object survives the load, so an
        // uncleared index would ask for the same scene again on every frame.
        if (requestScene >= 0) engine().LoadScene(std::exchange(requestScene, -1));
    }
};

struct Scenes : ::testing::Test {
    Journal journal;  // outlives the engine, whose teardown still writes to it
    Engine engine;
    // Set by scene 0's builder, so it stays null in a test that boots scene 1.
    Keeper* keeper = nullptr;
    void SetUp() override {
        engine.RegisterScene(0, "Splash", [this](Engine& e) {
            GameObject* k = e.CreateObject("keeper");
            k->dontDestroyOnLoad = true;
            keeper = k->AddComponent<Keeper>(journal, "K");
            e.CreateObject("logo")->AddComponent<Recorder>(journal, "Logo");
        });
        engine.RegisterScene(1, "Main", [this](Engine& e) {
            e.CreateObject("board")->AddComponent<Recorder>(journal, "Board");
            e.CreateObject("menu")->AddComponent<Recorder>(journal, "Menu");
        });
    }
};

TEST_F(Scenes, LoadReplacesTheSceneAtTheEndOfTheFrameAndKeepsSurvivors) {
    engine.Boot(0);
    EXPECT_EQ(journal.Take(), (Lines{"K Awake", "Logo Awake", "K OnEnable", "Logo OnEnable", "loaded 0"}));
    // Uses up the first frame, with its Start calls, so that the next list holds no Start lines.
    engine.Step(kFrame);
    journal.Take();

    keeper->requestScene = 1;
    engine.Step(kFrame);
    EXPECT_EQ(journal.Take(), (Lines{"K Update", "Logo Update",  // the whole frame runs first
                                     "Logo OnDisable", "Logo OnDestroy", "Board Awake", "Menu Awake",
                                     "Board OnEnable", "Menu OnEnable", "loaded 1"}));
    EXPECT_EQ(engine.activeScene(), 1);
    EXPECT_EQ(engine.FindObject("logo"), nullptr);
    EXPECT_NE(engine.FindObject("keeper"), nullptr);

    engine.Step(kFrame);
    // K has no Start line here because it already started in scene 0; surviving a load does not
    // start it again.
    EXPECT_EQ(journal.Take(), (Lines{"Board Start", "Menu Start", "K Update", "Board Update", "Menu Update"}));
}

TEST_F(Scenes, LoadingAnUnknownSceneIsLoggedAndChangesNothing) {
    Log::Sink log;
    log.echoToStderr(false);
    engine.Boot(0);
    engine.Step(kFrame);
    journal.Take();
    keeper->requestScene = 7;
    engine.Step(kFrame);
    EXPECT_EQ(engine.activeScene(), 0);
    EXPECT_NE(engine.FindObject("logo"), nullptr);
    EXPECT_TRUE(log.Contains("no scene with build index 7"));
}

TEST_F(Scenes, ReloadingTheSameSceneBuildsItAfresh) {
    engine.Boot(1);
    engine.Step(kFrame);
    GameObject* before = engine.FindObject("board");
    // Pairs the pointer with the object's life value, because the rebuilt board could occupy the
    // same address and a bare pointer could not tell them apart.
    const Ref<GameObject> ref(before, before->life());
    engine.LoadScene(1);
    engine.Step(kFrame);
    EXPECT_FALSE(ref);
    EXPECT_NE(engine.FindObject("board"), nullptr);
}

}  // namespace
