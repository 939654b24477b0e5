// Opens the default output as 32-bit float stereo; SDL converts if the hardware differs.
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <string>

namespace {
// Enough for the mixer's glide and two callbacks of the device's buffer.
constexpr uint64_t kFadeOutWaitMs = 120;
}  // namespace

#include "platform/audio/Mixer.h"
#include "platform/core/Log.h"

SdlAudio::SdlAudio(Mixer& mixer) : mixer_(mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No audio device (") + SDL_GetError() + "): the game runs silent");
        return;
    }
    subsystem_ = true;
    SDL_AudioSpec want{};
    want.freq = Mixer::kDefaultRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;  // ~21 ms: short enough for a tap to sound at once
    want.callback = &SdlAudio::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        Log::Warning(std::string("No audio device (") + SDL_GetError() + "): the game runs silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
        return;
    }
    rate_ = have.freq;
    mixer_.outputRate(rate_);
    mixer_.deviceAttached(true);
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
    if (device_ != 0) {
        // Closing the device mid-wave would cut the sound with a click: let it glide to
        // silence first, waiting no longer than a few callbacks.
        mixer_.FadeOutAll();
        const uint64_t giveUp = SDL_GetTicks64() + kFadeOutWaitMs;
        while (!mixer_.Silent() && SDL_GetTicks64() < giveUp) SDL_Delay(2);
        SDL_CloseAudioDevice(device_);  // waits for a running callback
        mixer_.deviceAttached(false);
    }
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Callback(void* self, uint8_t* stream, int len) {
    auto* audio = static_cast<SdlAudio*>(self);
    audio->mixer_.Mix(reinterpret_cast<float*>(stream), len / int(2 * sizeof(float)));
}
