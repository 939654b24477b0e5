// Keyboard play on the board: the keys pick, move and drop a segment through the same pick,
// drag point and release as a finger, and press the board's own buttons.
#include <algorithm>

#include "board/GameControl.h"
#include "board/KeyboardMoves.h"
#include "board/Line.h"
#include "board/PointCell.h"
#include "data/GameFlow.h"
#include "looks/GameCanvas.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonReach.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace {
void PressIfReachable(Engine& engine, Button* button) {
    if (button && CanReach(engine, *button)) button->onClick.Invoke();
}

bool AnyDown(const Input& input, std::initializer_list<Key> keys) {
    return std::any_of(keys.begin(), keys.end(), [&](Key key) { return input.GetKeyDown(key); });
}

// The arrows move the held point to the next dot that way.
struct Arrow {
    Key key;
    Vector3 direction;
};
constexpr Arrow kArrows[] = {
    {Key::Up, {0, 1, 0}}, {Key::Down, {0, -1, 0}}, {Key::Left, {-1, 0, 0}}, {Key::Right, {1, 0, 0}}};

// The board's buttons, in the order their keys are answered within one frame.
struct ButtonKeys {
    Key key, otherKey;
    Button* GameControl::*button;
};
constexpr ButtonKeys kButtonKeys[] = {{Key::U, Key::Z, &GameControl::bUndo},
                                      {Key::Y, Key::CtrlShiftZ, &GameControl::bRedo},
                                      {Key::H, Key::H, &GameControl::bHint},
                                      {Key::R, Key::R, &GameControl::bReplay}};
}  // namespace

bool GameControl::TakesKeys() {
    if (GameFlow::State() != GameState::Playing || engine().time().timeScale() == 0 || !card) return false;
    // What lies over the main card from the screens' canvas up (a popup, the consent question,
    // an ad) takes the keys; the tutorial's overlay lies below it and leaves them to the board.
    const Graphic* top = engine().eventSystem().Raycast(engine(), engine().camera().WorldToScreenPoint(card->position()));
    const Canvas* screens = GameCanvas::instance ? GameCanvas::instance->gameObject()->GetComponent<Canvas>() : nullptr;
    return !top || !top->canvas() || !screens || top->canvas()->sortingOrder < screens->sortingOrder;
}

bool GameControl::TakesEscape() const {
    return (selectedLine && keyboardPoint_) || escapeFrame_ == engine().time().frameCount();
}

void GameControl::KeyboardPlay() {
    const Input& input = engine().input();
    const bool any = AnyDown(input, {Key::Tab, Key::BackTab, Key::Up, Key::Down, Key::Left, Key::Right, Key::Return,
                                     Key::Space, Key::Escape, Key::U, Key::Z, Key::H, Key::R, Key::S, Key::Y,
                                     Key::CtrlShiftZ});
    if (!any || !TakesKeys()) return;
    // A finger or the mouse holds a segment: the keys wait until it is let go.
    if (selectedLine && !keyboardPoint_) return;

    // Escape puts back what the keyboard holds; a finger's drag ends with the pause as ever.
    if (input.GetKeyDown(Key::Escape) && selectedLine && keyboardPoint_) {
        CancelDrag();
        escapeFrame_ = engine().time().frameCount();
        return;
    }
    if (input.GetKeyDown(Key::S)) SwitchLineType();
    if (input.GetKeyDown(Key::Tab)) PickByKeyboard(+1);
    if (input.GetKeyDown(Key::BackTab)) PickByKeyboard(-1);
    if (keyboardPoint_ && selectedLine) {
        for (const Arrow& arrow : kArrows)
            if (input.GetKeyDown(arrow.key)) MoveKeyboardPoint(arrow.direction);
        if (AnyDown(input, {Key::Return, Key::Space})) keyboardDrop_ = true;
        return;
    }
    // The buttons answer only between drags, as they do to a finger.
    if (selectedLine) return;
    for (const ButtonKeys& keys : kButtonKeys)
        if (AnyDown(input, {keys.key, keys.otherKey})) PressIfReachable(engine(), this->*keys.button);
}

// Picks the next segment of the active set in reading order, after (or before) the one Tab
// picked last, that the pick accepts (a tutorial allows one, a springing segment none); a
// segment held by the keyboard goes back first.
void GameControl::PickByKeyboard(int step) {
    CancelDrag();
    using KeyboardMoves::ReadingPlace;
    std::vector<Line*> active;
    for (Line* line : listLine)
        if (line->lineType() == _mainLineType) active.push_back(line);
    auto place = [](const Line* line) { return ReadingPlace(line->pc1->id, line->pc2->id); };
    std::sort(active.begin(), active.end(), [&](const Line* x, const Line* y) { return place(x) < place(y); });
    const int n = int(active.size());
    // The first to try: the segment after the last pick's place, or the one before it.
    int first = step > 0 ? 0 : n - 1;
    if (tabPlace_) {
        int after = 0;
        while (after < n && place(active[std::size_t(after)]) <= *tabPlace_) ++after;
        int before = n - 1;
        while (before >= 0 && place(active[std::size_t(before)]) >= *tabPlace_) --before;
        first = step > 0 ? after : before;
    }
    for (int tried = 0; tried < n; ++tried) {
        const int index = ((first + step * tried) % n + n) % n;
        Line* line = active[std::size_t(index)];
        line->PickUp();
        if (selectedLine.get() != line) continue;
        tabPlace_ = place(line);
        const Vector3 a = line->pc1->transform().position(), b = line->pc2->transform().position();
        keyboardPoint_ = Vector3{(a.x + b.x) / 2, (a.y + b.y) / 2, 0};
        return;
    }
}

void GameControl::MoveKeyboardPoint(Vector3 direction) {
    std::vector<Vector3> dots;
    for (const PointCell* pc : listPointCell) dots.push_back(pc->transform().position());
    const int best = KeyboardMoves::ArrowStep(*keyboardPoint_, direction, dots);
    if (best < 0) return;
    keyboardPoint_ = dots[std::size_t(best)];
    keyboardPoint_->z = 0;
    dragMoved_ = true;
}
