// Every synthesised clip measured as a listener would: loud enough but never clipping, the
// expected length, no DC offset, silent edges for effects and a seamless loop for music.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "audio/SoundBank.h"
#include "audio/SoundBankLoader.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace {

struct Expected {
    AudioClipType type;
    double minSeconds, maxSeconds;
};

constexpr Expected kClips[] = {
    {AudioClipType::AC_BGM_GAME_1, 8, 16},  {AudioClipType::AC_BGM_GAME_2, 8, 16},
    {AudioClipType::AC_BGM_MENU, 8, 16},    {AudioClipType::AC_BUTTON, 0.03, 0.15},
    {AudioClipType::AC_CHANGE_LINE, 0.2, 0.5}, {AudioClipType::AC_FINISH, 1.0, 2.5},
    {AudioClipType::AC_GET_COIN, 0.3, 0.8}, {AudioClipType::AC_SMALL_BOX, 0.08, 0.3},
    {AudioClipType::AC_TOUCHEND_CORRECT, 0.2, 0.8}, {AudioClipType::AC_UNLOCK, 0.5, 1.2},
};

class SoundBankTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { bank_ = new std::vector<SoundBank::Entry>(SoundBank::Synthesize()); }
    static void TearDownTestSuite() {
        delete bank_;
        bank_ = nullptr;
    }
    static std::vector<float> Samples(const AudioClip& clip) {
        std::vector<float> s(size_t(clip.samples()) * size_t(clip.channels()));
        clip.GetData(s, 0);
        return s;
    }
    static inline std::vector<SoundBank::Entry>* bank_ = nullptr;
};

TEST_F(SoundBankTest, HasOneNamedMonoClipPerTypeInOrder) {
    ASSERT_EQ(bank_->size(), size_t(kAudioClipTypeCount));
    std::set<std::string> names;
    for (int i = 0; i < kAudioClipTypeCount; ++i) {
        const auto& e = (*bank_)[size_t(i)];
        EXPECT_EQ(e.type, AudioClipType(i));
        ASSERT_TRUE(e.clip);
        EXPECT_EQ(e.clip->channels(), 1);
        EXPECT_EQ(e.clip->frequency(),
                  SoundBank::IsMusic(e.type) ? SoundBank::kMusicRate : SoundBank::kEffectRate);
        names.insert(e.clip->name());
    }
    EXPECT_EQ(names.size(), size_t(kAudioClipTypeCount));
}

TEST_F(SoundBankTest, EveryClipIsCleanAndOfItsLength) {
    for (const Expected& want : kClips) {
        const AudioClip& clip = *(*bank_)[size_t(want.type)].clip;
        SCOPED_TRACE(clip.name());
        const auto s = Samples(clip);
        float peak = 0;
        double sum = 0, squares = 0;
        for (float v : s) {
            peak = std::max(peak, std::fabs(v));
            sum += v;
            squares += double(v) * v;
        }
        const double rms = std::sqrt(squares / double(s.size()));
        EXPECT_GE(clip.length(), want.minSeconds);
        EXPECT_LE(clip.length(), want.maxSeconds);
        EXPECT_LT(peak, 0.9f);   // headroom for overlaps before the mixer's limiter
        EXPECT_GT(peak, 0.3f);   // and clearly audible
        EXPECT_GT(rms, 0.02);
        EXPECT_LT(std::fabs(sum / double(s.size())), 0.002);  // no DC offset
    }
}

TEST_F(SoundBankTest, EffectsStartAndEndInSilence) {
    for (const auto& e : *bank_) {
        if (SoundBank::IsMusic(e.type)) continue;
        SCOPED_TRACE(e.clip->name());
        const auto s = Samples(*e.clip);
        EXPECT_LT(std::fabs(s.front()), 1e-3f);
        EXPECT_LT(std::fabs(s.back()), 1e-3f);
    }
}

TEST_F(SoundBankTest, MusicLoopsJoinWithoutAClick) {
    for (const auto& e : *bank_) {
        if (!SoundBank::IsMusic(e.type)) continue;
        SCOPED_TRACE(e.clip->name());
        const auto s = Samples(*e.clip);
        // The step over the loop point against the steps just before and after it: a click
        // is a jump that stands out from its neighbourhood.
        constexpr size_t kNear = 256;
        double steps = 0;
        for (size_t i = 1; i < kNear; ++i)
            steps += std::fabs(s[i] - s[i - 1]) + std::fabs(s[s.size() - i] - s[s.size() - i - 1]);
        const double typical = steps / double(2 * (kNear - 1));
        const double jump = std::fabs(s.front() - s.back());
        EXPECT_LT(jump, 3 * typical) << "jump " << jump << ", typical step " << typical;
        // The ends also continue each other's slope, as any stretch of the track does.
        const double slopeChange = std::fabs((s[1] - s[0]) - (s[s.size() - 1] - s[s.size() - 2]));
        EXPECT_LT(slopeChange, 3 * typical);
    }
}

// The splash has the bank made meanwhile (a worker thread, or a clip a frame without threads);
// what the main scene takes is the bank itself, clip for clip, however far it had come.
TEST_F(SoundBankTest, TheSplashsLoaderHandsOverTheSameClips) {
    for (int frames : {0, 3, 30}) {
        SCOPED_TRACE(frames);
        Engine engine;
        engine.RegisterScene(0, "Empty", [](Engine&) {});
        engine.Boot(0);
        auto* loader = engine.CreateObject(SoundBankLoader::kObjectName)->AddComponent<SoundBankLoader>();
        for (int i = 0; i < frames; ++i) engine.Step(1.0f / 60);
        const std::vector<SoundBank::Entry> taken = loader->Take();
        ASSERT_EQ(taken.size(), bank_->size());
        for (std::size_t i = 0; i < taken.size(); ++i) {
            EXPECT_EQ(taken[i].type, (*bank_)[i].type);
            ASSERT_TRUE(taken[i].clip);
            EXPECT_EQ(taken[i].clip->name(), (*bank_)[i].clip->name());
            EXPECT_EQ(taken[i].clip->frequency(), (*bank_)[i].clip->frequency());
            EXPECT_EQ(Samples(*taken[i].clip), Samples(*(*bank_)[i].clip));
        }
    }
}

}  // namespace
