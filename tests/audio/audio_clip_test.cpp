// Clips made from raw samples and read back, including cutting a span into a "-sub" clip,
// and streamed clips, whose samples are made when they are read.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Log.h"

namespace {

// A sample as a clip keeps it (16-bit).
float Stored(float sample) { return PcmToFloat(ToPcm(sample)); }

TEST(AudioClipTest, RoundTripsSamplesAndWrapsPastTheEnd) {
    auto clip = AudioClip::Create("stereo", 4, 2, 8000);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "stereo");
    EXPECT_EQ(clip->samples(), 4);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_FLOAT_EQ(clip->length(), 0.0005f);
    const std::vector<float> data = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f};
    ASSERT_TRUE(clip->SetData(data, 0));
    std::vector<float> back(4);
    ASSERT_TRUE(clip->GetData(back, 3));  // frame 3, then around to frame 0
    EXPECT_EQ(back, (std::vector<float>{Stored(0.7f), Stored(0.8f), Stored(0.1f), Stored(0.2f)}));
    for (size_t i = 0; i < back.size(); ++i) EXPECT_NEAR(back[i], data[(6 + i) % 8], 0.5f / kPcmScale);

    // A buffer handed to a player stays as it was when the clip is written again.
    const auto playing = clip->buffer();
    ASSERT_TRUE(clip->SetData(std::vector<float>{0, 0}, 1));
    EXPECT_EQ((*playing)[2], ToPcm(0.3f));
    EXPECT_EQ((*clip->buffer())[2], 0);
}

// Beyond full scale a sample is held at full scale: a cast would wrap it round to the other
// side, a crack at full volume.
TEST(AudioClipTest, SamplesBeyondFullScaleAreClippedNotWrapped) {
    auto clip = AudioClip::Create("loud", 6, 1, 8000);
    ASSERT_TRUE(clip->SetData(std::vector<float>{1.0f, 1.5f, 40000.0f, -1.0f, -1.5f, -40000.0f}, 0));
    EXPECT_EQ(*clip->buffer(), (std::vector<int16_t>{32767, 32767, 32767, -32767, -32767, -32767}));
    auto made = AudioClip::FromPcm("made", {1, 2, 3, 4}, 2, 8000);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->samples(), 2);
}

TEST(AudioClipTest, RefusesImpossibleClipsAndSpansWithAnError) {
    Log::Sink sink;
    sink.echoToStderr(false);
    EXPECT_FALSE(AudioClip::Create("empty", 0, 1, 44100));
    EXPECT_FALSE(AudioClip::Create("nochannels", 10, 0, 44100));
    EXPECT_FALSE(AudioClip::Create("norate", 10, 1, 0));
    auto clip = AudioClip::Create("short", 4, 1, 100);
    std::vector<float> tooMany(5);
    EXPECT_FALSE(clip->GetData(tooMany, 0));
    EXPECT_FALSE(clip->SetData(tooMany, 0));
    std::vector<float> one(1);
    EXPECT_FALSE(clip->GetData(one, -1));
    int errors = 0;
    for (const auto& line : sink.all()) errors += line.level == LogLevel::Error;
    EXPECT_EQ(errors, 6);
    EXPECT_FALSE(AudioClip::FromPcm("ragged", {1, 2, 3}, 2, 8000));
    EXPECT_FALSE(AudioClip::FromPcm("none", {}, 1, 8000));
}

// A streamed clip of 5 stereo frames whose reader gives frame f as (f, -f) tenths, and notes
// each stretch it is asked for.
TEST(AudioClipTest, AStreamedClipIsReadThroughItsReaderAndHoldsNoSamples) {
    std::vector<std::pair<int, size_t>> asked;
    auto clip = AudioClip::CreateStreamed("stream", 5, 2, 8000, [&](int offset, std::span<float> data) {
        asked.emplace_back(offset, data.size());
        for (size_t i = 0; i < data.size(); ++i) data[i] = float(offset + int(i / 2)) / 10 * (i % 2 ? -1.0f : 1.0f);
    });
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->streamed());
    EXPECT_FALSE(clip->buffer());
    EXPECT_FLOAT_EQ(clip->length(), 5.0f / 8000);

    // From frame 3 round the end: the reader is asked for frames 3–4, then 0–1.
    std::vector<float> back(8);
    ASSERT_TRUE(clip->GetData(back, 3));
    EXPECT_EQ(back, (std::vector<float>{0.3f, -0.3f, 0.4f, -0.4f, 0.0f, -0.0f, 0.1f, -0.1f}));
    EXPECT_EQ(asked, (std::vector<std::pair<int, size_t>>{{3, 4}, {0, 4}}));

    Log::Sink sink;
    sink.echoToStderr(false);
    EXPECT_FALSE(clip->SetData(back, 0));  // its samples are the reader's
    std::vector<float> tooMany(12);
    EXPECT_FALSE(clip->GetData(tooMany, 0));
    EXPECT_FALSE(AudioClip::CreateStreamed("noreader", 5, 1, 8000, nullptr));
    EXPECT_FALSE(AudioClip::CreateStreamed("empty", 0, 1, 8000, [](int, std::span<float>) {}));
    int errors = 0;
    for (const auto& line : sink.all()) errors += line.level == LogLevel::Error;
    EXPECT_EQ(errors, 4);
}

// The cut the audio service makes for a span of a clip: n frames from frame f × start.
TEST(AudioClipTest, SpanOfAClipBecomesASubClipOfThoseSamples) {
    constexpr int f = 400;
    std::vector<float> ramp(800);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = float(i) / 2000.0f;
    auto source = AudioClip::Create("tone", int(ramp.size()), 1, f);
    source->SetData(ramp, 0);

    const float startTime = 0.5f, stopTime = 1.5f;
    const int n = int((stopTime - startTime) * float(source->frequency()));
    auto sub = AudioClip::Create(source->name() + "-sub", n, 1, source->frequency());
    std::vector<float> buffer(static_cast<size_t>(n));
    ASSERT_TRUE(source->GetData(buffer, int(float(source->frequency()) * startTime)));
    ASSERT_TRUE(sub->SetData(buffer, 0));

    EXPECT_EQ(sub->name(), "tone-sub");
    EXPECT_EQ(sub->samples(), 400);
    EXPECT_EQ(sub->frequency(), 400);
    std::vector<float> got(400);
    sub->GetData(got, 0);
    EXPECT_EQ(got.front(), Stored(ramp[200]));
    EXPECT_EQ(got.back(), Stored(ramp[599]));

    // And it sounds as those samples: a one-shot at the clip's own rate.
    Mixer mixer(f);
    mixer.PlayOneShot(mixer.AddPlayer(), *sub);
    std::vector<float> out(2 * 401);
    mixer.Mix(out.data(), 401);
    for (int i = 0; i < 400; ++i) ASSERT_FLOAT_EQ(out[size_t(2 * i)], Stored(ramp[size_t(200 + i)])) << i;
    EXPECT_EQ(out[800], 0.0f);
}

}  // namespace
