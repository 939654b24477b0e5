// Delivers a press to the components of the topmost collider under it. UI controls do not
// block colliders: the press counts even where a control lies over the collider.
#pragma once

#include "platform/core/Math.h"

class Engine;
class Collider2D;

class ColliderWorld {
public:
    // On a press of the primary pointer this frame: OnMouseDown on every enabled component
    // of the object whose collider is topmost under the press.
    void DispatchPointer(Engine& engine);
    // The topmost shown, enabled collider at a world point, or nullptr. Topmost: the higher
    // drawing (layer, sorting order) of the object's renderers; without renderers, or on a
    // tie, the later created.
    Collider2D* HitTest(Engine& engine, Vector2 world) const;

    // While set, presses reach no collider: a view of another app (a full-screen ad) covers
    // the game, as on a phone, where such a view takes every touch.
    bool coveredByAnotherView = false;
};
