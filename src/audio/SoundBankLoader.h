// Synthesises the sound bank while the splash shows, so the main scene's build does not: on a
// worker thread, or where there are no threads (the web build) one clip a frame.
#pragma once

#include <future>
#include <vector>

#include "audio/SoundBank.h"
#include "platform/core/Component.h"

class SoundBankLoader : public Component {
public:
    // The name of the object that carries it across the load of the main scene.
    static constexpr const char* kObjectName = "SoundBankLoader";

    // Every clip, as SoundBank::Synthesize makes them: waits for the worker, or makes the
    // clips still missing now.
    std::vector<SoundBank::Entry> Take();

protected:
    void Update() override;

private:
    int frames_ = 0;
    bool taken_ = false;
    std::vector<std::vector<int16_t>> samples_;  // by clip type, as far as made
#ifndef __EMSCRIPTEN__
    std::future<std::vector<std::vector<int16_t>>> worker_;
#endif
};
