// A component that puts items into the frame's draw list (sprite renderers, line renderers,
// masks, and the UI's images and texts).
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/render/DrawList.h"

class Engine;

class Drawable : public Component {
public:
    // Takes the next creation number from the running engine (ties of sorting order draw
    // in creation order).
    Drawable();
    // Called for every shown and enabled drawable once a frame that is drawn.
    virtual void Draw(DrawList& list) const = 0;
    uint64_t sequence() const { return sequence_; }

private:
    uint64_t sequence_;
};

// Gathers the draw list of the scene as it stands, sorted.
DrawList CollectDrawList(Engine& engine);
// The same into a list kept from frame to frame, so its storage is reused.
void CollectDrawList(Engine& engine, DrawList& list);
