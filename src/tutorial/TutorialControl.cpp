// The tutorial's scripts: one frame loop shared by both, each step set up from its table.
#include "tutorial/TutorialControl.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "board/GameControl.h"
#include "board/PointCell.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextWidthGuess.h"
#include "texts/LanguageManager.h"

namespace {

constexpr const char* kIncreaseCall = "IncreaseTutorialStep";
constexpr int kNormalEnd = 5;
constexpr int kDoubleEnd = 3;
constexpr int kKeep = -1;  // a step that leaves the dots as the step before set them
constexpr Vector3 kKeepScale{0, 0, 0};
constexpr Vector3 kDoubleMaskScale{1, 0.7f, 1};
// The key hint's card, in canvas units; the room it leaves around the spot to press, and its
// height above the double tap's spot, in world units.
constexpr float kKeyHintPad = 48, kKeyHintPerEm = 42, kKeyHintHeight = 62;
constexpr float kCanvasUnit = 0.01f;
constexpr float kKeyHintClearance = 0.45f;
constexpr float kKeyHintAboveTap = 0.75f;
// The double tap: two presses early in each pass, the hand shrinking a little as it presses.
constexpr float kTapAt[] = {0.2f, 0.42f};
constexpr float kTapWidth = 0.08f;  // of a pass, each way
constexpr float kTapDepth = 0.15f;

GameObject* BottomBar() { return GameControl::instance ? GameControl::instance->bottomObj : nullptr; }

}  // namespace

void TutorialControl::StartTutorial(GameMode mode) {
    StopCoroutine(script_);
    if (GameObject* bottom = BottomBar()) bottom->SetActive(false);
    tutorialStep = 0;
    pcTarget = pc1 = pc2 = nullptr;
    gameObject()->SetActive(true);
    switch (mode) {
        case GameMode::Normal: script_ = StartCoroutine(NormalModeTutorial()); break;
        case GameMode::Double: script_ = StartCoroutine(DoubleModeTutorial()); break;
        case GameMode::Copy: script_ = StartCoroutine(CopyModeTutorial()); break;
    }
}

Routine TutorialControl::NormalModeTutorial() { return Script(kNormalEnd, &TutorialControl::NormalStep); }

Routine TutorialControl::DoubleModeTutorial() { return Script(kDoubleEnd, &TutorialControl::DoubleStep); }

Routine TutorialControl::CopyModeTutorial() { co_await NextFrame{}; }

Routine TutorialControl::Script(int endCount, StepTable table) {
    haveTutorial = true;
    oldTutorialStep = -1;
    // Only the step current at each check is set up: a step skipped between two frames is
    // never shown.
    while (tutorialStep < endCount) {
        if (tutorialStep > oldTutorialStep) {
            oldTutorialStep = tutorialStep;
            SetUpStep(tutorialStep, (this->*table)(tutorialStep));
        }
        FollowInput();
        co_await NextFrame{};
    }
    Finish();
}

TutorialControl::StepSetup TutorialControl::NormalStep(int step) const {
    // Step 0 introduces the game on the centre dot; steps 1 to 4 pull the four sides of the
    // square 6-8-18-16 outwards, one after another.
    struct Row {
        int pc1, pc2, target;
        LanguageKey key;
    };
    static constexpr Row kRows[] = {{kKeep, kKeep, 12, LanguageKey::normal_step_1},
                                    {6, 8, 2, LanguageKey::normal_step_2},
                                    {18, 8, 14, LanguageKey::normal_step_3},
                                    {16, 18, 22, LanguageKey::normal_step_4},
                                    {6, 16, 10, LanguageKey::normal_step_5}};
    const Row& row = kRows[step];
    if (step == 0)
        return {DotPosition(row.target), kKeepScale, kKeep, kKeep, kKeep, row.key, Gesture::PointAtGoal, true};
    return {DotPosition(row.target), kKeepScale, row.pc1, row.pc2, row.target, row.key, Gesture::Slide};
}

TutorialControl::StepSetup TutorialControl::DoubleStep(int step) const {
    auto halfway = [this](int a, int b) {
        Vector3 p = (DotPosition(a) + DotPosition(b)) * 0.5f;
        p.z = 0;
        return p;
    };
    switch (step) {
        case 0: return {halfway(7, 12), kDoubleMaskScale, 6, 8, 12, LanguageKey::double_step_1, Gesture::Slide};
        case 1: return {kOutOfView, kKeepScale, kKeep, kKeep, kKeep, LanguageKey::double_step_2, Gesture::DoubleTap};
        default: return {halfway(17, 12), kDoubleMaskScale, 16, 18, 12, LanguageKey::double_step_3, Gesture::Slide};
    }
}

void TutorialControl::SetUpStep(int step, const StepSetup& setup) {
    if (mask) {
        mask->transform().position(setup.maskPosition);
        if (setup.maskScale.x != 0) mask->transform().localScale(setup.maskScale);
    }
    if (setup.pc1 != kKeep) {
        pcTarget = GetPoinCellByID(setup.target);
        pc1 = GetPoinCellByID(setup.pc1);
        pc2 = GetPoinCellByID(setup.pc2);
    }
    shown_ = setup;
    ShowStepTexts();
    if (setup.introduction) {
        Invoke(kIncreaseCall, [this] { IncreaseTutorialStep(); }, kIntroductionTime);
        ShowHandAt(GoalSpot(), Gesture::PointAtGoal);
        return;
    }
    if (pcTarget && pc1 && pc2) {
        tutorialHandEndPos = HandEnd();
        tutorialHandStartPos = (pc1->transform().position() + pc2->transform().position()) / 2;
    } else {
        // Double step 1 keeps step 0's dots, so only a board without them gets here.
        Log::Error("TutorialControl: step " + std::to_string(step) + " names a dot the board does not have");
    }
    if (setup.gesture == Gesture::Slide)
        SetTutorialHand(true);
    else
        ShowHandAt(DoubleTapSpot(), setup.gesture);
}

void TutorialControl::ShowStepTexts() {
    if (!haveTutorial) return;
    if (notice) notice->text = LanguageManager::GetText(shown_.key);
    ShowKeyHint(shown_);
}

void TutorialControl::ShowKeyHint(const StepSetup& setup) {
    if (!keyHint || !keyHintText) return;
    std::string keys;
    Vector3 at = kOutOfView;
    if (setup.introduction) {
        keys.clear();
    } else if (setup.gesture == Gesture::DoubleTap) {
        keys = LanguageManager::GetText(LanguageKey::key_hint_switch);
        at = DoubleTapSpot() + Vector3{0, kKeyHintAboveTap, 0};  // above the fingertip, the hand hangs below
    } else if (const PointCell *a = GetPoinCellByID(setup.pc1), *b = GetPoinCellByID(setup.pc2),
                   *target = GetPoinCellByID(setup.target);
               a && b && target) {
        const Vector3 start = (a->transform().position() + b->transform().position()) / 2;
        const Vector3 d = target->transform().position() - start;
        // Arrows as the keys show them, the same in every language.
        const char* arrow = std::abs(d.x) > std::abs(d.y) ? (d.x > 0 ? "→" : "←") : (d.y > 0 ? "↑" : "↓");
        keys = FillIn(LanguageManager::GetText(LanguageKey::key_hint_move), arrow);
        // On the far side of the segment from the target, clear of the hand's path, and far
        // enough that its near edge leaves the segment's middle free to press.
        const float length = std::max(0.001f, d.magnitude());
        const Vector3 away = d * (-1.0f / length);
        const float halfWidth = 0.5f * kCanvasUnit * (kKeyHintPad + kKeyHintPerEm * GuessEms(keys));
        const float halfHeight = 0.5f * kCanvasUnit * kKeyHintHeight;
        const float reach = std::abs(away.x) * halfWidth + std::abs(away.y) * halfHeight;
        at = start + away * (reach + kKeyHintClearance);
    }
    keyHintText->text = keys;
    const float width = kKeyHintPad + kKeyHintPerEm * GuessEms(keys);
    keyHint->rectTransform()->sizeDelta = {width, kKeyHintHeight};
    keyHintText->rectTransform()->sizeDelta = {width - kKeyHintPad / 2, kKeyHintHeight};
    keyHint->transform().position({at.x, at.y, 0});
    keyHint->gameObject()->SetActive(!keys.empty() && engine().input().usedKeys());
}

Vector3 TutorialControl::HandEnd() const {
    const Vector3 target = pcTarget->transform().position();
    return GameControl::instance ? target - GameControl::instance->DragOffset() : target;
}

void TutorialControl::FollowInput() {
    if (keyHint && keyHintText && !keyHintText->text.empty() && engine().input().usedKeys())
        keyHint->gameObject()->SetActive(true);
    const bool mouse = engine().input().usingMouse();
    if (mouse == handForMouse_) return;
    handForMouse_ = mouse;
    if (!handShown_ || !pcTarget) return;
    tutorialHandEndPos = HandEnd();
    SetTutorialHand(true);
}

void TutorialControl::SetTutorialHand(bool isShow) {
    if (!tutorialHand) return;
    handShown_ = isShow;
    handForMouse_ = engine().input().usingMouse();
    Tween::Kill(kHandTweenId);
    tutorialHand->localScale(Vector3::one());
    if (!isShow) {
        tutorialHand->position(kOutOfView);
        return;
    }
    tutorialHand->position(tutorialHandStartPos);
    // Each pass starts again at the segment's middle; 999 passes, not endlessly.
    Tween::Move(&tutorialHand->gameObject(), tutorialHandEndPos, kHandPassTime)
        .Loops(kHandPasses, LoopType::Restart)
        .Id(kHandTweenId);
}

void TutorialControl::ShowHandAt(Vector3 at, Gesture gesture) {
    SetTutorialHand(false);
    if (!tutorialHand) return;
    handShown_ = false;  // nothing to re-aim for another pointer: a tap is the same for both
    tutorialHand->position(at);
    if (gesture != Gesture::DoubleTap) return;
    Transform* hand = tutorialHand;
    auto phase = std::make_shared<float>(0.0f);
    Tween::To(
        &hand->gameObject(), [phase] { return *phase; },
        [phase, hand](float t) {
            *phase = t;
            float press = 0;
            for (float at : kTapAt) press = std::max(press, 1 - std::abs(t - at) / kTapWidth);
            const float s = 1 - kTapDepth * std::max(0.0f, press);
            hand->localScale({s, s, 1});
        },
        1.0f, kTapPassTime)
        .Ease(Ease::Linear)
        .Loops(kHandPasses, LoopType::Restart)
        .Id(kHandTweenId);
}

Vector3 TutorialControl::DoubleTapSpot() const {
    // Between dots 13, 14, 18 and 19: no segment of Double level 1 passes there, so the taps
    // pick nothing.
    return (DotPosition(13) + DotPosition(19)) * 0.5f;
}

Vector3 TutorialControl::GoalSpot() const {
    // The goal card's bottom row, so the hand hangs over the gap above the main card.
    const auto& goal = GameControl::instance ? GameControl::instance->listPointCellGoal : std::vector<PointCell*>{};
    constexpr size_t kBelowTheFigure = 23;
    return goal.size() > kBelowTheFigure && goal[kBelowTheFigure] ? goal[kBelowTheFigure]->transform().position()
                                                                  : kOutOfView;
}

PointCell* TutorialControl::GetPoinCellByID(int id) const {
    if (!GameControl::instance) return nullptr;
    for (PointCell* cell : GameControl::instance->listPointCell)
        if (cell && cell->id == id) return cell;
    return nullptr;
}

Vector3 TutorialControl::DotPosition(int id) const {
    const PointCell* cell = GetPoinCellByID(id);
    return cell ? cell->transform().position() : kOutOfView;
}

void TutorialControl::Finish() {
    if (GameObject* bottom = BottomBar()) bottom->SetActive(true);
    haveTutorial = false;
    Tween::Kill(kHandTweenId);
    CancelInvoke(kIncreaseCall);
    gameObject()->SetActive(false);
}

void TutorialControl::OnDisable() {
    // A scene being taken down leaves the object's own flag set; only a hide ends the script.
    if (!haveTutorial || gameObject()->activeSelf()) return;
    Finish();
}
