// Prepares the sound bank while the splash shows, so the main scene's build does not: the
// effects' samples and the music loops' levels, on a worker thread, or where there are no
// threads (the web build) a little each frame.
#pragma once

#include <future>
#include <optional>
#include <vector>

#include "audio/SoundBank.h"
#include "platform/core/Component.h"

class SoundBankLoader : public Component {
public:
    // The name of the object that carries it across the load of the main scene.
    static constexpr const char* kObjectName = "SoundBankLoader";
    // Without threads, the music measured a frame: three seconds of a loop, a few milliseconds,
    // so both loops are measured while the splash shows even at 30 frames a second and the
    // main scene's build has none of it left to do.
    static constexpr long kMusicFramesPerUpdate = 3 * SoundBank::kMusicRate;

    // Every clip, as SoundBank::Synthesize makes them: waits for the worker, or prepares what
    // is still missing now.
    std::vector<SoundBank::Entry> Take();

protected:
    void Update() override;

private:
    // Prepares the next type, or takes a music loop's measure on by up to `musicFrames`.
    void PrepareNext(long musicFrames);

    int frames_ = 0;
    bool taken_ = false;
    std::vector<SoundBank::Prepared> made_;  // by clip type, as far as prepared
    std::optional<MusicLevelMeter> meter_;   // the music loop being measured
    std::future<std::vector<SoundBank::Prepared>> worker_;  // only where there are worker threads
};
