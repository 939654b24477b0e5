// The page's sound: an AudioWorklet plays what the mixer mixes. The worklet runs on the
// browser's audio thread; the page has no threads of its own, so the mixer fills a short
// queue ahead of it on every frame. Without Web Audio the game runs silent after one warning.
#pragma once

#include <vector>

class Mixer;

class BrowserAudio {
public:
    // Opens the page's audio; the mixer must outlive this object.
    explicit BrowserAudio(Mixer& mixer);
    ~BrowserAudio();
    BrowserAudio(const BrowserAudio&) = delete;
    BrowserAudio& operator=(const BrowserAudio&) = delete;

    // Mixes what the worklet will play next, keeping its queue a little ahead of it.
    void Pump();

private:
    Mixer& mixer_;
    bool open_ = false;      // the page has an audio context
    bool attached_ = false;  // the worklet plays what the mixer mixes
    std::vector<float> buffer_;  // interleaved stereo, handed to the worklet
};
