// The commands of the script language, frame by frame.
#include "app/ScriptRunner.h"

#include "app/BoardProbe.h"
#include "app/ControlFinder.h"
#include "app/FrameDriver.h"

namespace {
// The board drags a segment's middle one unit above a finger, and right under a mouse.
constexpr Vector2 kFingerDragOffset{0, 1};
constexpr int kDragMoveFrames = 10;
constexpr int kDoubleTapGap = 3;  // frames from the first tap's press to the second's
}  // namespace

bool ScriptRunner::Frames(int64_t count) {
    for (int64_t i = 0; i < count && !closed_; ++i)
        if (!driver_.Frame()) closed_ = true;
    return !closed_;
}

std::optional<std::string> ScriptRunner::Drag(const ScriptCommand& c) {
    std::string why;
    const auto middle = BoardProbe::SegmentPressPoint(c.dotA, c.dotB, &why);
    if (!middle) return why;
    Vector2 finger = c.point;
    if (c.kind == ScriptCommand::Kind::DragToDot) {
        const auto dot = BoardProbe::MainDotPosition(c.dotC, &why);
        if (!dot) return why;
        finger = driver_.emulatesMouse() ? *dot : *dot - kFingerDragOffset;
    }
    // The finger goes down where the board picks the segment; the board then keeps the segment's
    // middle one unit above it, so the finger's path ends one unit below the target (a mouse's
    // ends on it).
    driver_.Down(*middle);
    if (!Frames(1)) return std::nullopt;
    for (int i = 1; i <= kDragMoveFrames; ++i) {
        const float t = float(i) / float(kDragMoveFrames);
        driver_.Move(*middle + (finger - *middle) * t);
        if (!Frames(1)) return std::nullopt;
    }
    Frames(1);  // held still at the end
    driver_.Up(finger);
    Frames(1);
    return std::nullopt;
}

std::optional<std::string> ScriptRunner::Execute(const ScriptCommand& c) {
    using K = ScriptCommand::Kind;
    std::string why;
    switch (c.kind) {
        case K::Frames: Frames(c.frames); return std::nullopt;
        case K::Press:
        case K::PressIf: {
            const ControlSearch found = FindVisibleControl(engine_, c.handler, c.argument);
            if (!found.centre) return c.kind == K::Press ? std::optional(found.why) : std::nullopt;
            driver_.Down(*found.centre);
            if (Frames(1)) {
                driver_.Up(*found.centre);
                Frames(1);
            }
            return std::nullopt;
        }
        case K::DragToDot:
        case K::DragToPoint: return Drag(c);
        case K::Down: driver_.Down(c.point); Frames(1); return std::nullopt;
        case K::Move: driver_.Move(c.point); Frames(1); return std::nullopt;
        case K::Up: driver_.Up(c.point); Frames(1); return std::nullopt;
        case K::Tap:
        case K::DoubleTap:
            for (int tap = 0; tap < (c.kind == K::Tap ? 1 : 2); ++tap) {
                if (tap > 0 && !Frames(kDoubleTapGap - 2)) break;
                driver_.Down(c.point);
                if (!Frames(1)) break;
                driver_.Up(c.point);
                if (!Frames(1)) break;
            }
            return std::nullopt;
        case K::Key:
            driver_.KeyEvent(c.key, true);
            if (Frames(1)) {
                driver_.KeyEvent(c.key, false);
                Frames(1);
            }
            return std::nullopt;
        case K::Dump:
            if (!dump_(c.file, &why)) return why;
            return std::nullopt;
        case K::Pointer: driver_.EmulateMouse(c.mouse); return std::nullopt;
        case K::Blur: driver_.LoseInput(); Frames(1); return std::nullopt;
        case K::Shot:
            if (!shot_(c.file, &why)) return why;
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<ScriptError> ScriptRunner::Run(const std::vector<ScriptCommand>& commands) {
    for (const ScriptCommand& c : commands) {
        if (closed_) break;
        if (auto why = Execute(c)) return ScriptError{c.line, c.text + ": " + *why};
    }
    return std::nullopt;
}
