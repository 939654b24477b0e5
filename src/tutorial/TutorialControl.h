// The scripted tutorials of level 1 in Normal and Double mode: while one runs, the board
// accepts only the move its step asks for. Reached as GameConfig::instance->tutorialControl.
#pragma once

#include <cstdint>

#include "board/TutorialGate.h"
#include "data/GameMode.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "texts/LanguageKey.h"

class Image;
class Text;

// The step's segment and target, its number and whether a script runs are the board's view of
// it (TutorialGate).
class TutorialControl : public Component, public TutorialGate {
public:
    Text* notice = nullptr;
    GameObject* mask = nullptr;  // the spotlight: moved, and in Double mode scaled, per step
    Transform* tutorialHand = nullptr;
    Image* keyHint = nullptr;      // scene: the step's keys on a small card beside the hand
    Text* keyHintText = nullptr;   // scene
    Vector3 tutorialHandStartPos;
    Vector3 tutorialHandEndPos;

    static constexpr const char* kHandTweenId = "tutorialHand";
    static constexpr float kIntroductionTime = 2.0f;  // Normal step 0, before the first move
    static constexpr float kHandPassTime = 1.5f;
    static constexpr float kTapPassTime = 1.2f;  // one double tap and a rest
    static constexpr int kHandPasses = 999;
    static constexpr Vector3 kOutOfView{100, 100, 0};

    // Called by the board once level 1 of Normal or Double is built. Clears the last run's
    // dots, so nothing can be picked during Normal's introduction, on a replay too.
    void StartTutorial(GameMode mode) override;
    // Called by name 2 s after Normal step 0 is set up.
    void IncreaseTutorialStep() { ++tutorialStep; }
    // Writes the step's notice and keys anew, in the language now current.
    void ShowStepTexts();
    void SetTutorialHand(bool isShow);
    // The main-card dot with this id, or nullptr.
    PointCell* GetPoinCellByID(int id) const;

    Routine NormalModeTutorial();
    Routine CopyModeTutorial();
    Routine DoubleModeTutorial();

protected:
    // Hiding the overlay mid-script (the pause popup's way to the menu) ends the tutorial
    // as its own finish does, so the next level plays freely.
    void OnDisable() override;

private:
    // What the hand shows in a step: the bend (sliding from the segment's middle to where the
    // pointer lets go), the double tap of Double's switch, or, in the introduction, where
    // the figure to make is.
    enum class Gesture { Slide, DoubleTap, PointAtGoal };
    // How a step sets up: the mask's place and scale, the segment and target (ids, or -1 to
    // keep the dots), the text and the hand. The introduction names no segment and moves on
    // by itself after kIntroductionTime.
    struct StepSetup {
        Vector3 maskPosition;
        Vector3 maskScale;  // x 0: leave the scale as it is
        int pc1, pc2, target;
        LanguageKey key;
        Gesture gesture;
        bool introduction = false;
    };
    using StepTable = StepSetup (TutorialControl::*)(int step) const;

    Routine Script(int endCount, StepTable table);
    StepSetup NormalStep(int step) const;
    StepSetup DoubleStep(int step) const;
    void SetUpStep(int step, const StepSetup& setup);
    // The keys that make the step's move: Tab, the arrow towards the target and Enter for a
    // bend; S for Double's switch of sets; none during the introduction. Placed clear of the
    // spot to press, and shown once the player has used the keys.
    void ShowKeyHint(const StepSetup& setup);
    // The hand taps twice where the switch's double tap may go, again and again; or rests
    // pointing at the goal card.
    void ShowHandAt(Vector3 at, Gesture gesture);
    Vector3 DoubleTapSpot() const;
    Vector3 GoalSpot() const;
    StepSetup shown_{};  // the step set up last
    void Finish();
    Vector3 DotPosition(int id) const;
    // Where a pass of the hand ends: where the pointer in use lets go so that the drag point
    // sits on the target dot (a finger one unit below it, a mouse on it).
    Vector3 HandEnd() const;
    // The hand shows the gesture of the pointer in use; a switch (mouse ↔ touch) re-aims it.
    // The key hint appears once a key has been used.
    void FollowInput();

    int oldTutorialStep = -1;
    bool handShown_ = false;
    bool handForMouse_ = false;
    RoutineHandle script_;
};
