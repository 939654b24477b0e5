// The mixer as the speakers hear it: sums of players at their volumes, loops that wrap,
// stops, restarts, fades between tracks, resampling, the limiter, and time kept without a
// device.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Engine.h"

namespace {

// Clips store 16-bit samples: what the speakers hear matches the floats given to one step of
// those.
constexpr float kStep = 1.0f / kPcmScale;

AudioClipPtr MakeClip(const char* name, std::vector<float> samples, int channels, int rate) {
    auto clip = AudioClip::Create(name, int(samples.size()) / channels, channels, rate);
    clip->SetData(samples, 0);
    return clip;
}

// Output frames as (left, right) pairs.
std::vector<float> Mix(Mixer& m, int frames) {
    std::vector<float> out(size_t(2 * frames), -9.0f);  // Mix must overwrite every value
    m.Mix(out.data(), frames);
    return out;
}

class MixerTest : public ::testing::Test {
protected:
    static constexpr int kRate = 1000;
    static constexpr int kRamp = int(Mixer::kRampSeconds * kRate) + 1;  // frames of a glide, and one
    Mixer mixer{kRate};
};

TEST_F(MixerTest, SumsTwoOneShotsAndALoopAtTheirVolumes) {
    const std::vector<float> loop = {0.1f, 0.2f, 0.3f, 0.4f};
    const std::vector<float> stereo = {0.2f, -0.1f, 0.3f, -0.2f, 0.4f, -0.3f, 0.5f, -0.4f, 0.6f, -0.5f};
    const std::vector<float> mono = {0.5f, 0.4f, 0.3f};
    auto music = mixer.AddPlayer();
    auto effects = mixer.AddPlayer();
    mixer.SetVolume(music, 0.5f);
    mixer.SetVolume(effects, 0.8f);
    mixer.Play(music, *MakeClip("loop", loop, 1, kRate), true);
    mixer.PlayOneShot(effects, *MakeClip("stereo", stereo, 2, kRate));
    mixer.PlayOneShot(effects, *MakeClip("mono", mono, 1, kRate), 0.5f);

    const auto out = Mix(mixer, 10);
    for (int i = 0; i < 10; ++i) {
        float left = 0.5f * loop[size_t(i % 4)], right = left;
        if (i < 5) {
            left += 0.8f * stereo[size_t(2 * i)];
            right += 0.8f * stereo[size_t(2 * i + 1)];
        }
        if (i < 3) {
            left += 0.8f * 0.5f * mono[size_t(i)];
            right += 0.8f * 0.5f * mono[size_t(i)];
        }
        EXPECT_NEAR(out[size_t(2 * i)], left, kStep) << "frame " << i;
        EXPECT_NEAR(out[size_t(2 * i + 1)], right, kStep) << "frame " << i;
    }
    EXPECT_EQ(mixer.OneShotsPlaying(effects), 0);
    EXPECT_FALSE(mixer.IsPlaying(effects));
    EXPECT_TRUE(mixer.IsPlaying(music));
}

TEST_F(MixerTest, LoopWrapsAcrossCallsAndPlayRestarts) {
    auto p = mixer.AddPlayer();
    const auto clip = MakeClip("loop", {0.1f, 0.2f, 0.3f}, 1, kRate);
    mixer.Play(p, *clip, true);
    std::vector<float> heard;
    for (int call = 0; call < 3; ++call)
        for (int i = 0; const float v : Mix(mixer, 2))
            if (i++ % 2 == 0) heard.push_back(v);
    const std::vector<float> expected = {0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(heard[i], expected[i], kStep) << i;

    Mix(mixer, 1);
    mixer.Play(p, *clip, true);  // the same clip again starts from its beginning
    EXPECT_DOUBLE_EQ(mixer.Time(p), 0.0);
    Mix(mixer, kRamp);  // the sound it replaced fades out meanwhile
    EXPECT_NEAR(Mix(mixer, 1)[0], 0.1f + 0.1f * float(kRamp % 3), kStep);
}

TEST_F(MixerTest, StoppedOrFinishedPlayersAreSilent) {
    auto p = mixer.AddPlayer();
    mixer.Play(p, *MakeClip("loop", {0.3f, 0.3f}, 1, kRate), true);
    mixer.PlayOneShot(p, *MakeClip("shot", {0.2f, 0.2f, 0.2f, 0.2f}, 1, kRate));
    EXPECT_NEAR(Mix(mixer, 1)[0], 0.5f, kStep);
    mixer.Stop(p);
    EXPECT_FALSE(mixer.IsPlaying(p));
    EXPECT_GT(Mix(mixer, 1)[0], 0.45f) << "a stop fades out, without a step";
    Mix(mixer, kRamp);
    for (float v : Mix(mixer, 8)) EXPECT_EQ(v, 0.0f);

    auto q = mixer.AddPlayer();
    mixer.Play(q, *MakeClip("once", {0.4f, 0.4f}, 1, kRate), false);
    const auto out = Mix(mixer, 4);
    EXPECT_NEAR(out[0], 0.4f, kStep);
    EXPECT_EQ(out[6], 0.0f);
    EXPECT_FALSE(mixer.IsPlaying(q));
}

TEST_F(MixerTest, ResamplesClipsOfOtherRates) {
    auto p = mixer.AddPlayer();
    // Half the device rate: every source frame lasts two output frames, interpolated.
    mixer.PlayOneShot(p, *MakeClip("slow", {0.0f, 0.2f, 0.4f, 0.6f}, 1, kRate / 2));
    auto out = Mix(mixer, 6);
    const float slow[] = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(out[size_t(2 * i)], slow[i], kStep) << i;
    Mix(mixer, 2);
    EXPECT_FALSE(mixer.IsPlaying(p));

    // Twice the device rate: every other source frame, done in half the frames.
    mixer.Play(p, *MakeClip("fast", {0.1f, 0.9f, 0.2f, 0.9f, 0.3f, 0.9f}, 1, kRate * 2), false);
    out = Mix(mixer, 4);
    EXPECT_NEAR(out[0], 0.1f, kStep);
    EXPECT_NEAR(out[2], 0.2f, kStep);
    EXPECT_NEAR(out[4], 0.3f, kStep);
    EXPECT_EQ(out[6], 0.0f);
}

TEST_F(MixerTest, LoudSumsBendBelowFullScale) {
    const auto loud = MakeClip("loud", std::vector<float>(8, 0.9f), 1, kRate);
    for (int i = 0; i < 3; ++i) mixer.PlayOneShot(mixer.AddPlayer(), *loud);
    const float two = [&] {
        Mixer pair(kRate);
        pair.PlayOneShot(pair.AddPlayer(), *loud);
        pair.PlayOneShot(pair.AddPlayer(), *loud);
        return Mix(pair, 1)[0];
    }();
    const float three = Mix(mixer, 1)[0];
    EXPECT_GT(two, Mixer::kLimiterKnee);
    EXPECT_LT(two, three);  // still louder, never clipped
    EXPECT_LT(three, 1.0f);
}

TEST_F(MixerTest, SilentPlayerKeepsItsPlace) {
    std::vector<float> ramp(2000);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = float(i) / 4000.0f;
    auto p = mixer.AddPlayer();
    mixer.SetVolume(p, 0.0f);
    mixer.Play(p, *MakeClip("ramp", ramp, 1, kRate), true);
    for (float v : Mix(mixer, 500)) EXPECT_EQ(v, 0.0f);
    EXPECT_DOUBLE_EQ(mixer.Time(p), 0.5);
    mixer.SetVolume(p, 1.0f);  // glides up
    Mix(mixer, kRamp);
    EXPECT_NEAR(Mix(mixer, 1)[0], ramp[500 + kRamp], kStep);
}

TEST_F(MixerTest, WithoutADeviceSoundsRunOnRealTime) {
    auto p = mixer.AddPlayer();
    mixer.Play(p, *MakeClip("loop", std::vector<float>(1000, 0.1f), 1, kRate), true);
    mixer.PlayOneShot(p, *MakeClip("shot", std::vector<float>(100, 0.1f), 1, kRate));
    mixer.Update(0.05f);
    EXPECT_EQ(mixer.OneShotsPlaying(p), 1);
    mixer.Update(0.06f);
    EXPECT_EQ(mixer.OneShotsPlaying(p), 0);
    mixer.Update(1.0f);
    EXPECT_NEAR(mixer.Time(p), 0.11, 1e-6);  // 1.11 s into a looping 1 s clip

    mixer.deviceAttached(true);  // the device's callback moves time on now, not Update
    mixer.Update(0.5f);
    EXPECT_NEAR(mixer.Time(p), 0.11, 1e-6);
}

TEST(AudioSourceTest, PlaysThroughTheEngineUntilHiddenOrDestroyed) {
    Engine engine;
    GameObject* speaker = nullptr;
    engine.RegisterScene(0, "Sound", [&](Engine& e) { speaker = e.CreateObject("Speaker"); });
    engine.Boot(0);
    auto* source = speaker->AddComponent<AudioSource>();
    source->volume(1.5f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    source->clip(AudioClip::Create("long", 48000, 1, 48000));
    source->loop(true);
    source->Play();
    source->PlayOneShot(AudioClip::Create("blip", 2400, 1, 48000));  // 0.05 s
    Mixer& mixer = engine.audio();
    EXPECT_EQ(mixer.OneShotsPlaying(0), 1);

    engine.Run(6, true);  // 0.1 s: the blip is over, the loop goes on
    EXPECT_EQ(mixer.OneShotsPlaying(0), 0);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.1f, 1e-4f);

    speaker->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    speaker->SetActive(true);
    source->Play();
    engine.Destroy(speaker);
    engine.Run(1, true);
    EXPECT_FALSE(mixer.IsPlaying(0));
}

// A change of track with a fade: the old sound fades out while the new one fades in from its
// beginning, so no step in the output is larger than the sounds' own; without a fade the
// change cuts, and a stop fades out likewise.
class MixerFadeTest : public ::testing::Test {
protected:
    static constexpr int kRate = 48000;
    static constexpr float kFade = 0.04f;
    static std::vector<float> Sine(double hz, double phase, int frames) {
        std::vector<float> s(static_cast<size_t>(frames));
        for (int i = 0; i < frames; ++i) s[size_t(i)] = float(0.5 * std::sin(phase + 2 * M_PI * hz * i / kRate));
        return s;
    }
    static float LargestStep(const std::vector<float>& stereo) {
        float step = 0;
        for (size_t i = 2; i < stereo.size(); i += 2) step = std::max(step, std::abs(stereo[i] - stereo[i - 2]));
        return step;
    }
    Mixer mixer{kRate};
    Mixer::PlayerId music = mixer.AddPlayer();
    // Starts at its peak, as a loop that wraps its tail onto its start does.
    AudioClipPtr a = MakeClip("a", Sine(440, M_PI / 2, kRate), 1, kRate);
    AudioClipPtr b = MakeClip("b", Sine(660, M_PI / 2, kRate), 1, kRate);
    float ownStep = LargestStep([&] {
        std::vector<float> s;
        for (float v : Sine(660, 0, 2000)) s.insert(s.end(), {v, v});
        return s;
    }());
};

TEST_F(MixerFadeTest, ATrackChangeFadesOverWithoutAStepAndTheNewTrackStartsAtItsBeginning) {
    mixer.SetFade(music, kFade);
    mixer.Play(music, *a, true);
    std::vector<float> out = Mix(mixer, 3037);  // faded in, then mid-wave
    mixer.Stop(music);  // as the audio service does before each track
    mixer.Play(music, *b, true);
    const int fade = int(kFade * kRate);
    const std::vector<float> after = Mix(mixer, 3 * fade);
    out.insert(out.end(), after.begin(), after.end());
    EXPECT_LE(LargestStep(out), ownStep * 1.02f);
    EXPECT_NEAR(out[2 * 3037], 0.5f * std::sin(M_PI / 2 + 2 * M_PI * 440 * 3037.0 / kRate), 0.01f)
        << "the old track goes on where it was, fading";
    for (int i = fade + 1; i < 3 * fade; i += 97)
        EXPECT_NEAR(after[size_t(2 * i)], PcmToFloat(b->buffer()->at(size_t(i))), 1e-5f) << "frame " << i << " of the new track";
    EXPECT_EQ(mixer.IsPlaying(music), true);

    // A stop fades out the same way, to silence.
    mixer.Stop(music);
    const std::vector<float> stopped = Mix(mixer, 2 * fade);
    EXPECT_LE(LargestStep(stopped), ownStep * 1.02f);
    EXPECT_FLOAT_EQ(stopped[2 * size_t(fade) + 2], 0.0f);
    EXPECT_FALSE(mixer.IsPlaying(music));
}

TEST_F(MixerFadeTest, WithoutAFadeTheNewSoundStartsAtOnceAndTheOldOneStillFadesOut) {
    mixer.Play(music, *a, true);
    const std::vector<float> before = Mix(mixer, 1037);
    mixer.Play(music, *b, true);
    const std::vector<float> after = Mix(mixer, 3 * int(Mixer::kRampSeconds * kRate));
    EXPECT_NEAR(after[0], PcmToFloat(b->buffer()->at(0)) + before[2 * 1036], 0.05f) << "both, for a moment";
    const size_t faded = 2 * size_t(2 * Mixer::kRampSeconds * kRate);
    EXPECT_NEAR(after[faded], PcmToFloat(b->buffer()->at(faded / 2)), 1e-5f) << "the new sound alone";
}

TEST_F(MixerFadeTest, WithoutADeviceAFadedOutTrackEndsOnRealTime) {
    mixer.SetFade(music, kFade);
    mixer.Play(music, *a, true);
    mixer.Stop(music);
    mixer.Update(kFade / 2);
    mixer.Update(kFade);
    const std::vector<float> out = Mix(mixer, 100);
    for (float v : out) EXPECT_EQ(v, 0.0f);
}

}  // namespace

namespace {

// A streamed clip is made a ring (kStreamSeconds) ahead of where it plays, on the game thread
// at each Update. Here the device rate is the clip's, so each output frame is one clip frame.
class MixerStreamTest : public ::testing::Test {
protected:
    static constexpr int kRate = 1000;
    static constexpr int kFrames = 2500;  // two and a half rings
    static constexpr int kRing = int(Mixer::kStreamSeconds * kRate);
    static float Pattern(long long f) { return float((f * 37) % 200 - 100) / 250.0f; }
    static AudioClipPtr Streamed() {
        return AudioClip::CreateStreamed("stream", kFrames, 1, kRate, [](int offset, std::span<float> data) {
            for (size_t i = 0; i < data.size(); ++i) data[i] = Pattern(offset + long(i));
        });
    }
    static AudioClipPtr Whole() {
        std::vector<float> s(kFrames);
        for (int f = 0; f < kFrames; ++f) s[size_t(f)] = Pattern(f);
        return MakeClip("whole", s, 1, kRate);
    }
    // The left side of `frames` output frames.
    static std::vector<float> Left(Mixer& m, int frames) {
        std::vector<float> left;
        for (int i = 0; const float v : Mix(m, frames))
            if (i++ % 2 == 0) left.push_back(v);
        return left;
    }
    Mixer mixer{kRate};
    Mixer::PlayerId player = mixer.AddPlayer();
};

TEST_F(MixerStreamTest, AStreamedClipSoundsAsTheSameClipHeldWhole) {
    for (bool loop : {true, false}) {
        SCOPED_TRACE(loop ? "looping" : "once");
        Mixer whole(kRate), streamed(kRate);
        for (Mixer* m : {&whole, &streamed}) m->deviceAttached(true);
        const auto w = whole.AddPlayer(), s = streamed.AddPlayer();
        whole.Play(w, *Whole(), loop);
        streamed.Play(s, *Streamed(), loop);
        // Three laps in game frames of a tenth of a second (the ring is ten of them).
        for (int frame = 0; frame < 3 * kFrames / 100; ++frame) {
            ASSERT_EQ(Left(streamed, 100), Left(whole, 100)) << "game frame " << frame;
            EXPECT_EQ(streamed.IsPlaying(s), whole.IsPlaying(w));
            EXPECT_DOUBLE_EQ(streamed.Time(s), whole.Time(w));
            whole.Update(0.1f);
            streamed.Update(0.1f);
        }
        EXPECT_EQ(streamed.IsPlaying(s), loop);
    }
}

// A game frame longer than the ring: the stream runs out and is silent for the rest of it,
// then goes on at its right place; with its loop turned off it ends at the end of its lap.
TEST_F(MixerStreamTest, ALongFrameLeavesAGapAndTheStreamGoesOnInItsPlace) {
    mixer.deviceAttached(true);
    mixer.Play(player, *Streamed(), true);
    // A step is made at the start and one more at each Update, up to the ring.
    const int steps = int(Mixer::kStreamSeconds / Mixer::kStreamStepSeconds);
    for (int i = 1; i < steps; ++i) mixer.Update(0);
    const std::vector<float> late = Left(mixer, kRing + 500);
    for (int f = 0; f < kRing + 500; ++f)
        ASSERT_NEAR(late[size_t(f)], f < kRing ? Pattern(f) : 0.0f, kStep) << "frame " << f;
    // Game frames of a tenth of a second from here on, round the loop point.
    auto frames = [&](int n) {
        std::vector<float> heard;
        for (int f = 0; f < n; f += 100) {
            mixer.Update(0.1f);
            for (const float v : Left(mixer, 100)) heard.push_back(v);
        }
        return heard;
    };
    constexpr int kGapEnd = kRing + 500;
    std::vector<float> on = frames(kFrames);
    for (int f = 0; f < kFrames; ++f) ASSERT_NEAR(on[size_t(f)], Pattern((kGapEnd + f) % kFrames), kStep) << f;

    mixer.SetLoop(player, false);  // at frame 1000 of the second lap
    const std::vector<float> last = frames(kFrames);
    for (int f = 0; f < kFrames; ++f) {
        const int at = kGapEnd + kFrames + f;
        ASSERT_NEAR(last[size_t(f)], at < 2 * kFrames ? Pattern(at % kFrames) : 0.0f, kStep) << f;
    }
    EXPECT_FALSE(mixer.IsPlaying(player));
}

// Only the streams playing hold samples: a ring each while a change fades over, one after it,
// none once stopped; a clip held whole adds none.
TEST_F(MixerStreamTest, AStreamIsHeldOnlyWhileItPlays) {
    constexpr size_t kRingBytes = kRing * sizeof(int16_t);
    mixer.SetFade(player, 0.04f);
    mixer.Play(player, *Whole(), true);
    EXPECT_EQ(mixer.StreamedBytes(), 0u);
    mixer.Play(player, *Streamed(), true);
    EXPECT_EQ(mixer.StreamedBytes(), kRingBytes);
    mixer.Play(player, *Streamed(), true);
    EXPECT_EQ(mixer.StreamedBytes(), 2 * kRingBytes);  // the first fades out
    mixer.Update(0.1f);
    EXPECT_EQ(mixer.StreamedBytes(), kRingBytes);
    mixer.Stop(player);
    mixer.Update(0.1f);
    EXPECT_EQ(mixer.StreamedBytes(), 0u);
    EXPECT_FALSE(mixer.IsPlaying(player));
}

}  // namespace

namespace {

// Whatever the game does to a player, the speakers get no step that a glide of 20 ms would not
// make: measured on a steady level, where any change between two samples is the gain's alone.
class MixerGlideTest : public ::testing::Test {
protected:
    static constexpr int kRate = 48000;
    static constexpr float kLevel = 0.5f;
    // The largest change between two samples of a glide over 20 ms across the whole level.
    static constexpr float kAllowed = kLevel / (0.020f * kRate) + 2 * kStep;
    static float LargestStep(const std::vector<float>& stereo) {
        float step = 0;
        for (size_t i = 2; i < stereo.size(); i += 2) step = std::max(step, std::abs(stereo[i] - stereo[i - 2]));
        return step;
    }
    Mixer mixer{kRate};
    AudioClipPtr steady = MakeClip("steady", std::vector<float>(kRate, kLevel), 1, kRate);
};

TEST_F(MixerGlideTest, EveryChangeOfLevelGlidesOverTwentyMilliseconds) {
    using Make = std::function<void(Mixer&, Mixer::PlayerId)>;
    const AudioClipPtr quiet = MakeClip("quiet", std::vector<float>(4800, 0.0f), 1, kRate);
    struct Change {
        const char* name;
        Make make;
        float endLevel;  // where the output settles, as a share of kLevel
        bool silentAfter = false;
    };
    const Change changes[] = {
        {"volume down", [](Mixer& m, Mixer::PlayerId p) { m.SetVolume(p, 0.0f); }, 0.0f, true},
        {"volume halved", [](Mixer& m, Mixer::PlayerId p) { m.SetVolume(p, 0.5f); }, 0.5f},
        {"stop", [](Mixer& m, Mixer::PlayerId p) { m.Stop(p); }, 0.0f, true},
        {"replaced by silence", [&](Mixer& m, Mixer::PlayerId p) { m.Play(p, *quiet, true); }, 0.0f},
        {"player removed", [](Mixer& m, Mixer::PlayerId p) { m.RemovePlayer(p); }, 0.0f, true},
        {"everything faded before the device closes", [](Mixer& m, Mixer::PlayerId) { m.FadeOutAll(); }, 0.0f, true},
        {"a one-shot past the limit replaces the oldest", [&](Mixer& m, Mixer::PlayerId p) { m.PlayOneShot(p, *quiet); },
         1.0f - 1.0f / Mixer::kMaxOneShots},
    };
    // The steady level as the player's own sound, and as as many one-shots as a player keeps.
    const AudioClipPtr share = MakeClip("share", std::vector<float>(kRate, kLevel / Mixer::kMaxOneShots), 1, kRate);
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        Mixer m(kRate);
        const Mixer::PlayerId p = m.AddPlayer();
        const bool shots = change.endLevel > 0.9f;
        if (shots)
            for (int i = 0; i < Mixer::kMaxOneShots; ++i) m.PlayOneShot(p, *share);
        else
            m.Play(p, *steady, true);
        std::vector<float> out = Mix(m, 1000);
        change.make(m, p);
        const std::vector<float> after = Mix(m, 4000);
        out.insert(out.end(), after.begin(), after.end());
        EXPECT_LE(LargestStep(out), kAllowed);
        EXPECT_NEAR(out.back(), change.endLevel * kLevel, 0.01f) << "the change is made";
        m.Update(0.1f);
        EXPECT_EQ(m.Silent(), change.silentAfter);
    }
}

TEST_F(MixerGlideTest, SoundsRunningWhenTheDeviceOpensGlideIn) {
    const Mixer::PlayerId p = mixer.AddPlayer();
    mixer.Play(p, *steady, true);
    mixer.Update(0.3f);  // without a device, as a browser page before its first touch
    mixer.deviceAttached(true);
    const std::vector<float> out = Mix(mixer, 4000);
    EXPECT_LT(std::abs(out[0]), kAllowed);
    EXPECT_LE(LargestStep(out), kAllowed);
    EXPECT_NEAR(out.back(), kLevel, kStep);
}

TEST_F(MixerGlideTest, AVolumeSetWhileNothingSoundsTakesAtOnce) {
    const Mixer::PlayerId p = mixer.AddPlayer();
    mixer.SetVolume(p, 0.25f);
    mixer.PlayOneShot(p, *steady);
    EXPECT_NEAR(Mix(mixer, 1)[0], 0.25f * kLevel, kStep);
    EXPECT_FALSE(mixer.Silent());
}

TEST_F(MixerGlideTest, ARemovedPlayersSlotIsReusedOnlyOnceItHasFadedOut) {
    const Mixer::PlayerId p = mixer.AddPlayer();
    mixer.Play(p, *steady, true);
    Mix(mixer, 10);
    mixer.RemovePlayer(p);
    EXPECT_FALSE(mixer.IsPlaying(p));
    const Mixer::PlayerId q = mixer.AddPlayer();
    EXPECT_NE(q, p) << "still fading out";
    Mix(mixer, int(Mixer::kRampSeconds * kRate) + 1);
    mixer.Update(0);
    mixer.RemovePlayer(q);
    EXPECT_EQ(mixer.AddPlayer(), p);
}

}  // namespace
