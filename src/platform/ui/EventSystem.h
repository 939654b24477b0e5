// Clicks on user-interface controls. (Filled in by the UI layer.)
#pragma once

class Engine;

class EventSystem {
public:
    void DispatchPointer(Engine&) {}
};
