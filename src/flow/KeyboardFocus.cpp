#include "flow/KeyboardFocus.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ads/AdManager.h"
#include "board/GameControl.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonReach.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {
constexpr float kPad = 0.12f;          // world units between a control's edge and the ring
constexpr float kLine = 0.06f, kHalo = 0.14f;
constexpr float kRoundness = 0.15f;    // a control this close to square gets a round ring
constexpr int kSettleFrames = 30;      // frames a new screen's first control stays put once it is at rest

// Lays an image along a segment, in world units at 100 size units each. The extra width adds half
// a width at either end, so bars that meet at a corner fill it: from (0, 0) to (2, 0) at width
// 0.14 gives a size of 214 by 14.
void Bar(Image* bar, Vector2 from, Vector2 to, float width) {
    const Vector2 d = to - from;
    const Vector2 mid = (from + to) * 0.5f;
    bar->transform().position({mid.x, mid.y, 0});
    bar->transform().rotation(std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>);
    bar->rectTransform()->sizeDelta = {(d.magnitude() + width) * 100, width * 100};
}
}  // namespace

void KeyboardFocus::Update() {
    Input& input = engine().input();
    if (input.GetMouseButtonDown() || !input.touches().empty()) shown_ = false;
    const FocusKeys keys{input.GetKeyDown(Key::Tab),  input.GetKeyDown(Key::BackTab), input.GetKeyDown(Key::Up),
                         input.GetKeyDown(Key::Down), input.GetKeyDown(Key::Left),    input.GetKeyDown(Key::Right),
                         input.GetKeyDown(Key::Return) || input.GetKeyDown(Key::Space)};
    if (keys.any()) shown_ = true;
    // On the board in play the keys are the board's own.
    const bool board = shown_ && GameControl::instance && GameControl::instance->TakesKeys();
    if (board)
        focused_ = nullptr;
    else if (keys.any())
        Answer(keys);
    if (shown_ && !board) FollowScreens();
    PlaceRing();
}

void KeyboardFocus::Answer(const FocusKeys& keys) {
    Button* current = focused_.get();
    autoFocus_ = 0;
    if (!current || !CanReach(engine(), *current)) {
        // The first key shows where the focus is, on the screen's first control.
        const auto reachable = ReachableButtons(engine());
        focused_ = reachable.empty() ? Ref<Button>() : RefTo(reachable.front());
    } else if (keys.press) {
        // A press meant for the button that started a video, repeated, must not close the
        // video before it has earned its reward.
        if (!(AdManager::Instance && AdManager::Instance->IsRewardPending())) current->onClick.Invoke();
    } else if (keys.tab || keys.back) {
        Step(keys.tab ? 1 : -1);
    } else {
        Move({keys.right ? 1.0f : keys.left ? -1.0f : 0.0f, keys.up ? 1.0f : keys.down ? -1.0f : 0.0f});
    }
}

// A screen that slid away takes its control with it: the ring goes to the next screen's first
// control, and keeps to the first while that screen slides in.
void KeyboardFocus::FollowScreens() {
    if (autoFocus_ == 0 && focused_ && CanReach(engine(), *focused_.get())) return;
    const auto reachable = ReachableButtons(engine());
    Button* first = reachable.empty() ? nullptr : reachable.front();
    autoFocus_ = first != focused_.get() || autoFocus_ == 0 ? kSettleFrames : autoFocus_ - 1;
    focused_ = RefTo(first);
}

void KeyboardFocus::Step(int step) {
    const auto reachable = ReachableButtons(engine());
    if (reachable.empty()) return;
    const auto at = std::find(reachable.begin(), reachable.end(), focused_.get());
    const int n = int(reachable.size());
    const int index = at == reachable.end() ? 0 : int(at - reachable.begin());
    // The second "+ n" is for stepping back, as % keeps the sign of a negative number: with 4
    // controls, index 0 and step -1, -1 becomes 3, the last one.
    focused_ = RefTo(reachable[std::size_t(((index + step) % n + n) % n)]);
}

// To the nearest control within 45° of the arrow, preferring the one straight ahead.
void KeyboardFocus::Move(Vector2 direction) {
    // Needs a focused control; Update calls this only after finding the current one reachable.
    const Vector2 from = WorldRectOf(*focused_.get()).center();
    Button* best = nullptr;
    float bestScore = 0;
    for (Button* b : ReachableButtons(engine())) {
        const Vector2 d = WorldRectOf(*b).center() - from;
        const float along = d.x * direction.x + d.y * direction.y;
        const float across = std::abs(d.x * direction.y - d.y * direction.x);
        // The focused control itself has along 0 and drops out here, as does whatever lies behind
        // or more to the side than ahead.
        if (along <= 0.05f || across > along) continue;
        // Sideways distance counts double: 3 straight ahead scores 3 and beats 2 ahead with 1
        // aside, which scores 4. On a tie the earlier control in the list stays.
        const float score = along + 2 * across;
        if (!best || score < bestScore) best = b, bestScore = score;
    }
    if (best) focused_ = RefTo(best);
}

// Measured anew at each call, so the ring keeps up with a control that is sliding or changing
// size.
void KeyboardFocus::PlaceRing() {
    Button* b = focused_.get();
    if (!shown_ || !b) {
        ring->SetActive(false);
        return;
    }
    ring->SetActive(true);
    const WorldRect r = WorldRectOf(*b);
    const Vector2 size = r.size(), c = r.center();
    // The tolerance is a share of the longer side: 1.0 by 0.9 differs by 0.1 and gets the round
    // ring, 1.0 by 0.8 differs by 0.2 and gets bars.
    const bool round = std::abs(size.x - size.y) <= kRoundness * std::max(size.x, size.y);
    haloRound->gameObject()->SetActive(round);
    lineRound->gameObject()->SetActive(round);
    for (Image* bar : haloBars) bar->gameObject()->SetActive(!round);
    for (Image* bar : lineBars) bar->gameObject()->SetActive(!round);
    if (round) {
        const float d = std::max(size.x, size.y) + 2 * kPad;
        for (Image* ringImage : {haloRound, lineRound}) {
            ringImage->transform().position({c.x, c.y, 0});
            const float width = ringImage == haloRound ? kHalo : kLine;
            ringImage->rectTransform()->sizeDelta = {(d + width) * 100, (d + width) * 100};
            // The stroke's width over the outer radius, so it must change with the control's size
            // to keep the line equally wide. For a control 1 wide, d is 1.24 and the line's image
            // 1.30 across, giving 0.12 / 1.30, about 0.09.
            ringImage->sprite.thickness = 2 * width / (d + width);
        }
        return;
    }
    const Vector2 lo = r.min - Vector2{kPad, kPad}, hi = r.max + Vector2{kPad, kPad};
    const std::array<std::pair<Vector2, Vector2>, 4> edges = {
        std::pair{Vector2{lo.x, hi.y}, hi}, std::pair{lo, Vector2{hi.x, lo.y}}, std::pair{lo, Vector2{lo.x, hi.y}},
        std::pair{Vector2{hi.x, lo.y}, hi}};
    // Halo and line share the same centre line, so the halo shows 0.04 on either side of the line.
    for (std::size_t i = 0; i < 4; ++i) {
        Bar(haloBars[i], edges[i].first, edges[i].second, kHalo);
        Bar(lineBars[i], edges[i].first, edges[i].second, kLine);
    }
}
