// The SDL audio device: with the dummy driver the mixer is pulled from SDL's audio thread;
// with no usable driver the game goes on silent after one warning.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/audio/Mixer.h"
#include "platform/core/Log.h"
#include "platform/sdl/SdlAudio.h"

namespace {

TEST(SdlAudioTest, DeviceCallbackPlaysTheMixer) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // a device that exists on every machine
    Log::Sink sink;
    sink.echoToStderr(false);
    Mixer mixer;
    SdlAudio audio(mixer);
    ASSERT_TRUE(audio.open());
    EXPECT_TRUE(mixer.deviceAttached());
    EXPECT_EQ(mixer.outputRate(), audio.rate());
    auto p = mixer.AddPlayer();
    mixer.PlayOneShot(p, *AudioClip::Create("blip", audio.rate() / 20, 1, audio.rate()));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (mixer.IsPlaying(p) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(mixer.IsPlaying(p));
}

TEST(SdlAudioTest, WithoutADeviceRunsSilentAfterOneWarning) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Log::Sink sink;
    sink.echoToStderr(false);
    Mixer mixer;
    {
        SdlAudio audio(mixer);
        EXPECT_FALSE(audio.open());
    }
    EXPECT_FALSE(mixer.deviceAttached());
    ASSERT_EQ(sink.all().size(), 1u);
    EXPECT_EQ(sink.all()[0].level, LogLevel::Warning);
    EXPECT_NE(sink.all()[0].text.find("silent"), std::string::npos);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
