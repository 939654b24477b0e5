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
    const bool any = input.GetKeyDown(Key::Tab) || input.GetKeyDown(Key::BackTab) || input.GetKeyDown(Key::Up) ||
                     input.GetKeyDown(Key::Down) || input.GetKeyDown(Key::Left) || input.GetKeyDown(Key::Right) ||
                     input.GetKeyDown(Key::Return) || input.GetKeyDown(Key::Space) || input.GetKeyDown(Key::Escape) ||
                     input.GetKeyDown(Key::U) || input.GetKeyDown(Key::Z) || input.GetKeyDown(Key::H) ||
                     input.GetKeyDown(Key::R) || input.GetKeyDown(Key::S) || input.GetKeyDown(Key::Y) ||
                     input.GetKeyDown(Key::CtrlShiftZ);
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
        if (input.GetKeyDown(Key::Up)) MoveKeyboardPoint({0, 1, 0});
        if (input.GetKeyDown(Key::Down)) MoveKeyboardPoint({0, -1, 0});
        if (input.GetKeyDown(Key::Left)) MoveKeyboardPoint({-1, 0, 0});
        if (input.GetKeyDown(Key::Right)) MoveKeyboardPoint({1, 0, 0});
        if (input.GetKeyDown(Key::Return) || input.GetKeyDown(Key::Space)) keyboardDrop_ = true;
        return;
    }
    // The buttons answer only between drags, as they do to a finger.
    if (selectedLine) return;
    if (input.GetKeyDown(Key::U) || input.GetKeyDown(Key::Z)) PressIfReachable(engine(), bUndo);
    if (input.GetKeyDown(Key::Y) || input.GetKeyDown(Key::CtrlShiftZ)) PressIfReachable(engine(), bRedo);
    if (input.GetKeyDown(Key::H)) PressIfReachable(engine(), bHint);
    if (input.GetKeyDown(Key::R)) PressIfReachable(engine(), bReplay);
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
