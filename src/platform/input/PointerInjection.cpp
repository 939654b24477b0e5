// Queues pointer events at world positions converted to screen pixels by the engine's camera.
#include "platform/input/PointerInjection.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace PointerInjection {
namespace {
void Queue(Engine& engine, PointerEvent::Kind kind, Vector2 world, int finger) {
    // The point is placed at z = 0 and converted on this call, so a camera that moves before the
    // next frame does not shift an event already queued.
    engine.input().Queue({kind, finger, engine.camera().WorldToScreenPoint({world.x, world.y, 0})});
}
}  // namespace

void Down(Engine& engine, Vector2 world, int finger) { Queue(engine, PointerEvent::Kind::Down, world, finger); }
void Move(Engine& engine, Vector2 world, int finger) { Queue(engine, PointerEvent::Kind::Move, world, finger); }
void Up(Engine& engine, Vector2 world, int finger) { Queue(engine, PointerEvent::Kind::Up, world, finger); }

// The release is converted after the first step, so its pixel can differ from that of the press if
// that frame moved the camera.
void Tap(Engine& engine, Vector2 world, float frameTime) {
    Down(engine, world);
    engine.Step(frameTime);
    Up(engine, world);
    engine.Step(frameTime);
}
}  // namespace PointerInjection
