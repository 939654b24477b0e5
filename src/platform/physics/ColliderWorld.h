// Delivers a press to the component of the topmost collider under it. (Filled in by the physics layer.)
#pragma once

class Engine;

class ColliderWorld {
public:
    void DispatchPointer(Engine&) {}
};
