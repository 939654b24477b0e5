// The frame loop of automated runs (--script, --record, --replay): frames of exactly 1/60 s,
// as fast as the machine allows without a window and paced to real time with one. Each
// frame: the window's events, the input this run feeds (the script's or the recording's),
// the recording of what was fed, then Engine::Step.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "app/Recording.h"
#include "platform/core/Math.h"

class Engine;

class FrameDriver {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;

    // paced: sleep to each frame's deadline (a window someone watches).
    FrameDriver(Engine& engine, bool paced);

    // Keeps every input fed to the game, with its frame, in `writer`, whose header gave
    // `screen` as the size the positions are measured in.
    void RecordTo(RecordingWriter* writer, ScreenSize screen) {
        recorder_ = writer;
        recordedScreen_ = screen;
    }
    // Feeds the recording's input; the window's own input is then ignored.
    void ReplayFrom(const Recording* recording);
    // A script feeds the input; the window's own input is then ignored.
    void TakeInputFromScript() { windowInput_ = false; }

    // Pointer input for the next frame, at a world position.
    void Down(Vector2 world, int finger = 0);
    void Move(Vector2 world, int finger = 0);
    void Up(Vector2 world, int finger = 0);
    void KeyEvent(Key key, bool down);
    // The window loses the input for the next frame: every pointer and key is let go.
    void LoseInput();
    // The pointer input fed from now on comes from a mouse (true) or a finger (false, at first).
    void EmulateMouse(bool mouse) { mouse_ = mouse; }
    bool emulatesMouse() const { return mouse_; }

    // Runs one frame; false once the window has been closed, the game quits or the run is
    // cut short by a signal.
    bool Frame();
    // Frames run so far.
    int64_t frame() const { return frame_; }

private:
    void Pointer(PointerEvent::Kind kind, Vector2 world, int finger);
    Vector2 ReplayedPosition(Vector2 recorded) const;
    void FeedReplay(Input& input);
    void Record(const Input& input);

    Engine& engine_;
    bool paced_;
    bool windowInput_ = true;
    bool mouse_ = false;
    RecordingWriter* recorder_ = nullptr;
    const Recording* replay_ = nullptr;
    size_t replayNext_ = 0;
    ScreenSize replayScreen_;    // what the replayed positions are measured in
    ScreenSize recordedScreen_;  // what the recorded positions were last measured in
    std::vector<PointerEvent> pendingPointers_;  // positions in world units until the frame
    std::vector<Input::QueuedKey> pendingKeys_;
    int64_t frame_ = 0;
    std::chrono::steady_clock::time_point deadline_;
};
