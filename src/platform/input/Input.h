// Pointer input of one frame. (Filled in by the input layer.)
#pragma once

class Time;

class Input {
public:
    // Turns the events queued since the last frame into this frame's pointer state.
    void BeginFrame(const Time&) {}
};
