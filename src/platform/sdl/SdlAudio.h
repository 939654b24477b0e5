// SDL's audio device, fed by the mixer from SDL's audio thread. Without a device the game
// runs silent after one warning.
#pragma once

#include <cstdint>

class Mixer;

class SdlAudio {
public:
    // The mixer must outlive this object: closing the device stops the callback that uses it.
    explicit SdlAudio(Mixer& mixer);
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool open() const { return device_ != 0; }
    int rate() const { return rate_; }

private:
    static void Callback(void* self, uint8_t* stream, int len);

    Mixer& mixer_;
    uint32_t device_ = 0;
    int rate_ = 0;
    bool subsystem_ = false;
};
