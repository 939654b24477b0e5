// What the engine needs of a platform: events in, a drawn frame out.
#pragma once

#include <string>

class Engine;

class Backend {
public:
    virtual ~Backend() = default;
    // Feeds the window's events since the last frame into the engine's input;
    // false once the player has closed the window.
    virtual bool PumpEvents(Engine& engine) = 0;
    // Draws the frame as the scene now stands.
    virtual void Render(Engine& engine) = 0;
    // The text on the system's clipboard, and putting some there; a platform without a
    // clipboard has none and keeps nothing.
    virtual std::string ClipboardText() { return {}; }
    virtual void SetClipboardText(const std::string&) {}
};

// No window, no drawing, no sound: tests and headless runs.
class NullBackend final : public Backend {
public:
    bool PumpEvents(Engine&) override { return true; }
    void Render(Engine&) override {}
};
