// The level-1 tutorials played as a player meets them on the real main scene: only the move
// each step asks for is accepted, the board's buttons rest meanwhile, and leaving through the
// pause popup ends the tutorial so the next level plays freely.
#include <algorithm>
#include <array>
#include <optional>

#include "board/BoardFixture.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tutorial/TutorialControl.h"

namespace {

using Pairs = std::vector<std::pair<int, int>>;

// Positions set through the overlay's scaled canvas come back within float rounding.
bool Near(Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 1e-3f; }

std::pair<int, int> Pair(int a, int b) { return {std::min(a, b), std::max(a, b)}; }

class TutorialTest : public BoardFixture {
protected:
    TutorialControl& tutorial() { return *GameConfig::instance->tutorialControl; }
    bool OverlayShown() { return tutorial().gameObject()->activeInHierarchy(); }
    std::string Notice() { return tutorial().notice->text; }

    // Enters a level and steps until its card has slid in (when a tutorial starts); the
    // segments are still growing then.
    void EnterUntilBuilt(GameMode mode, int level) {
        StartLevel(mode, level);
        EXPECT_TRUE(WaitUntilCardRests());
    }
    // Until the tutorial is at `step` and has set it up (its routine does so in the next frame).
    [[nodiscard]] ::testing::AssertionResult WaitForStep(int step, int limit = 200) {
        auto reached = WaitUntil([this, step] { return tutorial().tutorialStep == step; }, limit,
                                 "the tutorial's step " + std::to_string(step));
        if (reached) Frames(1);
        return reached;
    }
    // The dots the current step names, as ids (-1 for none).
    std::array<int, 3> StepDots() {
        auto id = [](const PointCell* p) { return p ? p->id : -1; };
        return {id(tutorial().pc1), id(tutorial().pc2), id(tutorial().pcTarget)};
    }
    Vector3 HandPosition() { return tutorial().tutorialHand->position(); }
    bool HandMoving() { return Tween::IsTweening(TutorialControl::kHandTweenId); }
    Vector3 MaskPosition() { return tutorial().mask->transform().position(); }
    // Watches the hand for a little more than one pass: it stays on the way from `from` to
    // `to`, comes close to both ends, and jumps back to `from` to begin the next pass.
    void ExpectHandSlides(Vector3 from, Vector3 to) {
        const float length = Vector3::Distance(from, to);
        float nearFrom = length, nearTo = length, offPath = 0, jumpBack = 0;
        Vector3 last = HandPosition();
        for (int i = 0; i < 100; ++i) {
            Frames(1);
            const Vector3 p = HandPosition();
            nearFrom = std::min(nearFrom, Vector3::Distance(p, from));
            nearTo = std::min(nearTo, Vector3::Distance(p, to));
            offPath = std::max(offPath, Vector3::Distance(p, from) + Vector3::Distance(p, to) - length);
            jumpBack = std::max(jumpBack, Vector3::Distance(p, to) - Vector3::Distance(last, to));
            last = p;
        }
        EXPECT_LT(nearFrom, 0.1f);
        EXPECT_LT(nearTo, 0.05f);
        EXPECT_LT(offPath, 1e-3f);
        EXPECT_GT(jumpBack, 0.8f * length);
    }
    Vector3 DotPosition(int id) { return dot(id).transform().position(); }
    // A pick and drop done quickly, leaving no time for a step's delayed call.
    void QuickBend(int a, int b, int target) {
        Press(Middle(a, b));
        MoveTo(Below(target));
        Lift(Below(target));
    }
    // The board's buttons, the pause control by touch.
    void PressEveryBoardButton() {
        board().Undo();
        board().Hint();
        board().RestartLevel();
        board().Setting();
        Press(Vector2{-4.3f, 8.6f});
        Lift({-4.3f, 8.6f});
    }
    // Leaves to the menu as the pause popup's Menu does during a tutorial.
    void LeaveToMenuThroughPause() {
        tutorial().gameObject()->SetActive(false);
        GameManager::gameState(GameState::Menu);
        EXPECT_TRUE(WaitForPopup(PopupName::Menu));
    }
};

struct Step {
    int pc1, pc2, target;
    LanguageKey key;
};
const Step kNormalSteps[] = {{6, 8, 2, LanguageKey::normal_step_2},
                             {18, 8, 14, LanguageKey::normal_step_3},
                             {16, 18, 22, LanguageKey::normal_step_4},
                             {6, 16, 10, LanguageKey::normal_step_5}};

TEST_F(TutorialTest, NormalLevelOneIsPlayedThroughItsTutorial) {
    EnterUntilBuilt(GameMode::Normal, 1);
    ASSERT_TRUE(tutorial().haveTutorial);
    EXPECT_TRUE(OverlayShown());
    EXPECT_FALSE(board().bottomObj->activeSelf());
    EXPECT_EQ(tutorial().tutorialStep, 0);
    EXPECT_EQ(Notice(), LanguageManager::GetText(LanguageKey::normal_step_1));
    EXPECT_FALSE(Notice().empty());
    EXPECT_TRUE(Near(MaskPosition(), DotPosition(12)));
    // The hand rests on the goal card, the figure to make.
    EXPECT_TRUE(Near(HandPosition(), board().listPointCellGoal[23]->transform().position()));
    EXPECT_FALSE(HandMoving());

    // The introduction: for its time nothing can be picked, not even the first step's segment.
    const Pairs start{{6, 8}, {6, 16}, {8, 18}, {16, 18}};
    const int intro = FramesIn(TutorialControl::kIntroductionTime);
    int since = FramesUntil([this] { return Grown(); }, intro);  // frames since the tutorial began
    ASSERT_EQ(Segments(), start);
    Press(Middle(6, 8));
    EXPECT_FALSE(board().selectedLine);
    MoveTo(Below(2));
    Lift(Below(2));
    since += 3;
    EXPECT_EQ(Segments(), start);
    Frames(intro - since - 3);
    EXPECT_EQ(tutorial().tutorialStep, 0);
    ASSERT_TRUE(WaitForStep(1, 6)) << "the introduction's length";

    Pairs segments = start;
    for (size_t i = 0; i < std::size(kNormalSteps); ++i) {
        const Step& step = kNormalSteps[i];
        SCOPED_TRACE(i + 1);
        ASSERT_EQ(tutorial().tutorialStep, int(i) + 1);
        EXPECT_EQ(StepDots(), (std::array<int, 3>{step.pc1, step.pc2, step.target}));
        EXPECT_EQ(Notice(), LanguageManager::GetText(step.key));
        EXPECT_TRUE(Near(MaskPosition(), DotPosition(step.target)));
        // The hand slides from the segment's middle to where a finger lets go so that the drag
        // point, one unit above it, sits on the target; again and again.
        const Vector3 middle = (DotPosition(step.pc1) + DotPosition(step.pc2)) / 2;
        const Vector3 release = DotPosition(step.target) - Vector3{0, 1, 0};
        EXPECT_TRUE(Near(tutorial().tutorialHandStartPos, middle));
        EXPECT_TRUE(Near(tutorial().tutorialHandEndPos, release));
        EXPECT_TRUE(HandMoving());
        ExpectHandSlides(middle, release);

        // The board's buttons do nothing meanwhile, not even a sound.
        const int hints = GameManager::dataSave.hintCount;
        PressEveryBoardButton();
        EXPECT_EQ(GameManager::gameState(), GameState::Playing);
        EXPECT_FALSE(board().isHinting);
        EXPECT_EQ(GameManager::dataSave.hintCount, hints);
        EXPECT_FALSE(SoundPlaying());
        EXPECT_EQ(Segments(), segments);

        // Another segment cannot be picked; this segment dropped elsewhere springs back.
        const Step& other = kNormalSteps[(i + 1) % std::size(kNormalSteps)];
        if (FindLine(other.pc1, other.pc2)) {
            Press(Middle(other.pc1, other.pc2));
            EXPECT_FALSE(board().selectedLine);
            Lift(Middle(other.pc1, other.pc2));
        }
        Bend(step.pc1, step.pc2, 12);
        ASSERT_TRUE(WaitUntilSettled());
        EXPECT_EQ(Segments(), segments);
        EXPECT_EQ(tutorial().tutorialStep, int(i) + 1);

        Bend(step.pc1, step.pc2, step.target);
        std::erase(segments, Pair(step.pc1, step.pc2));
        segments.push_back(Pair(step.pc1, step.target));
        segments.push_back(Pair(step.pc2, step.target));
        std::sort(segments.begin(), segments.end());
        EXPECT_EQ(Segments(), segments);
    }

    // The last bend ended the tutorial and won the level.
    EXPECT_FALSE(tutorial().haveTutorial);
    EXPECT_FALSE(OverlayShown());
    EXPECT_TRUE(board().bottomObj->activeSelf());
    EXPECT_FALSE(HandMoving());
    EXPECT_TRUE(board().isWinSequenceRunning());
    EXPECT_TRUE(WaitForState(GameState::Win, 200));
}

TEST_F(TutorialTest, AReplayStartsAgainWithNothingToPickDuringTheIntroduction) {
    EnterUntilBuilt(GameMode::Normal, 1);
    ASSERT_TRUE(WaitForStep(1));
    for (const Step& step : kNormalSteps) Bend(step.pc1, step.pc2, step.target);
    ASSERT_FALSE(tutorial().haveTutorial);
    ASSERT_TRUE(WaitForState(GameState::Win, 200));
    GameManager::gameState(GameState::Menu);
    ASSERT_TRUE(WaitForPopup(PopupName::Menu));

    EnterUntilBuilt(GameMode::Normal, 1);
    ASSERT_TRUE(tutorial().haveTutorial);
    EXPECT_EQ(tutorial().tutorialStep, 0);
    EXPECT_EQ(StepDots(), (std::array<int, 3>{-1, -1, -1}));
    ASSERT_TRUE(WaitUntil([this] { return Grown(); }, 120, "the segments' growth"));
    // The last run's final move, 6-16 onto 10, is not open during the introduction.
    QuickBend(6, 16, 10);
    EXPECT_FALSE(FindLine(6, 10));
    EXPECT_TRUE(FindLine(6, 16));
    EXPECT_EQ(tutorial().tutorialStep, 0);
    EXPECT_TRUE(WaitForStep(1));
    EXPECT_EQ(StepDots(), (std::array<int, 3>{6, 8, 2}));
}

TEST_F(TutorialTest, TheDoubleTutorialAdvancesOnTheDoubleTapOnlyAtStepOne) {
    EnterUntilBuilt(GameMode::Double, 1);
    ASSERT_TRUE(tutorial().haveTutorial);
    EXPECT_EQ(StepDots(), (std::array<int, 3>{6, 8, 12}));
    EXPECT_EQ(Notice(), LanguageManager::GetText(LanguageKey::double_step_1));
    EXPECT_TRUE(Near(MaskPosition(), (DotPosition(7) + DotPosition(12)) / 2));
    EXPECT_EQ(tutorial().mask->transform().localScale(), Vector3(1, 0.7f, 1));
    EXPECT_TRUE(HandMoving());
    ExpectHandSlides((DotPosition(6) + DotPosition(8)) / 2, DotPosition(12) - Vector3{0, 1, 0});  // a finger's release

    // At step 0 a double tap switches the set but leaves the step.
    DoubleTap();
    EXPECT_EQ(board().mainLineType(), LineType::init_line_2);
    EXPECT_EQ(tutorial().tutorialStep, 0);
    DoubleTap();
    EXPECT_EQ(board().mainLineType(), LineType::init_line_1);

    Bend(6, 8, 12);
    ASSERT_EQ(tutorial().tutorialStep, 1);
    EXPECT_EQ(Notice(), LanguageManager::GetText(LanguageKey::double_step_2));
    EXPECT_TRUE(Near(MaskPosition(), TutorialControl::kOutOfView));
    // The hand taps twice, again and again, where no segment lies.
    EXPECT_TRUE(Near(HandPosition(), (DotPosition(13) + DotPosition(19)) / 2));
    EXPECT_TRUE(HandMoving());
    EXPECT_EQ(StepDots(), (std::array<int, 3>{6, 8, 12}));  // step 1 names no dots of its own

    DoubleTap();
    ASSERT_EQ(tutorial().tutorialStep, 2);
    EXPECT_EQ(board().mainLineType(), LineType::init_line_2);
    EXPECT_EQ(StepDots(), (std::array<int, 3>{16, 18, 12}));
    EXPECT_EQ(Notice(), LanguageManager::GetText(LanguageKey::double_step_3));
    EXPECT_TRUE(Near(MaskPosition(), (DotPosition(17) + DotPosition(12)) / 2));
    EXPECT_TRUE(HandMoving());

    // At step 2 the double tap switches again and the step stays.
    DoubleTap();
    EXPECT_EQ(tutorial().tutorialStep, 2);
    DoubleTap();
    ASSERT_EQ(board().mainLineType(), LineType::init_line_2);
    Bend(16, 18, 12);
    EXPECT_FALSE(tutorial().haveTutorial);
    EXPECT_FALSE(OverlayShown());
    EXPECT_TRUE(WaitForState(GameState::Win, 200));
}

TEST_F(TutorialTest, LeavingThroughThePausePopupEndsTheTutorialAndLevelTwoPlaysFreely) {
    EnterUntilBuilt(GameMode::Normal, 1);
    ASSERT_TRUE(tutorial().haveTutorial);
    Frames(FramesIn(TutorialControl::kIntroductionTime) / 4);  // step 0's delayed call is still pending
    LeaveToMenuThroughPause();
    EXPECT_FALSE(tutorial().haveTutorial);
    EXPECT_FALSE(OverlayShown());
    EXPECT_TRUE(board().bottomObj->activeSelf());
    EXPECT_FALSE(HandMoving());
    Frames(FramesIn(TutorialControl::kIntroductionTime));
    EXPECT_EQ(tutorial().tutorialStep, 0);  // the delayed call was cancelled

    // Level 2 of the tests wins with one bend; level 3 stays open for the buttons.
    Enter(GameMode::Normal, 2);
    EXPECT_FALSE(tutorial().haveTutorial);
    Bend(6, 8, 2);
    EXPECT_TRUE(FindLine(2, 6));
    EXPECT_TRUE(WaitForState(GameState::Win, 200));
    GameManager::gameState(GameState::Menu);
    ASSERT_TRUE(WaitForPopup(PopupName::Menu));

    Enter(GameMode::Normal, 3);
    Bend(0, 2, 6);
    EXPECT_TRUE(FindLine(0, 6));
    board().Undo();
    EXPECT_TRUE(FindLine(0, 2));
    EXPECT_FALSE(FindLine(0, 6));
    Press(Vector2{-4.3f, 8.6f});
    Lift({-4.3f, 8.6f});
    EXPECT_EQ(GameManager::gameState(), GameState::Pause);
}

TEST_F(TutorialTest, LeavingMidStepStopsTheHandAndTheNextLevelOneStartsAfresh) {
    EnterUntilBuilt(GameMode::Normal, 1);
    ASSERT_TRUE(WaitForStep(1));
    Bend(6, 8, 2);
    ASSERT_EQ(tutorial().tutorialStep, 2);
    ASSERT_TRUE(HandMoving());
    LeaveToMenuThroughPause();
    EXPECT_FALSE(HandMoving());
    EXPECT_FALSE(tutorial().haveTutorial);

    EnterUntilBuilt(GameMode::Normal, 1);
    EXPECT_TRUE(tutorial().haveTutorial);
    EXPECT_EQ(tutorial().tutorialStep, 0);
    EXPECT_EQ(Notice(), LanguageManager::GetText(LanguageKey::normal_step_1));
    ASSERT_TRUE(WaitForStep(1));
    EXPECT_EQ(StepDots(), (std::array<int, 3>{6, 8, 2}));
}

TEST_F(TutorialTest, OnlyLevelOneOfNormalAndDoubleHasATutorial) {
    const struct {
        GameMode mode;
        int level;
    } cases[] = {{GameMode::Copy, 1}, {GameMode::Normal, 2}, {GameMode::Double, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mode) * 100 + c.level);
        EnterUntilBuilt(c.mode, c.level);
        Frames(2);
        EXPECT_FALSE(tutorial().haveTutorial);
        EXPECT_FALSE(OverlayShown());
        EXPECT_TRUE(board().bottomObj->activeSelf());
        GameManager::gameState(GameState::Menu);
        ASSERT_TRUE(WaitForPopup(PopupName::Menu));
    }
}

}  // namespace

namespace {

// The hand as a player sees it in every step of both tutorials, by touch and by mouse: on the
// screen, over the cards, never under the notice card; and the key hint only once a key has
// been used, never over the spot to press.
struct Pointer {
    GameMode mode;
    bool mouse;
};

class TutorialSightTest : public TutorialTest, public ::testing::WithParamInterface<Pointer> {
protected:
    void Send(PointerEvent::Kind kind, Vector2 w) {
        engine.input().Queue({kind, 0, engine.camera().WorldToScreenPoint({w.x, w.y, 0}), GetParam().mouse});
        Frames(1);
    }
    // The step's move with the pointer of this test: the bend, or the double tap.
    void MakeTheMove() {
        const TutorialControl& t = tutorial();
        const int next = t.tutorialStep + 1;
        if (GetParam().mode == GameMode::Double && t.tutorialStep == 1) {
            const Vector2 spot{t.tutorialHand->position().x, t.tutorialHand->position().y};
            for (int i = 0; i < 2; ++i) {
                Send(PointerEvent::Kind::Down, spot);
                Send(PointerEvent::Kind::Up, spot);
            }
            EXPECT_TRUE(WaitForStep(next, 60));
            return;
        }
        const Vector2 from = Middle(t.pc1->id, t.pc2->id);
        const Vector2 to = GetParam().mouse ? At(t.pcTarget->id) : Below(t.pcTarget->id);
        Send(PointerEvent::Kind::Down, from);
        Send(PointerEvent::Kind::Move, (from + to) * 0.5f);
        Send(PointerEvent::Kind::Move, to);
        Send(PointerEvent::Kind::Up, to);
        EXPECT_TRUE(WaitForStep(next, 60));
        Frames(kPastMultiTap);  // the next step's press is a first tap
    }
    // The hand's square around its fingertip (the shape's tip sits at (-0.07, 0.455) of it).
    static std::vector<Vector2> HandOutline(Vector3 tip) {
        constexpr float kSize = 1.5f;
        const Vector2 centre{tip.x + 0.07f * kSize, tip.y - 0.455f * kSize};
        std::vector<Vector2> points;
        for (int i = 0; i <= 4; ++i)
            for (int j = 0; j <= 4; ++j)
                points.push_back({centre.x + kSize * (float(i) / 4 - 0.5f), centre.y + kSize * (float(j) / 4 - 0.5f)});
        return points;
    }
    // Watches a pass and more of the hand.
    void ExpectHandInSight(int step) {
        const RectTransform* card = tutorial().notice->transform().parent()->gameObject().GetComponent<RectTransform>();
        for (int frame = 0; frame < 100; ++frame) {
            Frames(1);
            const Vector3 tip = HandPosition();
            ASSERT_LT(std::abs(tip.x), 3.8f) << "step " << step << " frame " << frame;
            ASSERT_GT(tip.y, -5.2f) << "step " << step;
            ASSERT_LT(tip.y, 7.7f) << "step " << step;
            for (Vector2 p : HandOutline(tip))
                ASSERT_FALSE(card->Contains(p)) << "the notice card covers the hand, step " << step << " frame " << frame;
        }
    }
};

TEST_P(TutorialSightTest, TheHandIsInSightInEveryStepAndTheKeysStayHiddenWithoutAKey) {
    EnterUntilBuilt(GetParam().mode, 1);
    Transform& overlay = tutorial().transform();
    EXPECT_EQ(overlay.children().back(), tutorial().tutorialHand) << "the hand is drawn over the rest of the overlay";
    const int steps = GetParam().mode == GameMode::Normal ? 5 : 3;
    for (int step = 0; step < steps; ++step) {
        ASSERT_EQ(tutorial().tutorialStep, step);
        ExpectHandInSight(step);
        EXPECT_FALSE(tutorial().keyHint->gameObject()->activeInHierarchy()) << "no key used, step " << step;
        if (step == 0 && GetParam().mode == GameMode::Normal) {
            ASSERT_TRUE(WaitForStep(1));  // the introduction moves on by itself
            continue;
        }
        MakeTheMove();
    }
    EXPECT_FALSE(tutorial().haveTutorial);
}

INSTANTIATE_TEST_SUITE_P(EveryTutorial, TutorialSightTest,
                         ::testing::Values(Pointer{GameMode::Normal, false}, Pointer{GameMode::Normal, true},
                                           Pointer{GameMode::Double, false}, Pointer{GameMode::Double, true}),
                         [](const auto& info) {
                             return std::string(info.param.mode == GameMode::Normal ? "Normal" : "Double") +
                                    (info.param.mouse ? "ByMouse" : "ByTouch");
                         });

// Once a key has been used the key hint shows in every step, on the far side of the segment
// from the target, leaving the segment's middle (and the double tap's spot) free.
TEST_F(TutorialTest, TheKeyHintShowsAfterAKeyAndNeverCoversTheSpotToPress) {
    struct Way {
        GameMode mode;
        std::vector<std::vector<Key>> moves;  // a step's keys, after the introduction
    };
    const Way ways[] = {{GameMode::Normal,
                         {{Key::Tab, Key::Up, Key::Return},
                          {Key::Tab, Key::Right, Key::Return},
                          {Key::Tab, Key::Down, Key::Return},
                          {Key::Tab, Key::Left, Key::Return}}},
                        {GameMode::Double, {{Key::Tab, Key::Down, Key::Return}, {Key::S}, {Key::Tab, Key::Up, Key::Return}}}};
    for (const Way& way : ways) {
        SCOPED_TRACE(way.mode == GameMode::Normal ? "Normal" : "Double");
        EnterUntilBuilt(way.mode, 1);
        if (way.mode == GameMode::Normal) {
            ASSERT_TRUE(WaitForStep(1));
        }
        PressKey(Key::U);  // undo: nothing in a tutorial, but a key
        const RectTransform* hint = tutorial().keyHint->rectTransform();
        for (const auto& keys : way.moves) {
            const int step = tutorial().tutorialStep;
            EXPECT_TRUE(tutorial().keyHint->gameObject()->activeInHierarchy()) << "step " << step;
            const bool tap = keys.size() == 1;
            const Vector3 spot = tap ? HandPosition() : (DotPosition(tutorial().pc1->id) + DotPosition(tutorial().pc2->id)) / 2;
            for (float dx : {-0.35f, 0.0f, 0.35f})
                for (float dy : {-0.35f, 0.0f, 0.35f})
                    EXPECT_FALSE(hint->Contains({spot.x + dx, spot.y + dy})) << "step " << step << " " << dx << "," << dy;
            if (!tap) {
                const Vector3 target = DotPosition(tutorial().pcTarget->id);
                EXPECT_FALSE(hint->Contains({target.x, target.y})) << "step " << step;
            }
            for (Key key : keys) PressKey(key);
            EXPECT_TRUE(WaitForStep(step + 1, 60));
        }
        EXPECT_TRUE(WaitForState(GameState::Win, 200));
        LeaveToMenuThroughPause();
    }
}

}  // namespace
